#pragma once

namespace Platform
{
class Resources;
}

namespace Game::Fx
{

/// The effect templates every theme names (under "Fx/"): the pooled particle effects with an FxObject on
/// their root, and the scene-object effects, which return to their pools by themselves except the charge,
/// release and full-screen effects the manager hides. The themes differ by the random colours the manager
/// gives the bursts and missile hits, and by the ball colour a bullet hit takes.
class FxTemplates final
{
public:
    FxTemplates() = delete;

    static constexpr const char* OrbBurstPath = "Fx/OrbBurst";
    static constexpr const char* OrbBurstX2Path = "Fx/OrbBurstX2";
    static constexpr const char* OrbBurstX3Path = "Fx/OrbBurstX3";
    static constexpr const char* OrbBurstX4Path = "Fx/OrbBurstX4";
    static constexpr const char* BallGroundHitPath = "Fx/BallGroundHit";
    static constexpr const char* BulletHitPath = "Fx/BulletHit";
    static constexpr const char* BulletHitBoss1Path = "Fx/BulletHitBoss1";
    static constexpr const char* BulletHitBoss2Path = "Fx/BulletHitBoss2";
    static constexpr const char* BulletHitBoss3Path = "Fx/BulletHitBoss3";
    static constexpr const char* MissileHitPath = "Fx/MissileHit";
    static constexpr const char* MissileHitX2Path = "Fx/MissileHitX2";
    static constexpr const char* MissileHitX3Path = "Fx/MissileHitX3";
    static constexpr const char* MissileHitX4Path = "Fx/MissileHitX4";
    static constexpr const char* WordingPath = "Fx/Wording";
    static constexpr const char* FloaterPath = "Fx/Floater";
    static constexpr const char* UIUpgradeParticlePath = "Fx/UIUpgradeParticle";
    static constexpr const char* CannonUpgradeParticlePath = "Fx/CannonUpgradeParticle";
    static constexpr const char* BossDestroyParticlePath = "Fx/BossDestroyParticle";
    static constexpr const char* ReleaseWordingPath = "Fx/ReleaseWording";
    static constexpr const char* ChargedPath = "Fx/Charged";
    static constexpr const char* ChargedFullScreenPath = "Fx/ChargedFullScreen";
    static constexpr const char* CannonDestroyPath = "Fx/CannonDestroy";

    static constexpr const char* SortingLayer = "Effects";
    static constexpr const char* ReleaseText = "RELEASE!";

    static void Register(Platform::Resources& resources);
};

}  // namespace Game::Fx
