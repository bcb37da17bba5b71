/*
 * Registers a builder for each bullet path; a builder turns an empty root object into a finished
 * bullet with its layer, trigger, bullet component, sprites and, where wanted, a trail. The theme
 * bullets go through BuildClassic, which makes a DefaultBullet with a box trigger, and the
 * configurable weapons' bullets through BuildGeneric, which makes a BaseBullet with a circle
 * trigger. What differs between bullets of one kind is held in constant look structures that the
 * registered lambdas share. Sorting orders run from 0 for the trail to 3 for the core.
 */
#include "src/items/weapons/bullets/BulletTemplates.h"

#include "src/items/weapons/bullets/BaseBullet.h"
#include "src/items/weapons/bullets/BulletPictures.h"
#include "src/items/weapons/bullets/BulletTraceHitColorChanger.h"
#include "src/items/weapons/bullets/DefaultBullet.h"

#include "src/core/config/Constants.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Items::Weapon::Bullet
{
namespace
{
using Platform::Color;

// Looked up on every build, so a missing layer logs a warning for each object built and puts it on
// layer 0.
int BulletLayer()
{
    if (const int layer = Platform::CollisionLayerTable::FindLayer(::Game::Config::Constants::Layers::BULLET); layer >= 0)
        return layer;
    Platform::Log::Warning("[BulletTemplates] The collision layer \"Bullet\" is missing; bullets hit nothing");
    return 0;
}

// Each picture gets its own child object, so it can be scaled or shifted without touching the
// trigger on the root. The picture is a shared pointer, so passing it by value adds a reference
// and copies no shapes.
Platform::SpriteRenderer& AddSprite(Platform::SceneObject& parent, const char* name, Platform::SpriteShape::Ref picture,
                                    int sortingOrder)
{
    Platform::SceneObject& child = parent.CreateChild(name);
    auto& renderer = child.AddComponent<Platform::SpriteRenderer>(std::move(picture));
    renderer.SetSortingLayerName(BulletTemplates::SortingLayer);
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

struct TrailLook
{
    float Time = 0.05f;  // seconds of game time: at 20 units a second about one unit of streak
    float StartWidth = 0.06f;  // world units
    Color StartColor = Color::White();
    Color EndColor = Color::White().WithAlpha(0.0f);
};

Platform::TrailRenderer& AddTrail(Platform::SceneObject& root, const TrailLook& look)
{
    auto& trail = root.AddComponent<Platform::TrailRenderer>();
    trail.SetTime(look.Time);
    trail.SetStartWidth(look.StartWidth);
    // The streak narrows to a point at its old end.
    trail.SetEndWidth(0.0f);
    trail.SetStartColor(look.StartColor);
    trail.SetEndColor(look.EndColor);
    trail.SetMinVertexDistance(0.04f);
    trail.SetSortingLayerName(BulletTemplates::SortingLayer);
    trail.SetSortingOrder(0);  // behind the bullet's pictures
    return trail;
}

struct ClassicLook
{
    Platform::SpriteShape::Ref Body;
    Platform::SpriteShape::Ref Core;
    Platform::SpriteShape::Ref Heat;  // the boosted bullet's only
    TrailLook Trail;
};

// The root carries the trigger, the bullet and the trail; the pictures are children so that the value
// colour tints the body alone.
void BuildClassic(Platform::SceneObject& root, const ClassicLook& look)
{
    root.SetLayer(BulletLayer());
    auto& trigger = root.AddComponent<Platform::BoxCollider>();
    // Nearly a point: 0.0015 units against a body capsule drawn 22 / 400 = 0.055 units wide, both
    // before the root's scale. The visible edge of the bullet therefore does not decide a hit.
    trigger.SetSize({0.0015f, 0.0015f});
    auto& bullet = root.AddComponent<DefaultBullet>();
    // A plain pointer to a sibling component, kept while more components and children are added,
    // so components must not move in memory once created.
    bullet.boxTrigger = &trigger;
    AddTrail(root, look.Trail);
    if (look.Heat != nullptr)
    {
        Platform::SpriteRenderer& heat = AddSprite(root, "Heat", look.Heat, 1);
        // The 150-pixel halo is 0.375 units tall at 400 pixels per unit, and the stretch makes it
        // about 0.51. The small negative y then shifts it towards the tail, since pictures point
        // up along the flight.
        heat.GetTransform().SetLocalScale({1.0f, 1.35f, 1.0f});
        heat.GetTransform().SetLocalPosition({0.0f, -0.03f, 0.0f});
    }
    // Only the body is handed to the bullet; the core drawn over it and the heat behind it stay
    // out of its reach through this pointer and keep their own colours.
    bullet.blankSprite = &AddSprite(root, "Body", look.Body, 2);
    AddSprite(root, "Core", look.Core, 3);
}

struct GenericLook
{
    std::string ViewTypeId;
    Platform::SpriteShape::Ref Picture;
    float PictureScale = 1.0f;
    // Independent of PictureScale, which acts on the picture's child alone, so changing one calls
    // for checking the other.
    float ColliderRadius = 0.1f;  // world units
    std::optional<TrailLook> Trail;
    // Has an effect only when Trail is set, because the tint works on the trail's colours.
    bool TintsTrailOnHits = false;
};

void BuildGeneric(Platform::SceneObject& root, const GenericLook& look)
{
    root.SetLayer(BulletLayer());
    root.AddComponent<Platform::CircleCollider>().SetRadius(look.ColliderRadius);
    auto& bullet = root.AddComponent<BaseBullet>();
    // Init leaves this id alone, so it stays with the object through every life in the pool.
    bullet.viewTypeId = look.ViewTypeId;
    Platform::TrailRenderer* trail = look.Trail.has_value() ? &AddTrail(root, *look.Trail) : nullptr;
    AddSprite(root, "Picture", look.Picture, 2).GetTransform().SetLocalScale({look.PictureScale, look.PictureScale, 1.0f});
    if (look.TintsTrailOnHits && trail != nullptr)
    {
        // The changer reads both pointers in Awake and OnEnable, so they must be set before those
        // run. It is added only with a trail, as it would have nothing to tint otherwise.
        auto& changer = root.AddComponent<BulletTraceHitColorChanger>();
        changer.bullet = &bullet;
        changer.trail = trail;
    }
}

}  // namespace

void BulletTemplates::Register(Platform::Resources& resources)
{
    // Pictures are made once and shared by every instance.
    auto classic = std::make_shared<const ClassicLook>(ClassicLook{
        .Body = BulletPictures::ClassicBody(),
        .Core = BulletPictures::ClassicCore(),
        .Heat = nullptr,
        .Trail = {.Time = 0.04f, .StartWidth = 0.05f, .StartColor = {0.85f, 0.92f, 1.0f, 0.35f}, .EndColor = {0.85f, 0.92f, 1.0f, 0.0f}}});
    // At 20 units a second, 0.08 seconds leaves a streak of about 1.6 units, twice that of the
    // classic bullet's 0.04.
    auto boosted = std::make_shared<const ClassicLook>(ClassicLook{
        .Body = BulletPictures::BoostedBody(),
        .Core = BulletPictures::BoostedCore(),
        .Heat = BulletPictures::BoostedHeat(),
        .Trail = {.Time = 0.08f, .StartWidth = 0.1f, .StartColor = {1.0f, 0.72f, 0.3f, 0.7f}, .EndColor = {1.0f, 0.25f, 0.05f, 0.0f}}});
    // The lambda captures the shared pointer by value, which keeps the look alive after Register
    // returns.
    resources.RegisterTemplate(DefaultBulletPath, [classic](Platform::SceneObject& root) { BuildClassic(root, *classic); });
    resources.RegisterTemplate(DefaultBulletBoostedPath, [boosted](Platform::SceneObject& root) { BuildClassic(root, *boosted); });

    // The configurable weapons' bullets, by the view ids of the bullets table.
    auto bfg = std::make_shared<const GenericLook>(GenericLook{
        .ViewTypeId = "bullet_view_bfg",
        .Picture = BulletPictures::PlasmaOrb(),
        .PictureScale = 1.0f,
        .ColliderRadius = 0.2f,
        .Trail = TrailLook{.Time = 0.12f, .StartWidth = 0.3f, .StartColor = {0.5f, 1.0f, 0.4f, 0.6f}, .EndColor = {0.2f, 1.0f, 0.2f, 0.0f}},
        .TintsTrailOnHits = true});
    // The pellet's solid disc has a radius of 15 / 400 * 1.6 = 0.06 units, equal to the collider;
    // the glow around it does not hit.
    auto shotgun = std::make_shared<const GenericLook>(GenericLook{
        .ViewTypeId = "bullet_view_shotgun",
        .Picture = BulletPictures::Pellet(),
        .PictureScale = 1.6f,
        .ColliderRadius = 0.06f,
        .Trail = TrailLook{.Time = 0.04f, .StartWidth = 0.06f, .StartColor = {1.0f, 0.8f, 0.4f, 0.6f}, .EndColor = {1.0f, 0.5f, 0.1f, 0.0f}},
        .TintsTrailOnHits = false});
    // Tooth tips reach 80 / 400 = 0.2 units and the solid blade 62 / 400 = 0.155, so the 0.18
    // collider ends partway along the teeth.
    auto saw = std::make_shared<const GenericLook>(GenericLook{
        .ViewTypeId = "bullet_view_saw",
        .Picture = BulletPictures::SawBlade({0.78f, 0.82f, 0.88f, 1.0f}, {0.95f, 0.75f, 0.2f, 1.0f}),
        .PictureScale = 1.0f,
        .ColliderRadius = 0.18f,
        .Trail = std::nullopt,
        .TintsTrailOnHits = false});
    // At scale 1.15 the tips reach 0.23 units and the blade about 0.178, so the 0.2 collider again
    // falls between them.
    auto rotarySaw = std::make_shared<const GenericLook>(GenericLook{
        .ViewTypeId = "bullet_view_rotary_saw",
        .Picture = BulletPictures::SawBlade({0.95f, 0.45f, 0.3f, 1.0f}, {0.9f, 0.9f, 0.92f, 1.0f}),
        .PictureScale = 1.15f,
        .ColliderRadius = 0.2f,
        .Trail = std::nullopt,
        .TintsTrailOnHits = false});
    resources.RegisterTemplate(BfgBulletPath, [bfg](Platform::SceneObject& root) { BuildGeneric(root, *bfg); });
    resources.RegisterTemplate(ShotgunBulletPath, [shotgun](Platform::SceneObject& root) { BuildGeneric(root, *shotgun); });
    resources.RegisterTemplate(SawBulletPath, [saw](Platform::SceneObject& root) { BuildGeneric(root, *saw); });
    resources.RegisterTemplate(RotarySawBulletPath, [rotarySaw](Platform::SceneObject& root) { BuildGeneric(root, *rotarySaw); });
}

}  // namespace Game::Items::Weapon::Bullet
