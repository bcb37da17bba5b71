#pragma once

#include "src/playfield/cannon/templates/CannonPictures.h"

#include <array>
#include <memory>

namespace Platform
{
class AnimatorController;
class Material;
class SceneObject;
class Transform;
}  // namespace Platform

namespace Game::Cannon
{

class CannonExplodeController;
class CannonHealthView;
class CannonInputController;
class CannonShieldController;
class WeaponViewController;

/// What every cannon of one skin shares: its pictures, its animator states and the shield's materials
/// (which the shield puts back as it found them before a cannon goes).
struct CannonSkinParts
{
    static constexpr int ShieldShellCount = 3;

    CannonPictures::Set Pictures;
    std::shared_ptr<const Platform::AnimatorController> States;
    std::shared_ptr<const Platform::AnimatorController> GunStates;
    std::array<std::shared_ptr<Platform::Material>, ShieldShellCount> ShieldMaterials;
};

/// Builders of the parts of a cannon template that show its state: the guns, the treads and wheels, the
/// shield, the break-up pieces and the health bar.
class CannonViewParts final
{
public:
    CannonViewParts() = delete;

    static constexpr const char* DefaultWeaponViewId = "weapon_view_default";
    static constexpr float HealthBarHeight = 2.05f;  // world units above the cannon's origin

    struct Guns
    {
        WeaponViewController* Views = nullptr;
        Platform::Transform* Flash = nullptr;  // the default barrel's muzzle flash
    };

    /// The guns under `parent`: the default barrel first (the cannon's animator drives it), then one view
    /// for each configurable weapon, hidden.
    static Guns BuildGuns(Platform::SceneObject& parent, const CannonSkinParts& parts);
    /// The treads with their running links and turning wheels, handed to the input controller.
    static void BuildTreads(Platform::SceneObject& parent, const CannonSkinParts& parts, CannonInputController& input);
    static CannonShieldController& BuildShield(Platform::SceneObject& parent, const CannonSkinParts& parts);
    /// The pieces on `view`'s object, at the poses of the sprites they stand in for, hidden and still.
    static CannonExplodeController& BuildPieces(Platform::SceneObject& view, const CannonSkinParts& parts);
    static CannonHealthView& BuildHealthBar(Platform::SceneObject& root);

    static std::shared_ptr<Platform::Material> MakeShieldMaterial();
};

}  // namespace Game::Cannon
