/*
 * Drives one sprite's scale and alpha from a running time, drawing first and advancing afterwards,
 * so a restarted pulse shows its starting size for a frame. Activation or a newly seen spawn sets
 * that time back to zero.
 */
#include "src/playfield/effects/FxPulseSprite.h"

#include "src/frameworks/pooling/FxObject.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Game::Fx
{

void FxPulseSprite::OnEnable()
{
    elapsed = 0.0f;
    Apply();
}

void FxPulseSprite::LateUpdate()
{
    if (Effect != nullptr)
    {
        const bool spawned = Effect->IsSpawned();
        // A new spawn shows as a new spawn time, or as a spawn after a frame spent in the pool.
        if (spawned && (!wasSpawned || Effect->SpawnTime() != seenSpawnTime))
        {
            elapsed = 0.0f;
            seenSpawnTime = Effect->SpawnTime();
        }
        // Must be stored before the early return, so that a frame in the pool marks the next spawn
        // as new.
        wasSpawned = spawned;
        if (!spawned)
        {
            if (Renderer != nullptr)
                Renderer->SetEnabled(false);
            return;
        }
    }
    Apply();
    const Platform::Clock& clock = Platform::Runtime::Current().GetClock();
    elapsed += UseUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
}

void FxPulseSprite::Apply()
{
    if (Renderer == nullptr)
        return;
    // With Delay 0.12 and Duration 0.45, t is negative until 0.12 s and reaches 1 at 0.57 s.
    const float t = Duration > 0.0f ? (elapsed - Delay) / Duration : 1.0f;
    const bool showing = t >= 0.0f && t < 1.0f;
    Renderer->SetEnabled(showing);
    if (!showing)
        return;
    const float grow = Platform::Mathf::LerpUnclamped(StartScale, EndScale, Platform::Easing::Evaluate(ScaleEase, t));
    GetTransform().SetLocalScale(BaseScale * grow);
    const float fade = 1.0f - Platform::Easing::Evaluate(FadeEase, t);
    Renderer->SetColor(Tint.WithAlpha(Tint.a * StartAlpha * fade));
}

}  // namespace Game::Fx
