/*
 * Turns each cannon look into a scene template that can be instantiated by path. Register parses
 * the two animator scripts, draws each look's pictures and bundles them into shared parts that the
 * template's builder holds on to. When a template is instantiated, BuildCannon puts the
 * controllers on the root, has CannonViewParts build the guns, treads, shield, pieces and health
 * bar, and then links the controllers to what was built. Object names matter here, because the
 * animator scripts find the barrel and its flash by their path from the root.
 */
#include "src/playfield/cannon/templates/CannonTemplates.h"

#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonFireController.h"
#include "src/playfield/cannon/CannonHitController.h"
#include "src/playfield/cannon/CannonInputController.h"
#include "src/playfield/cannon/CannonMetaCollection.h"
#include "src/playfield/cannon/templates/CannonPictures.h"
#include "src/playfield/cannon/templates/CannonViewParts.h"
#include "src/playfield/cannon/views/CannonView.h"
#include "src/playfield/cannon/weapons/WeaponsFireController.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShapeLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Cannon
{

namespace
{
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector3;

// Channels run from 0 to 255 and are not clamped, so a larger number gives a value above 1. Alpha
// is fixed at 1: Rgb(63, 167, 214) becomes about (0.247, 0.655, 0.839, 1).
constexpr Color Rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// The hit box covers treads, hull, turret and the foot of the barrel: a ball grazing the thin muzzle is let off.
constexpr Vector3 HitAreaPosition{0.0f, 0.52f, 0.0f};
// Centred at y = 0.52 and 1.04 high, the box runs from the floor up to y = 1.04, and from x =
// -0.62 to 0.62. Change the height and the centre together, or the box no longer starts at the
// floor.
constexpr Platform::Vector2 HitAreaSize{1.24f, 1.04f};
constexpr Color ShadowColor{0.0f, 0.0f, 0.0f, 0.35f};

// "Fire" kicks the barrel down and shows the flash for a moment; the default weapon plays it for every row.
// "Idle" holds the barrel at rest with the flash hidden. The barrel's y is CannonPictures::BarrelPosition.
constexpr const char* CannonStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Idle",
    "States": [
      {"Name": "Idle", "Clip": {"Length": 1, "Loop": true, "Tracks": [
        {"Path": "View/Weapons/weapon_view_default/Barrel/Flash", "Property": "Active", "Keys": [{"Time": 0, "Value": [0]}]},
        {"Path": "View/Weapons/weapon_view_default/Barrel", "Property": "LocalPosition", "Keys": [{"Time": 0, "Value": [0, 1.23, 0]}]}]}},
      {"Name": "Fire", "Clip": {"Length": 0.12, "Loop": false, "Tracks": [
        {"Path": "View/Weapons/weapon_view_default/Barrel/Flash", "Property": "Active", "Keys": [{"Time": 0, "Value": [1]}, {"Time": 0.06, "Value": [0]}]},
        {"Path": "View/Weapons/weapon_view_default/Barrel", "Property": "LocalPosition", "Keys": [
          {"Time": 0, "Value": [0, 1.15, 0]}, {"Time": 0.12, "Value": [0, 1.23, 0]}]}]}}],
    "Transitions": [{"From": "Fire", "To": "Idle", "HasExitTime": true, "ExitTime": 1}]}]
})";

// The configurable weapons' guns: a kick on every shot, and lowered while they reload.
constexpr const char* GunStates = R"({
  "Parameters": [{"Name": "IsFiring", "Type": "Bool"}, {"Name": "IsReloading", "Type": "Bool"},
                 {"Name": "IsCharged", "Type": "Bool"}, {"Name": "Shot", "Type": "Trigger"}],
  "Layers": [{"Name": "Base", "DefaultState": "Idle",
    "States": [
      {"Name": "Idle", "Clip": {"Length": 1, "Loop": true, "Tracks": [
        {"Path": "Gun", "Property": "LocalPosition", "Keys": [{"Time": 0, "Value": [0, 1.23, 0]}]}]}},
      {"Name": "Shot", "Clip": {"Length": 0.1, "Loop": false, "Tracks": [
        {"Path": "Gun", "Property": "LocalPosition", "Keys": [{"Time": 0, "Value": [0, 1.16, 0]}, {"Time": 0.1, "Value": [0, 1.23, 0]}]}]}},
      {"Name": "Reloading", "Clip": {"Length": 1, "Loop": true, "Tracks": [
        {"Path": "Gun", "Property": "LocalPosition", "Keys": [{"Time": 0, "Value": [0, 1.1, 0]}]}]}}],
    "Transitions": [
      {"From": "Any", "To": "Shot", "CanTransitionToSelf": true, "Conditions": [{"Parameter": "Shot", "Mode": "If"}]},
      {"From": "Shot", "To": "Idle", "HasExitTime": true, "ExitTime": 1},
      {"From": "Idle", "To": "Reloading", "Conditions": [{"Parameter": "IsReloading", "Mode": "If"}]},
      {"From": "Reloading", "To": "Idle", "Conditions": [{"Parameter": "IsReloading", "Mode": "IfNot"}]}]}]
})";

