#pragma once

namespace Platform
{
class Resources;
}

namespace Game::Items::Weapon::Bullet
{

/// The bullet templates: the themes' classic and boosted bullets and the configurable weapons' bullets
/// under "Prefabs/GenericBullets", one per view id of the built-in bullets table.
class BulletTemplates final
{
public:
    static constexpr const char* DefaultBulletPath = "Bullets/DefaultBullet";
    static constexpr const char* DefaultBulletBoostedPath = "Bullets/DefaultBulletBoosted";
    static constexpr const char* BfgBulletPath = "Prefabs/GenericBullets/BfgBullet";
    static constexpr const char* ShotgunBulletPath = "Prefabs/GenericBullets/ShotgunBullet";
    static constexpr const char* SawBulletPath = "Prefabs/GenericBullets/SawBullet";
    static constexpr const char* RotarySawBulletPath = "Prefabs/GenericBullets/RotarySawBullet";
    static constexpr const char* SortingLayer = "Effects";  // over the balls

    static void Register(Platform::Resources& resources);
};

}  // namespace Game::Items::Weapon::Bullet
