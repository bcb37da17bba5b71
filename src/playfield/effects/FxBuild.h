#pragma once

#include "platform/core/Math.h"
#include "platform/render/ParticleSettings.h"
#include "platform/render/SpriteShape.h"
#include "platform/tween/Easing.h"

#include <cstdint>
#include <vector>

namespace Platform
{
class ParticleSystem;
class SceneObject;
class WorldText;
}  // namespace Platform
namespace Game::Utils
{
class FxObject;
}

namespace Game::Fx
{

class FxPulseSprite;

/// How a flashing picture of an effect grows and fades (see FxPulseSprite); sizes are diameters in world units.
struct PulseLook
{
    Platform::Color Tint = Platform::Color::White();
    float FromSize = 0.2f;
    float ToSize = 1.0f;
    float Alpha = 1.0f;
    float Seconds = 0.3f;
    float Delay = 0.0f;
    Platform::Vector2 Stretch{1.0f, 1.0f};  // of the picture, before the growth
    Platform::Ease Ease = Platform::Ease::OutCubic;
    Platform::Ease Fade = Platform::Ease::InQuad;
    bool Unscaled = false;
};

/// One burst of particles at the start of a short cycle that does not loop.
struct BurstLook
{
    int MinCount = 5;
    int MaxCount = 8;
    Platform::ParticleRange Lifetime{0.3f, 0.5f};
    Platform::ParticleRange Speed{1.0f, 3.0f};
    Platform::ParticleRange Size{0.1f, 0.2f};  // diameters, world units
    Platform::Color ColorMin = Platform::Color::White();
    Platform::Color ColorMax = Platform::Color::White();
    Platform::ParticleShape Shape = Platform::ParticleShape::Circle;
    Platform::ParticleEmitShape Emit = Platform::ParticleEmitShape::Point;
    float EmitRadius = 0.0f;
    float EmitAngle = 25.0f;  // cone: degrees either side of up
    float Gravity = 0.0f;     // multiples of 9.81 downwards
    float SizeOverLifeEnd = 0.0f;
    Platform::Color ColorOverLifeEnd = Platform::Color::White();
    Platform::ParticleRange RotationSpeed{0.0f, 0.0f};
    bool Unscaled = false;
};

/// The shared pictures and the small building steps of the effect templates. Pictures are 100 pixels
/// across, so one world unit at scale 1.
class FxBuild final
{
public:
    FxBuild() = delete;

    /// A disc that fades from opaque at its centre to clear at its edge.
    static Platform::SpriteShape::Ref Glow();
    /// A thin circle outline.
    static Platform::SpriteShape::Ref Ring();
    /// A frame of four edges that fade inwards, for a picture stretched over the whole view.
    static Platform::SpriteShape::Ref EdgeFrame(Platform::Color color);
    /// A chevron pointing down.
    static Platform::SpriteShape::Ref Chevron();

    static Platform::ParticleSettings BurstSettings(const BurstLook& look);
    /// On `parent` itself when `name` is null, else on a new child of that name.
    static Platform::ParticleSystem& AddParticles(Platform::SceneObject& parent, const char* name,
                                                  const Platform::ParticleSettings& settings, std::int32_t sortingOrder);
    static FxPulseSprite& AddPulse(Platform::SceneObject& parent, const char* name, const Platform::SpriteShape::Ref& picture,
                                   const PulseLook& look, Utils::FxObject* effect, std::int32_t sortingOrder);
    /// A bold label centred on a new child; with `outline`, dark copies behind it (on children of the label)
    /// are added to that list, which must then show the label's string too.
    static Platform::WorldText& AddLabel(Platform::SceneObject& parent, const char* name, float fontSize,
                                         std::int32_t sortingOrder, std::vector<Platform::WorldText*>* outline);
    /// The effect's root: a pooled particle effect that returns itself once its particles are done.
    static Utils::FxObject& AddFxRoot(Platform::SceneObject& root, float maxLifeSeconds);
};

}  // namespace Game::Fx