// Looks the layer up by name each time a cannon is built. Index 0 is a valid answer, so only a
// negative result counts as missing. The cannon is then still built, with one warning in the log
// per instance.
int HitLayer()
{
    if (const int layer = Platform::CollisionLayerTable::FindLayer(CannonTemplates::HitLayerName); layer >= 0)
        return layer;
    Platform::Log::Warning("[CannonTemplates] The collision layer \"Cannon\" is missing; the cannon stays on the default layer");
    return 0;
}

// The position is local to the parent. Callers rely on later sprites covering earlier ones on the
// same sorting layer, so the order of the calls is part of the picture.
Platform::SpriteRenderer& AddSprite(SceneObject& parent, std::string name, Platform::SpriteShape::Ref picture, Vector3 position)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>(std::move(picture));
    renderer.SetSortingLayerName(CannonTemplates::SortingLayer);
    return renderer;
}

// Runs once per instance, on a root that is expected to be bare. The parts are shared by every
// cannon of the skin and are only read here.
void BuildCannon(SceneObject& root, const CannonSkinParts& parts)
{
    const CannonPictures::Set& pictures = parts.Pictures;
    auto& controller = root.AddComponent<CannonController>();
    auto& input = root.AddComponent<CannonInputController>();
    auto& fire = root.AddComponent<CannonFireController>();
    auto& runner = root.AddComponent<Items::Weapon::WeaponsFireController>();
    // The animator has to sit on the root, since the track paths in CannonStates start at "View".
    // Rename View, Weapons, weapon_view_default, Barrel or Flash and the script must follow, or
    // the kick and the flash lose their target.
    auto& animator = root.AddComponent<Platform::Animator>(parts.States);

    // Everything seen of the cannon, and its hit box, lies under one object that a satellite shrinks.
    SceneObject& viewObject = root.CreateChild("View");
    auto& view = viewObject.AddComponent<CannonView>();

    // Created first so that the other parts draw over it. The scale stretches the picture to 1.7
    // times its width and flattens it to 0.28 of its height.
    Platform::SpriteRenderer& shadow = AddSprite(viewObject, "Shadow", pictures.Shadow, CannonPictures::ShadowPosition);
    shadow.GetTransform().SetLocalScale(CannonPictures::ShadowScale);
    shadow.SetColor(ShadowColor);

    // Behind the turret, so the guns come out of the dome.
    const CannonViewParts::Guns guns = CannonViewParts::BuildGuns(viewObject, parts);
    // The input controller is passed in because BuildTreads adds the wheels and the track to its
    // lists, so it has to exist before this call.
    CannonViewParts::BuildTreads(viewObject, parts, input);
    AddSprite(viewObject, "Hull", pictures.Hull, CannonPictures::HullPosition);
    AddSprite(viewObject, "Turret", pictures.Turret, CannonPictures::TurretPosition);
    CannonShieldController& shield = CannonViewParts::BuildShield(viewObject, parts);
    // The controller lands on the View object itself, with its pieces below it, so the pieces
    // shrink together with the rest of the view.
    CannonExplodeController& explode = CannonViewParts::BuildPieces(viewObject, parts);

    // An empty object that marks a point. Its height of 1.69 equals that of the fire anchors made
    // in BuildGuns, so the muzzle is in the same place whichever gun is shown.
    SceneObject& anchor = viewObject.CreateChild("BulletAnchor");
    anchor.GetTransform().SetLocalPosition(CannonPictures::BulletAnchorPosition);

    SceneObject& hitArea = viewObject.CreateChild("HitArea");
    hitArea.SetLayer(HitLayer());
    hitArea.GetTransform().SetLocalPosition(HitAreaPosition);
    hitArea.AddComponent<Platform::BoxCollider>().SetSize(HitAreaSize);
    auto& hits = hitArea.AddComponent<CannonHitController>();

    // Linking comes last because it needs every component to exist. The fields hold plain
    // addresses within the same cannon and own nothing.
    controller.CannonInputController = &input;
    controller.CannonFireController = &fire;
    controller.CannonHitController = &hits;
    controller.View = &view;
    // Built on the root and not on View, so a satellite that shrinks the view leaves the bar at
    // its full size.
    controller.healthView = &CannonViewParts::BuildHealthBar(root);
    controller.cannonExplodeController = &explode;
    controller.cannonShieldController = &shield;
    fire.animator = &animator;
    fire.bulletAnchor = &anchor.GetTransform();
    // The flash belongs to the default gun's barrel; the configurable guns are built without one.
    fire.flashTransform = guns.Flash;
    fire.weaponsFireController = &runner;
    fire.weaponsViewController = guns.Views;
}
}  // namespace

