#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>

namespace Game::Config
{

/// Offline earnings, the default cannon's bullets and the cannon's movement.
class GameCoreConfig final : public RemoteConfigs
{
public:
    std::int32_t OfflineMaxMinutes = 180;
    float OfflineBonusMultiplier = 0.1f;
    float OfflineBonusCoinsPerMinute = 2.91f;
    float DistanceBetweenBullets = 0.2f;   // world units between the default cannon's bullet rows
    float BulletSpeed = 20.0f;             // world units per second
    float BulletScale = 1.75f;
    float BulletColliderSize = 0.0015f;
    float SatelliteMovementSmoothTime = 0.1f;  // seconds
    float CannonSmoothTime = 0.1f;             // seconds
    float CannonMaxSpeed = 500.0f;
    std::int32_t CannonStartFireSpeed = 3;  // bullets per second before any fire-speed upgrade

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("OfflineMaxMinutes", self.OfflineMaxMinutes, "A");
        visit("OfflineBonusMultiplier", self.OfflineBonusMultiplier, "B");
        visit("OfflineBonusCoinsPerMinute", self.OfflineBonusCoinsPerMinute, "C");
        visit("DistanceBetweenBullets", self.DistanceBetweenBullets, "D");
        visit("BulletSpeed", self.BulletSpeed, "E");
        visit("BulletScale", self.BulletScale, "F");
        visit("BulletColliderSize", self.BulletColliderSize, "G");
        visit("SatelliteMovementSmoothTime", self.SatelliteMovementSmoothTime, "H");
        visit("CannonSmoothTime", self.CannonSmoothTime, "I");
        visit("CannonMaxSpeed", self.CannonMaxSpeed, "J");
        visit("CannonStartFireSpeed", self.CannonStartFireSpeed, "K");
    }
};

}  // namespace Game::Config
