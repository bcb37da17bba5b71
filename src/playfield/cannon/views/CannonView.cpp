/*
 * Drives the colour and visibility of the cannon's sprites, prompted by hit signals that name its
 * model, by a main cannon's health event and by direct calls. CollectSprites stores the sprites
 * with their rest colours once, and the looks work from that list. A new look first kills the
 * tweens on each sprite it changes, since two colour tweens on one renderer would overwrite each
 * other. OnDestroy drops the listeners and then puts the colours back.
 */
#include "src/playfield/cannon/views/CannonView.h"

#include "src/playfield/cannon/CannonModel.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/RemoteConfigs.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <vector>

namespace Game::Cannon
{
namespace
{
void KillColorTweens(Platform::SpriteRenderer& renderer)
{
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
        tweens->KillTarget(&renderer);
}

// Matches the word anywhere in the name, not just at its start: "BodyShadow" counts too.
bool IsShadow(const Platform::SpriteRenderer& renderer)
{
    return renderer.GetSceneObject().GetName().find(CannonView::ShadowSpritePrefix) != std::string::npos;
}
}  // namespace

void CannonView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(signalHub); }

void CannonView::Start()
{
    // The signal carries the model that was hit, so each view compares it with its own.
    // cannonModel is read when the signal arrives, so Init may run after Start.
    if (signalHub != nullptr)
        listeners.Listen<Signals::CannonHitSignal>(*signalHub, [this](CannonModel* model, Ball::BallModel*, float) {
            if (model != nullptr && model == cannonModel)
                AnimateHit();
        });
    CollectSprites();
}

// At the first look asked for, or when the cannon first runs, whichever comes first: a cannon built and
// broken up in one frame still hides its sprites.
void CannonView::CollectSprites()
{
    if (collected)
        return;
    // Once only: a second pass during a flash would store a reddened colour as the rest colour. A
    // flag rather than an empty list marks it done, so a cannon without sprites is not searched
    // again.
    collected = true;
    std::vector<Platform::SpriteRenderer*> found;
    GetSceneObject().GetComponentsInChildren(found, false);
    renderers.reserve(found.size());
    for (Platform::SpriteRenderer* renderer : found)
        renderers.push_back({.Renderer = renderer, .RestColor = renderer->GetColor()});
}

void CannonView::Init(CannonModel* model)
{
    cannonModel = model;
    healthConfig = &Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>();
    if (model == nullptr)
        return;
    switch (model->Type)
    {
    case CannonType::Satellite:
        GetTransform().SetLocalScale({SatelliteScale, SatelliteScale, SatelliteScale});
        break;
    case CannonType::Main:
        GetTransform().SetLocalScale(Platform::Vector3::One());
        // Init can run again; without this the old listener would stay on with its token lost, and
        // one health change would be answered twice.
        RemoveHealthListener();
        healthModel = model;
        healthToken = model->OnHealthChanged.AddListener([this](float oldHealth, float newHealth, float) {
            OnHealthChanged(oldHealth, newHealth);
        });
        break;
    default:
        break;
    }
}

void CannonView::OnHealthChanged(float oldHealth, float newHealth)
{
    // Tested first because a drop to zero is also a loss: 3 to 0 plays the death flash, 3 to 2 the
    // hit, and 2 to 3 nothing.
    if (newHealth <= 0.0f)
        AnimateDeath();
    else if (oldHealth > newHealth)
        AnimateHit();
}

void CannonView::RemoveHealthListener()
{
    // Calls into the model, so it must still exist here. Clearing the pointer afterwards makes a
    // second call do nothing.
    if (healthModel != nullptr)
        healthModel->OnHealthChanged.RemoveListener(healthToken);
    healthModel = nullptr;
    healthToken = 0;
}

void CannonView::ResetView()
{
    CollectSprites();
    for (Sprite& sprite : renderers)
        if (Platform::SpriteRenderer* renderer = sprite.Renderer.Get())
        {
            KillColorTweens(*renderer);
            renderer->SetColor(sprite.RestColor);
        }
}