const std::vector<CannonLook>& CannonTemplates::Looks()
{
    using Decal = CannonLook::Decal;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. TemplateName should be unique, as it forms the end of the template's path.
    static const std::vector<CannonLook> looks{
        {.TemplateName = "Cannon_Default", .Body = Rgb(63, 167, 214), .BodyShade = Rgb(38, 112, 160),
         .Barrel = Rgb(205, 213, 222), .BarrelShade = Rgb(130, 143, 158), .Trim = Rgb(242, 193, 78),
         .Tread = Rgb(46, 50, 58), .HullDecal = Decal::Stripe},
        {.TemplateName = "Cannon_Red", .Body = Rgb(222, 66, 56), .BodyShade = Rgb(150, 36, 30),
         .Barrel = Rgb(76, 82, 92), .BarrelShade = Rgb(42, 45, 52), .Trim = Rgb(255, 209, 102),
         .Tread = Rgb(40, 36, 38), .HullDecal = Decal::Flames},
        {.TemplateName = "Cannon_Gold", .Body = Rgb(245, 197, 66), .BodyShade = Rgb(196, 141, 24),
         .Barrel = Rgb(252, 226, 140), .BarrelShade = Rgb(178, 128, 20), .Trim = Rgb(255, 250, 235),
         .Tread = Rgb(66, 50, 36), .HullDecal = Decal::Star},
    };
    return looks;
}

// Parsing and drawing happen here, before any cannon exists; building an instance later only reads
// the results. It must therefore run before a cannon is requested by its path.
void CannonTemplates::Register(Platform::Resources& resources)
{
    // One parsed controller of each kind serves all skins, because the object names in the scripts
    // are the same in every skin.
    const auto states = Platform::AnimatorController::FromJson(CannonStates);
    const auto gunStates = Platform::AnimatorController::FromJson(GunStates);
    for (const CannonLook& look : Looks())
    {
        // Drawn once and shared by every instance: pictures are immutable once shared.
        CannonSkinParts skin{.Pictures = CannonPictures::ForLook(look), .States = states, .GunStates = gunStates};
        // Each shell gets a material object of its own. They are filled in now because the parts
        // become const in the next step.
        for (auto& material : skin.ShieldMaterials)
            material = CannonViewParts::MakeShieldMaterial();
        // The builder below captures this pointer by value, so the pictures, animator controllers
        // and materials live on after Register has returned, for as long as the builder is kept.
        auto parts = std::make_shared<const CannonSkinParts>(std::move(skin));
        Platform::SpriteShapeLibrary::Shared().Register(*parts->Pictures.Thumbnail);
        resources.RegisterTemplate(std::string(CannonMetaCollection::TemplateFolder) + look.TemplateName,
                                   [parts](SceneObject& root) { BuildCannon(root, *parts); });
    }
}

}  // namespace Game::Cannon
