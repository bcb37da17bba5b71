#pragma once

#include "src/playfield/cannon/CannonEvent.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform
{
class SpriteRenderer;
}

namespace Game::Config
{
class CannonHealthConfig;
}

namespace Game::Cannon
{

class CannonModel;

/// The cannon's sprites during play: a red flash when a ball hits it, a longer one when its health runs
/// out, a see-through look while ghosted that blinks when the ghost time is about to end, and hidden
/// while the cannon lies in pieces. It sits on the object holding the cannon's pictures, which a satellite
/// shrinks to three quarters.
///
/// The sprites are those shown when the cannon first runs; every look starts from their colours then.
class CannonView final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr std::string_view ShadowSpritePrefix = "Shadow";  // objects so named keep their colour on hits
    static constexpr float SatelliteScale = 0.75f;
    static constexpr float GhostAlpha = 0.3f;
    static constexpr float GhostEndBlinkSeconds = 0.15f;  // each way, real time
    static constexpr Platform::Color HitColor{1.0f, 0.0f, 0.0f, 1.0f};

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init(CannonModel* model);
    /// Every sprite back to its own colour, any flash or blinking ended.
    void ResetView();
    void AnimateHit();
    void AnimateDeath();
    /// Hides every sprite, remembering which were on show.
    void HideSprites();
    /// Shows again the sprites that were on show when they were hidden.
    void ShowSprites();
    void SetGhost();
    void SetGhostEnd();

    std::size_t SpriteCount() const { return renderers.size(); }

    void Start() override;
    void OnDestroy() override;

private:
    struct Sprite
    {
        Platform::WeakRef<Platform::SpriteRenderer> Renderer;  // a launcher's sprite may go before the cannon
        Platform::Color RestColor;
        bool WasShown = false;
        bool HasState = false;
    };

    void CollectSprites();
    void Flash(float loopSeconds, int loops);
    void OnHealthChanged(float oldHealth, float newHealth);
    void RemoveHealthListener();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; outlives every cannon
    CannonModel* cannonModel = nullptr;                  // owned by the cannon's controller
    const Config::CannonHealthConfig* healthConfig = nullptr;
    std::vector<Sprite> renderers;
    bool collected = false;
    CannonModel* healthModel = nullptr;  // the model whose health this view follows
    CannonEvent<float, float, float>::Token healthToken = 0;
    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Cannon
