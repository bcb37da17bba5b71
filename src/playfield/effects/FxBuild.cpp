/*
 * Draws the effects' pictures from vector primitives, fills in particle settings and hangs
 * ready-wired components on scene objects. Nothing is remembered between calls: a picture function
 * returns a new shared shape each time, and an Add function returns a reference to the component
 * it made, so the caller can tune it further. The FxObject from AddFxRoot can be handed to
 * AddPulse, and the settings from BurstSettings go into AddParticles. Particles, pulses and labels
 * share one sorting layer, so the sorting order passed in decides what lies in front.
 */
#include "src/playfield/effects/FxBuild.h"

#include "src/playfield/effects/FxPulseSprite.h"
#include "src/playfield/effects/FxTemplates.h"

#include "src/frameworks/pooling/FxObject.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpritePrimitive.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Game::Fx
{
namespace
{

using Platform::SpritePrimitive;
using Platform::SpritePrimitiveKind;

// Shapes are placed around the centre, with the edges at -50 and 50, and their coordinates are
// written out as numbers. Changing this size alone would not rescale them.
constexpr float PictureSize = 100.0f;  // pixels, one world unit
constexpr Platform::Color OutlineColor{0.08f, 0.06f, 0.16f, 0.9f};
constexpr Platform::Color ShadowColor{0.04f, 0.03f, 0.10f, 0.45f};
constexpr float OutlineOffset = 0.045f;  // of the font size

std::shared_ptr<Platform::SpriteShape> NewPicture(const char* name)
{
    auto picture = std::make_shared<Platform::SpriteShape>();
    picture->Name = name;
    picture->Width = PictureSize;
    picture->Height = PictureSize;
    return picture;
}

}  // namespace

// The halo's radius of 50 reaches the picture's edge, so the scale of the glow is also its
// diameter in world units. Plain white leaves the hue to the tint.
Platform::SpriteShape::Ref FxBuild::Glow()
{
    // A solid core inside a soft halo: the core keeps a flash readable over a bright sky.
    auto picture = NewPicture("FxGlow");
    SpritePrimitive halo;
    halo.Kind = SpritePrimitiveKind::Circle;
    halo.Radius = 50.0f;
    halo.Fill = Platform::Color::White().WithAlpha(0.9f);
    halo.GradientTo = Platform::Color::White().WithAlpha(0.0f);
    SpritePrimitive core;
    core.Kind = SpritePrimitiveKind::Circle;
    core.Radius = 17.0f;
    core.Fill = Platform::Color::White();
    picture->Primitives = {halo, core};
    return picture;
}

// The line grows with the picture: 5 of 100 pixels is 0.05 units at scale 1 and 0.1 units at scale
// 2.
Platform::SpriteShape::Ref FxBuild::Ring()
{
    auto picture = NewPicture("FxRing");
    SpritePrimitive ring;
    ring.Kind = SpritePrimitiveKind::Ring;
    ring.Radius = 50.0f;
    ring.Thickness = 5.0f;
    picture->Primitives = {ring};
    return picture;
}

Platform::SpriteShape::Ref FxBuild::EdgeFrame(Platform::Color color)
{
    // Strips 8 % of the width and 5 % of the height: about as thick on a tall portrait view.
    auto picture = NewPicture("FxEdgeFrame");
    const Platform::Color solid = color;
    const Platform::Color clear = color.WithAlpha(0.0f);
    // Gradients run left to right and bottom to top, so the solid colour comes first for the left
    // and bottom strips and last for the right and top ones.
    auto strip = [](Platform::Vector2 centre, Platform::Vector2 size, Platform::Color from, Platform::Color to,
                    Platform::GradientDirection direction) {
        SpritePrimitive rect;
        rect.Kind = SpritePrimitiveKind::Rect;
        rect.Center = centre;
        rect.Size = size;
        rect.Fill = from;
        rect.GradientTo = to;
        rect.Direction = direction;
        return rect;
    };
    using Platform::GradientDirection;
    // A centre of -46 with a width of 8 spans -50 to -42, flush with the edge; 47.5 with a height
    // of 5 spans 45 to 50. The strips overlap in the corners.
    picture->Primitives = {
        strip({-46.0f, 0.0f}, {8.0f, 100.0f}, solid, clear, GradientDirection::Horizontal),
        strip({46.0f, 0.0f}, {8.0f, 100.0f}, clear, solid, GradientDirection::Horizontal),
        strip({0.0f, 47.5f}, {100.0f, 5.0f}, clear, solid, GradientDirection::Vertical),
        strip({0.0f, -47.5f}, {100.0f, 5.0f}, solid, clear, GradientDirection::Vertical),
    };
    return picture;
}

Platform::SpriteShape::Ref FxBuild::Chevron()
{
    auto picture = NewPicture("FxChevron");
    SpritePrimitive left;
    left.Kind = SpritePrimitiveKind::Line;
    left.Points = {{-34.0f, 18.0f}, {0.0f, -18.0f}};
    left.Thickness = 14.0f;
    // Copied for its kind and thickness. Both arms end at (0, -18), which closes the tip.
    SpritePrimitive right = left;
    right.Points = {{34.0f, 18.0f}, {0.0f, -18.0f}};
    picture->Primitives = {left, right};
    return picture;
}

// The one burst at time 0 is the whole emission: the rate over time is zero and the cycle does not
// loop, so the duration of 0.05 seconds only has to contain that moment.
Platform::ParticleSettings FxBuild::BurstSettings(const BurstLook& look)
{
    Platform::ParticleSettings settings;
    settings.Duration = 0.05f;
    settings.Looping = false;
    settings.PlayOnAwake = false;
    // Room for the largest burst, and at least one particle even when the look asks for none.
    settings.MaxParticles = std::max(look.MaxCount, 1);
    settings.StartLifetime = look.Lifetime;
    settings.StartSpeed = look.Speed;
    settings.StartSize = look.Size;
    settings.RotationSpeed = look.RotationSpeed;
    settings.StartRotation = {0.0f, 360.0f};
    settings.StartColorMin = look.ColorMin;
    settings.StartColorMax = look.ColorMax;
    settings.GravityModifier = look.Gravity;
    // Particles already in flight stay on their own path when the effect's object moves.
    settings.SimulationSpace = Platform::ParticleSimulationSpace::World;
    settings.UseUnscaledTime = look.Unscaled;
    settings.EmitShape = look.Emit;
    settings.ShapeRadius = look.EmitRadius;
    settings.ShapeAngle = look.EmitAngle;
    settings.RateOverTime = 0.0f;
    settings.Bursts = {{0.0f, look.MinCount, look.MaxCount}};
    settings.ColorOverLifeEnd = look.ColorOverLifeEnd;
    settings.SizeOverLifeEnd = look.SizeOverLifeEnd;
    settings.Shape = look.Shape;
    return settings;
}

Platform::ParticleSystem& FxBuild::AddParticles(Platform::SceneObject& parent, const char* name,
                                                const Platform::ParticleSettings& settings, std::int32_t sortingOrder)
{
    Platform::SceneObject& host = name != nullptr ? parent.CreateChild(name) : parent;
    auto& system = host.AddComponent<Platform::ParticleSystem>(settings);
    system.SetSortingLayerName(FxTemplates::SortingLayer);
    system.SetSortingOrder(sortingOrder);
    return system;
}

// The renderer and the pulse sit on the same new child, so the pulse's pointer to the renderer
// lasts as long as the child does. The pointer to the effect is stored as given and not owned.
FxPulseSprite& FxBuild::AddPulse(Platform::SceneObject& parent, const char* name, const Platform::SpriteShape::Ref& picture,
                                 const PulseLook& look, Utils::FxObject* effect, std::int32_t sortingOrder)
{
    Platform::SceneObject& child = parent.CreateChild(name);
    auto& renderer = child.AddComponent<Platform::SpriteRenderer>(picture);
    renderer.SetSortingLayerName(FxTemplates::SortingLayer);
    renderer.SetSortingOrder(sortingOrder);
    // Starts hidden, so the picture does not stand there at full size before the pulse begins.
    renderer.SetEnabled(false);
    auto& pulse = child.AddComponent<FxPulseSprite>();
    pulse.Renderer = &renderer;
    pulse.Effect = effect;
    pulse.BaseScale = {look.Stretch.x, look.Stretch.y, 1.0f};
    pulse.Tint = look.Tint;
    pulse.StartScale = look.FromSize;
    pulse.EndScale = look.ToSize;
    pulse.StartAlpha = look.Alpha;
    pulse.Duration = look.Seconds;
    pulse.Delay = look.Delay;
    pulse.ScaleEase = look.Ease;
    pulse.FadeEase = look.Fade;
    pulse.UseUnscaledTime = look.Unscaled;
    return pulse;
}

Platform::WorldText& FxBuild::AddLabel(Platform::SceneObject& parent, const char* name, float fontSize,
                                       std::int32_t sortingOrder, std::vector<Platform::WorldText*>* outline)
{
    Platform::SceneObject& labelObject = parent.CreateChild(name);
    if (outline != nullptr)
    {
        // Four dark copies around the text and a drop shadow below them: any hue reads on any sky.
        const float d = fontSize * OutlineOffset;
        // At a font size of 2, d is 0.09: the copies sit 0.09 to each side and the shadow at
        // (0.135, -0.198).
        const Platform::Vector2 offsets[5] = {{-d, 0.0f}, {d, 0.0f}, {0.0f, -d}, {0.0f, d}, {d * 1.5f, -d * 2.2f}};
        for (int i = 0; i < 5; ++i)
        {
            Platform::SceneObject& copy = labelObject.CreateChild(i < 4 ? "Outline" : "Shadow");
            copy.GetTransform().SetLocalPosition({offsets[i].x, offsets[i].y, 0.0f});
            auto& back = copy.AddComponent<Platform::WorldText>();
            back.SetFontSize(fontSize);
            back.SetFace(Platform::FontFace::Bold);
            back.SetColor(i < 4 ? OutlineColor : ShadowColor);
            back.SetSortingLayerName(FxTemplates::SortingLayer);
            // With a label at order 10 the outlines take 9 and the shadow 8, so callers need to
            // leave two orders free below a label that has an outline.
            back.SetSortingOrder(sortingOrder - (i < 4 ? 1 : 2));
            outline->push_back(&back);
        }
    }
    auto& label = labelObject.AddComponent<Platform::WorldText>();
    label.SetFontSize(fontSize);
    label.SetFace(Platform::FontFace::Bold);
    label.SetSortingLayerName(FxTemplates::SortingLayer);
    label.SetSortingOrder(sortingOrder);
    return label;
}

// The component goes on the given object itself, not on a child, so the whole template is what
// gets pooled.
Utils::FxObject& FxBuild::AddFxRoot(Platform::SceneObject& root, float maxLifeSeconds)
{
    auto& fx = root.AddComponent<Utils::FxObject>();
    fx.SetAutoDespawnMode(Utils::AutoDespawnMode::WaitForParticles);
    fx.SetMaxLifeTime(maxLifeSeconds);
    return fx;
}

}  // namespace Game::Fx
