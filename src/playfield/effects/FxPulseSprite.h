#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Easing.h"

namespace Platform
{
class SpriteRenderer;
}
namespace Game::Utils
{
class FxObject;
}

namespace Game::Fx
{

/// A picture that flashes once each time its effect shows: it grows from `StartScale` to `EndScale` times
/// `BaseScale` and fades out over `Duration` seconds after `Delay`, then hides. On a pooled particle effect
/// (`Effect` set) it restarts at every spawn and stays hidden while the effect is pooled; on a scene-object
/// effect it restarts whenever its object is activated. Steps in LateUpdate, after the frame's spawns.
class FxPulseSprite final : public Platform::Component
{
public:
    // Set on the template.
    Platform::SpriteRenderer* Renderer = nullptr;
    Utils::FxObject* Effect = nullptr;
    Platform::Vector3 BaseScale = Platform::Vector3::One();
    Platform::Color Tint = Platform::Color::White();
    float StartScale = 0.2f;
    float EndScale = 1.0f;
    float StartAlpha = 1.0f;
    float Duration = 0.3f;  // seconds
    float Delay = 0.0f;     // seconds
    Platform::Ease ScaleEase = Platform::Ease::OutCubic;
    Platform::Ease FadeEase = Platform::Ease::InQuad;  // of the alpha's fall to 0
    /// Real time, for effects that play while the game stands still (the cannon's explosion).
    bool UseUnscaledTime = false;

    void OnEnable() override;
    void LateUpdate() override;

    /// Seconds since the pulse last started; for tests.
    float Elapsed() const { return elapsed; }

private:
    void Apply();

    float elapsed = 0.0f;
    double seenSpawnTime = -1.0;
    bool wasSpawned = false;
};

}  // namespace Game::Fx
