/*
 * Builds the parts of a cannon under the objects it is given: guns, treads, shield, break-up
 * pieces and health bar. Each Build function creates child objects, adds their components and
 * fills in the fields of the controller in charge. Most return what the caller still has to link,
 * while BuildTreads adds straight to the input controller's lists. Pictures and materials come
 * from the skin's shared parts and are only read. Within a sorting layer the code relies on later
 * objects covering earlier ones, so the order of creation matters. Parts that appear only at
 * times, such as the shield shells and the pieces, are built up front and left inactive.
 */
#include "src/playfield/cannon/templates/CannonViewParts.h"

#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonInputController.h"
#include "src/playfield/cannon/templates/CannonTemplates.h"
#include "src/playfield/cannon/views/CannonExplodeController.h"
#include "src/playfield/cannon/views/CannonHealthView.h"
#include "src/playfield/cannon/views/CannonShieldController.h"
#include "src/playfield/cannon/views/TrackView.h"
#include "src/playfield/cannon/views/WeaponViewController.h"
#include "src/playfield/cannon/views/WheelView.h"
#include "src/playfield/cannon/weapons/BaseWeaponView.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/DebrisBody.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace Game::Cannon
{
namespace
{
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

// The position is local to the parent. The renderer is returned, and callers that need the object
// itself, to add components or children, reach it through GetSceneObject.
Platform::SpriteRenderer& AddSprite(SceneObject& parent, std::string name, Platform::SpriteShape::Ref picture, Vector3 position)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>(std::move(picture));
    renderer.SetSortingLayerName(CannonTemplates::SortingLayer);
    return renderer;
}

// ---- guns ---------------------------------------------------------------------------------------------

struct GunLook
{
    // Serves both as the view's id and as the name of the gun's object under Weapons.
    const char* Id;
    // A pointer to a member of Set and not to a picture, so one table serves every skin: the Bfg
    // row picks the Bfg picture out of whichever skin is being built.
    Platform::SpriteShape::Ref CannonPictures::Set::*Picture;
};

// The rows are added to the controller's weapon list in this order, after the default barrel. A
// new gun needs a row here and a picture in Set.
constexpr GunLook ConfigurableGuns[] = {
    {"weapon_view_minigun", &CannonPictures::Set::Minigun},
    {"weapon_view_bfg", &CannonPictures::Set::Bfg},
    {"weapon_view_shotgun", &CannonPictures::Set::Shotgun},
    {"weapon_view_saw", &CannonPictures::Set::SawLauncher},
};

// The gun's object stays at the origin of its parent, so the muzzle is measured from the cannon's
// origin on the floor and not from the gun's centre. For the default gun the id matters twice
// over, as the object name made from it is part of the paths in the cannon's animator script.
Items::Weapon::View::BaseWeaponView& AddGunView(SceneObject& parent, const std::string& id, Vector3 muzzle)
{
    SceneObject& object = parent.CreateChild(id);
    auto& view = object.AddComponent<Items::Weapon::View::BaseWeaponView>();
    view.id = id;
    SceneObject& anchor = object.CreateChild("FireAnchor");
    anchor.GetTransform().SetLocalPosition(muzzle);
    view.fireAnchor = &anchor.GetTransform();
    return view;
}

// ---- health bar ---------------------------------------------------------------------------------------

constexpr float CanvasUnit = 0.01f;  // world units per canvas unit
// In canvas units: at 0.01 world units each, 112 by 24 makes a bar 1.12 wide and 0.24 high in the
// world.
constexpr Vector2 BarSize{112.0f, 24.0f};
// In canvas units, taken off on every side of the frame to leave the inner area for the fill.
constexpr float BarBorder = 3.5f;
constexpr Color BarFrame{0.06f, 0.07f, 0.12f, 0.9f};
constexpr Color BarEmpty{0.33f, 0.10f, 0.13f, 1.0f};
constexpr Color BarFull{0.30f, 0.82f, 0.36f, 1.0f};
// Alpha is 0, so the damage numbers start out transparent.
constexpr Color DamageRed{1.0f, 59.0f / 255.0f, 59.0f / 255.0f, 0.0f};
constexpr int DamageNumberCount = 3;

// Both anchors sit at the parent's centre, so the size is absolute and the position is the
// distance from that centre to the rect's pivot. With the default pivot the rect is centred on
// that point; the fill passes the middle of its left edge instead.
Platform::UI::RectTransform& PlaceRect(SceneObject& parent, std::string name, Vector2 size, Vector2 position = {},
                                       Vector2 pivot = {0.5f, 0.5f})
{
    SceneObject& object = parent.CreateChild(std::move(name));
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Platform::UI::Image& AddImage(Platform::UI::RectTransform& rect, Color colour)
{
    auto& image = rect.GetSceneObject().AddComponent<Platform::UI::Image>();
    image.SetColor(colour);
    // Touches pass through to the play field: the bar rides on the cannon the finger steers.
    image.SetPointerTarget(false);
    return image;
}

// With wrapping off, a long number runs past its rect and does not break onto a second line. With
// rich text off, the string is shown as it stands, without reading markup in it.
Platform::UI::Text& AddText(Platform::UI::RectTransform& rect, int size, Color colour)
{
    auto& text = rect.GetSceneObject().AddComponent<Platform::UI::Text>();
    text.SetFontFace(Platform::FontFace::Bold);
    text.SetFontSize(size);
    text.SetAlignment(Platform::UI::TextAnchor::MiddleCenter);
    text.SetWrapping(false);
    text.SetRichText(false);
    text.SetColor(colour);
    text.SetPointerTarget(false);
    return text;
}
}  // namespace

// Makes one view per gun and lists them in the controller, the default barrel first. That one
// alone is left active and gets no animator of its own, because the cannon's animator on the root
// moves it. The flash is returned so that the caller can hand it to the fire controller.
CannonViewParts::Guns CannonViewParts::BuildGuns(SceneObject& parent, const CannonSkinParts& parts)
{
    SceneObject& weapons = parent.CreateChild("Weapons");
    auto& controller = weapons.AddComponent<WeaponViewController>();

    // The default cannon's barrel: the cannon's own animator kicks it and shows its flash on every row.
    Items::Weapon::View::BaseWeaponView& barrelView = AddGunView(weapons, DefaultWeaponViewId, CannonPictures::BulletAnchorPosition);
    SceneObject& barrel = AddSprite(barrelView.GetSceneObject(), "Barrel", parts.Pictures.Barrel, CannonPictures::BarrelPosition).GetSceneObject();
    SceneObject& flash = AddSprite(barrel, "Flash", parts.Pictures.Flash, CannonPictures::FlashPosition).GetSceneObject();
    // Agrees with the "Idle" state, which also keeps the flash off, so it cannot show before the
    // animator has taken its first step.
    flash.SetActive(false);
    controller.weapons.push_back(&barrelView);

    // 1.23 + 0.42 + 0.04 = 1.69, the height of BulletAnchorPosition, so the configurable guns fire
    // from the same point as the default barrel. Changing one of these heights alone breaks that
    // match.
    const Vector3 muzzle = CannonPictures::BarrelPosition + Vector3{0.0f, CannonPictures::GunMuzzleHeight + 0.04f, 0.0f};
    for (const GunLook& gun : ConfigurableGuns)
    {
        Items::Weapon::View::BaseWeaponView& view = AddGunView(weapons, gun.Id, muzzle);
        AddSprite(view.GetSceneObject(), "Gun", parts.Pictures.*gun.Picture, CannonPictures::BarrelPosition);
        // The animator sits on the view's object because GunStates calls its target just "Gun",
        // which must be a direct child with that name. The script's resting height of 1.23 repeats
        // BarrelPosition, so the two have to be changed together.
        view.animator = &view.GetSceneObject().AddComponent<Platform::Animator>(parts.GunStates);
        view.GetSceneObject().SetActive(false);
        controller.weapons.push_back(&view);
    }
    return {.Views = &controller, .Flash = &flash.GetTransform()};
}

// Everything below Treads is placed relative to its centre, 0.215 above the floor. The input
// controller ends up with one more track and four more wheels in its lists.
void CannonViewParts::BuildTreads(SceneObject& parent, const CannonSkinParts& parts, CannonInputController& input)
{
    SceneObject& treads = parent.CreateChild("Treads");
    treads.GetTransform().SetLocalPosition(CannonPictures::TreadsPosition);
    auto& track = treads.AddComponent<TrackView>();
    track.Radius = CannonPictures::TreadLinkRadius;
    track.Distance = CannonPictures::TreadLinkDistance;
    // The links first, so the band covers their roots and only their tips show.
    SceneObject& links = treads.CreateChild("Links");
    // The links are all created at the centre, and laying them out is left to the track. Their
    // path is 2 x 0.94 + 2 x pi x 0.19, about 3.07 units long, so 26 links spread evenly are about
    // 0.118 apart. A new radius or distance needs a new count to keep that spacing.
    for (int i = 0; i < CannonPictures::TreadLinkCount; ++i)
        track.Items.push_back(&AddSprite(links, "Link" + std::to_string(i), parts.Pictures.TreadLink, {}).GetTransform());
    AddSprite(treads, "Band", parts.Pictures.TreadBand, {});
    // The wheels come after the band so that they draw on top of it. The outer ones reach 0.45 +
    // 0.13 = 0.58 from the centre, inside the 0.47 + 0.19 = 0.66 where the links' path ends.
    for (std::size_t i = 0; i < CannonPictures::WheelX.size(); ++i)
    {
        SceneObject& wheel =
            AddSprite(treads, "Wheel" + std::to_string(i), parts.Pictures.Wheel, {CannonPictures::WheelX[i], 0.0f, 0.0f}).GetSceneObject();
        auto& view = wheel.AddComponent<WheelView>();
        view.WheelRadius = CannonPictures::WheelRadius;
        view.TransformToRotate = &wheel.GetTransform();
        input.wheels.push_back(&view);
    }
    input.tracks.push_back(&track);
}

// Called once for each shell when a skin is registered. White without a highlight is a neutral
// start; the shell's own colour and highlight size go to the controller in BuildShield as its
// defaults.
std::shared_ptr<Platform::Material> CannonViewParts::MakeShieldMaterial()
{
    auto material = std::make_shared<Platform::Material>("CannonShield");
    material->SetColor(Platform::Material::MainColor, Color::White());
    material->SetFloat(CannonShieldController::SpecularSizeProperty, 0.0f);
    return material;
}

CannonShieldController& CannonViewParts::BuildShield(SceneObject& parent, const CannonSkinParts& parts)
{
    constexpr Color ShellColor{0.52f, 0.88f, 1.0f, 0.9f};
    constexpr float ShellSpecular = 0.35f;
    SceneObject& shield = parent.CreateChild("Shield");
    shield.GetTransform().SetLocalPosition(CannonPictures::ShieldPosition);
    auto& controller = shield.AddComponent<CannonShieldController>();
    controller.ease = Platform::Ease::OutBack;
    // The same index picks the shell's material, so ShieldMaterials needs an entry for every
    // shell.
    for (int i = 0; i < CannonSkinParts::ShieldShellCount; ++i)
    {
        SceneObject& shell = shield.CreateChild("Shell" + std::to_string(i));
        // Turns of 0, 60 and 120 degrees about the vertical axis spread the flat shells evenly
        // over half a circle. Seen from the front, width follows the cosine of the turn, so the
        // second and third shells look half as wide as the first.
        shell.GetTransform().SetLocalEulerAngles({0.0f, 60.0f * static_cast<float>(i), 0.0f});
        // Zero scale on top of being inactive means that a shell that is switched on starts from
        // nothing and can grow from there.
        shell.GetTransform().SetLocalScale(Vector3::Zero());
        auto& mesh = shell.AddComponent<Platform::MeshRenderer>(parts.Pictures.ShieldShell);
        mesh.SetSortingLayerName(CannonTemplates::SortingLayer);
        mesh.SetSharedMaterial(parts.ShieldMaterials[static_cast<std::size_t>(i)]);
        // The render data below names the same material property. Keep the two equal, so that the
        // mesh and the controller both mean the material's main colour.
        mesh.SetColorProperty(std::string(Platform::Material::MainColor));
        shell.SetActive(false);
        controller.meshRenderData.push_back({.MeshRenderer = &mesh, .ColorFieldName = std::string(Platform::Material::MainColor),
                                             .DefaultColor = ShellColor, .DefaultSpecularSize = ShellSpecular});
    }

    SceneObject& burst = shield.CreateChild("ShieldBurst");
    Platform::ParticleSettings settings;
    settings.Duration = 0.6f;
    settings.Looping = false;
    settings.PlayOnAwake = false;
    settings.MaxParticles = 40;
    settings.StartLifetime = {0.35f, 0.7f};
    settings.StartSpeed = {2.0f, 4.5f};
    settings.StartSize = {0.07f, 0.16f};
    settings.StartColorMin = {0.55f, 0.9f, 1.0f, 1.0f};
    settings.StartColorMax = Color::White();
    // Simulated in the world, so particles already thrown stay behind when the cannon drives on.
    settings.SimulationSpace = Platform::ParticleSimulationSpace::World;
    settings.EmitShape = Platform::ParticleEmitShape::Circle;
    settings.ShapeRadius = CannonPictures::ShieldRadius;
    settings.RateOverTime = 0.0f;
    // With a steady rate of 0, this one burst at the start is the whole effect. Its largest count,
    // 34, fits under the limit of 40 particles.
    settings.Bursts = {{.Time = 0.0f, .MinCount = 28, .MaxCount = 34}};
    // Size and alpha both run down to 0, so a particle dwindles away and does not vanish at full
    // size.
    settings.SizeOverLifeEnd = 0.0f;
    settings.ColorOverLifeEnd = Color::White().WithAlpha(0.0f);
    auto& particles = burst.AddComponent<Platform::ParticleSystem>(settings);
    particles.SetSortingLayerName("Effects");
    // The burst neither plays on awake nor starts out active, so nothing is seen until it is
    // switched on and played.
    burst.SetActive(false);
    controller.particles = &particles;
    return controller;
}

// The controller goes on the view itself and the pieces under a child without an offset, so the
// positions from CannonPictures hold unchanged. The pieces wait, inactive, in the places where the
// assembled parts sit. The barrel is listed before the hull and turret so that they cover its
// foot, as on the whole cannon.
CannonExplodeController& CannonViewParts::BuildPieces(SceneObject& view, const CannonSkinParts& parts)
{
    struct Piece
    {
        std::string Name;
        Platform::SpriteShape::Ref Picture;
        Vector3 Position;
        float Mass;
        Vector3 HalfSize;  // the box it lands on the floor as, world units
        // Set for the wheels only, whose box is as high as it is wide; the other pieces keep
        // false.
        bool Rolls = false;
    };
    const CannonPictures::Set& pictures = parts.Pictures;
    std::vector<Piece> pieces{
        {"TreadsPiece", pictures.Treads, CannonPictures::TreadsPosition, 1.6f, {0.68f, 0.2f, 0.1f}},
    };
    // On the whole cannon the wheels are children of Treads, but here they lie directly under
    // Pieces, so the treads' position has to be added: the first wheel goes to (-0.45, 0.215).
    for (std::size_t i = 0; i < CannonPictures::WheelX.size(); ++i)
        pieces.push_back({"Wheel" + std::to_string(i) + "Piece", pictures.Wheel,
                          CannonPictures::TreadsPosition + Vector3{CannonPictures::WheelX[i], 0.0f, 0.0f}, 0.5f,
                          {CannonPictures::WheelRadius, CannonPictures::WheelRadius, 0.05f}, true});
    pieces.push_back({"BarrelPiece", pictures.Barrel, CannonPictures::BarrelPosition, 0.7f, {0.15f, 0.45f, 0.1f}});
    pieces.push_back({"HullPiece", pictures.Hull, CannonPictures::HullPosition, 1.4f, {0.61f, 0.15f, 0.2f}});
    pieces.push_back({"TurretPiece", pictures.Turret, CannonPictures::TurretPosition, 1.0f, {0.34f, 0.14f, 0.2f}});

    auto& explode = view.AddComponent<CannonExplodeController>();
    // A ball of radius r throws a piece of mass 1 at about 15 x r² units a second, and the air slows it:
    // the smallest ball knocks the cannon apart, the largest scatters it up to the top of the screen.
    explode.forceFrom = 240.0f;
    explode.forceTo = 360.0f;
    explode.explosionRadius = 4.0f;
    explode.restoreMoveTime = 1.0f;
    explode.restoreRotateTime = 0.8f;
    explode.restoreEaseMove = Platform::Ease::InOutCubic;
    explode.restoreEaseRotate = Platform::Ease::OutCubic;
    explode.rotateMode = Platform::RotateMode::Shortest;
    explode.spinPerForce = 1.2f;

    SceneObject& root = view.CreateChild("Pieces");
    for (const Piece& piece : pieces)
    {
        SceneObject& object = root.CreateChild(piece.Name);
        object.GetTransform().SetLocalPosition(piece.Position);
        auto& mesh = object.AddComponent<Platform::MeshRenderer>(piece.Picture);
        mesh.SetSortingLayerName(CannonTemplates::SortingLayer);
        auto& body = object.AddComponent<Platform::DebrisBody>();
        // A kinematic body is not moved by forces, so a piece keeps its place until it is
        // released.
        body.SetKinematic(true);
        body.SetMass(piece.Mass);
        body.SetDrag(1.2f);
        body.SetAngularDrag(0.4f);
        // The floor is at y = 0, where the treads rest. The half sizes let each piece settle at
        // its own height: the barrel's centre ends 0.45 above the floor standing up, and 0.15
        // lying on its side.
        body.SetFloor(0.0f, 0.35f, piece.HalfSize, piece.Rolls);
        object.SetActive(false);
        explode.parts.push_back(&body);
    }
    return explode;
}

CannonHealthView& CannonViewParts::BuildHealthBar(SceneObject& root)
{
    SceneObject& object = root.CreateChild("HealthBar");
    object.GetTransform().SetLocalScale({CanvasUnit, CanvasUnit, CanvasUnit});
    auto& canvas = object.AddComponent<Platform::UI::Canvas>();
    canvas.SetRenderMode(Platform::UI::CanvasRenderMode::WorldSpace);
    canvas.SetSortingLayerName("UI");
    canvas.SetPointerInputEnabled(false);
    // The rect places its object: outside any other rect its anchored position is its local position.
    Platform::UI::RectTransform& canvasRect = Platform::UI::RectTransform::Ensure(object);
    canvasRect.SetSizeDelta({240.0f, 60.0f});
    // HealthBarHeight is not shrunk by the 0.01, since an object's own scale does not act on its
    // own local position. It is a height above the cannon's root in the root's units.
    canvasRect.SetAnchoredPosition({0.0f, HealthBarHeight});
    auto& view = object.AddComponent<CannonHealthView>();
    view.canvas = &canvas;

    // The bar fades as one; the damage numbers beside it keep floating when it fades out.
    Platform::UI::RectTransform& bar = PlaceRect(object, "Bar", BarSize);
    view.canvasGroup = &bar.GetSceneObject().AddComponent<Platform::UI::AlphaGroup>();
    view.healthBarTransform = &bar;
    AddImage(bar, BarFrame);
    // The border comes off both sides: 112 - 7 = 105 wide and 24 - 7 = 17 high.
    const Vector2 inner{BarSize.x - 2.0f * BarBorder, BarSize.y - 2.0f * BarBorder};
    AddImage(PlaceRect(bar.GetSceneObject(), "Empty", inner), BarEmpty);
    // The pivot is the middle of the left edge, placed 52.5 left of the bar's centre, so a full
    // fill lies exactly over "Empty". When it gets narrower the left end stays put and only the
    // right end moves.
    Platform::UI::RectTransform& fill = PlaceRect(bar.GetSceneObject(), "Fill", inner, {-inner.x * 0.5f, 0.0f}, {0.0f, 0.5f});
    view.healthBarFillTransform = &fill;
    view.healthBarFill = &AddImage(fill, BarFull);
    // A width of 0 is right here: once the anchors below span the fill from edge to edge, this
    // number is only what is added to that span. The strip is 4 high and starts 3 below the fill's
    // top.
    Platform::UI::RectTransform& shine = PlaceRect(fill.GetSceneObject(), "Shine", {0.0f, 4.0f}, {0.0f, -3.0f}, {0.5f, 1.0f});
    shine.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});  // as wide as the fill, whatever is left of it
    AddImage(shine, Color::White().WithAlpha(0.25f));
    // Created after the fill so that the number is drawn over it.
    view.text = &AddText(PlaceRect(bar.GetSceneObject(), "Number", {BarSize.x, 40.0f}, {0.0f, 1.0f}), 22, Color::White());
    view.textFormat = "{0}";

    // Several texts allow more than one loss to be shown at a time. They hang on the canvas object
    // and not on the bar, which keeps them out of the bar's AlphaGroup.
    for (int i = 0; i < DamageNumberCount; ++i)
    {
        Platform::UI::Text& number = AddText(PlaceRect(object, "Damage" + std::to_string(i), {160.0f, 60.0f}), 42, DamageRed);
        number.GetSceneObject().SetActive(false);
        view.damageTexts.push_back(&number);
    }
    // The loss rises from the cannon to beside its barrel, in canvas units.
    view.xPositionOffset = 55.0f;
    // At 0.01 world units each, 55 across and 150 up come to 0.55 and 1.5 world units.
    view.yPositionOffset = 150.0f;
    view.damageColorStart = DamageRed;
    // The same red as DamageRed but opaque, since the fill has to stay visible in this colour.
    view.healthBarColorStart = {1.0f, 59.0f / 255.0f, 59.0f / 255.0f, 1.0f};
    view.healthBarColorDurationStart = 0.12f;
    view.healthBarColorDurationEnd = 0.0f;
    view.healthBarScaleStart = 1.0f;
    view.healthBarScaleEnd = 1.18f;
    return view;
}

}  // namespace Game::Cannon