void CannonView::AnimateHit()
{
    // Four loops of a quarter each fill the immortality time: with the fallback of 0.5 seconds
    // each lasts 0.125.
    const float immortality = healthConfig != nullptr ? healthConfig->CannonDamageImmortalityTime : 0.5f;
    Flash(immortality * 0.25f, 4);
}

// Ten loops of 0.15 seconds make five trips to red and back in 1.5 seconds.
void CannonView::AnimateDeath() { Flash(0.15f, 10); }

// Keep `loops` even: a Yoyo tween goes out on one loop and back on the next, so an odd count would
// end on red.
void CannonView::Flash(float loopSeconds, int loops)
{
    CollectSprites();
    for (Sprite& sprite : renderers)
    {
        Platform::SpriteRenderer* renderer = sprite.Renderer.Get();
        if (renderer == nullptr || IsShadow(*renderer))
            continue;
        KillColorTweens(*renderer);
        // Starting from the rest colour matters when a flash is cut short: the new one would
        // otherwise return to a half-red colour.
        renderer->SetColor(sprite.RestColor);
        Platform::Tween::To(
            renderer, [renderer] { return renderer->GetColor(); }, [renderer](Platform::Color c) { renderer->SetColor(c); },
            HitColor, loopSeconds)
            .SetLoops(loops, Platform::LoopType::Yoyo)
            .SetEase(Platform::Ease::Linear)
            .SetTimeMode(Platform::TimeMode::Real);
    }
}

void CannonView::SetGhost()
{
    CollectSprites();
    for (Sprite& sprite : renderers)
        if (Platform::SpriteRenderer* renderer = sprite.Renderer.Get())
        {
            KillColorTweens(*renderer);
            // The alpha is replaced, not multiplied, so a sprite resting at 0.5 also shows at 0.3.
            // Shadows are included.
            renderer->SetColor(renderer->GetColor().WithAlpha(GhostAlpha));
        }
}

void CannonView::SetGhostEnd()
{
    CollectSprites();
    for (Sprite& sprite : renderers)
    {
        Platform::SpriteRenderer* renderer = sprite.Renderer.Get();
        if (renderer == nullptr)
            continue;
        KillColorTweens(*renderer);
        renderer->SetColor(sprite.RestColor);
        // Only the alpha is tweened, between its rest value and 0, so one full blink takes 0.3
        // seconds. It has no end of its own and runs until another look or ResetView kills it.
        Platform::Tween::To(
            renderer, [renderer] { return renderer->GetColor().a; },
            [renderer](float alpha) { renderer->SetColor(renderer->GetColor().WithAlpha(alpha)); }, 0.0f,
            GhostEndBlinkSeconds)
            .SetLoops(-1, Platform::LoopType::Yoyo)
            .SetEase(Platform::Ease::Linear)
            .SetTimeMode(Platform::TimeMode::Real);
    }
}

void CannonView::HideSprites()
{
    CollectSprites();
    // Ends any tween before hiding, so the sprites come back in their rest colours.
    ResetView();
    for (Sprite& sprite : renderers)
        if (Platform::SpriteRenderer* renderer = sprite.Renderer.Get())
        {
            // Call once per ShowSprites: a second call in a row would record the sprites as not
            // shown.
            sprite.WasShown = renderer->GetSceneObject().IsActiveInHierarchy() && renderer->IsEnabled();
            sprite.HasState = true;
            renderer->SetEnabled(false);
        }
}

void CannonView::ShowSprites()
{
    // Without an earlier hide, WasShown is still false and would switch the sprite off; HasState
    // prevents that.
    for (Sprite& sprite : renderers)
        if (Platform::SpriteRenderer* renderer = sprite.Renderer.Get(); renderer != nullptr && sprite.HasState)
            renderer->SetEnabled(sprite.WasShown);
}

void CannonView::OnDestroy()
{
    RemoveHealthListener();
    listeners.Release();
    ResetView();
}

}  // namespace Game::Cannon
