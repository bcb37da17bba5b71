#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Game::Config
{
class ConfigManager;
}

namespace Game::SlowMotion
{

/// Eases the engine's global time scale into slow motion, back to normal speed or to a stop. Every
/// transition is a tween on real time, so it is not slowed by the scale it changes; a new request always
/// stops the running one first, so the last request wins.
class SlowMotionManager final : public Platform::Object,
                                public Kestrane::InjectionFramework::IInitializable,
                                public Kestrane::InjectionFramework::IInjectable
{
public:
    ~SlowMotionManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    /// To the tuned slow-motion scale.
    void SetSlowMotion();
    /// Does nothing while slow motion is already active.
    void SetSlowMotion(float timescale);
    void SetToNormal(bool immediate);
    /// Leaves the slow-motion mark as it was, so the next return to normal still takes the slow-motion time.
    void StopTime(bool immediate);

    bool IsSlowMotionActive() const { return isSlowMotionActive; }

private:
    void StopTween();
    void TweenTimeScale(float endValue, float duration);

    Config::ConfigManager* configManager = nullptr;  // injected; the scene's container outlives this
    Platform::Tween timeScaleTweener;                // stale once it has finished
    bool isSlowMotionActive = false;
};

}  // namespace Game::SlowMotion
