#include "src/core/services/SlowMotionManager.h"

#include "src/core/config/ConfigManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Runtime.h"

namespace Game::SlowMotion
{
namespace
{

Platform::Clock& GlobalClock() { return Platform::Runtime::Current().GetClock(); }

void SetTimeScale(float scale) { GlobalClock().SetTimeScale(scale); }

}  // namespace

// The time scale may be anywhere mid-transition; it stays there rather than being snapped to an end.
SlowMotionManager::~SlowMotionManager() { StopTween(); }

void SlowMotionManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(configManager);
}

void SlowMotionManager::Init() { SetToNormal(false); }

void SlowMotionManager::SetSlowMotion() { SetSlowMotion(configManager->Configs().SLOWMOTION_TIMESCALE); }

void SlowMotionManager::SetSlowMotion(float timescale)
{
    if (isSlowMotionActive)
        return;
    isSlowMotionActive = true;
    StopTween();
    TweenTimeScale(timescale, configManager->Configs().SLOWMOTION_TRANSITION_DURATION);
}

void SlowMotionManager::SetToNormal(bool immediate)
{
    StopTween();
    if (immediate)
    {
        SetTimeScale(1.0f);
        isSlowMotionActive = false;
        return;
    }
    const Config::Configs& configs = configManager->Configs();
    const float duration = isSlowMotionActive ? configs.SLOWMOTION_TRANSITION_DURATION : configs.PAUSE_TRANSITION_DURATION;
    isSlowMotionActive = false;
    TweenTimeScale(1.0f, duration);
}

void SlowMotionManager::StopTime(bool immediate)
{
    StopTween();
    if (immediate)
        SetTimeScale(0.0f);
    else
        TweenTimeScale(0.0f, configManager->Configs().PAUSE_TRANSITION_DURATION);
}

void SlowMotionManager::StopTween()
{
    // A stale handle (finished, or the tween service already gone) does nothing.
    timeScaleTweener.Kill();
    timeScaleTweener = {};
}

void SlowMotionManager::TweenTimeScale(float endValue, float duration)
{
    // Owned by this manager, so a transition cannot outlive the scene that asked for it.
    timeScaleTweener = Platform::Tween::To(
                           this, [] { return GlobalClock().TimeScale(); }, [](float scale) { SetTimeScale(scale); },
                           endValue, duration)
                           .SetTimeMode(Platform::TimeMode::Real);
}

}  // namespace Game::SlowMotion
