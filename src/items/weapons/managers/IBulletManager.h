#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Game::Items::Weapon::Bullet
{
struct BulletConfig;
}

namespace Game::Items::Weapon::BulletManager
{

/// The bullets of the weapon in play: the default cannon's rows or a configurable weapon's table
/// bullets. `Init` (from IInitializable) comes first; the weapons manager calls it when it builds the
/// manager.
class IBulletManager : public Kestrane::InjectionFramework::IInitializable
{
public:
    /// Stops listening to the game; bullets still in flight keep moving.
    virtual void Deinit() = 0;
    /// Takes every live bullet out of play at once (the cannon was hit fatally).
    virtual void ResetState() = 0;
    /// A table bullet after `delay` seconds of game time (at once below 0.001 s). `config` belongs to the
    /// bullets table, which lives for the run.
    virtual void CreateBullet(std::int64_t damage, Platform::Vector2 position, Platform::Vector2 direction,
                              const Bullet::BulletConfig& config, float delay) = 0;
    /// The value of one bullet fired with that factor; asking moves the value carried between bullets as
    /// firing does.
    virtual std::int32_t GetBulletValue(float valueFactor) = 0;
    virtual void SetDoubleDamagedActive(bool isActive) = 0;
    virtual void SetDamageMultiplier(float multiplier) = 0;
};
ORB_INTERFACE(IBulletManager);

}  // namespace Game::Items::Weapon::BulletManager
