#pragma once

#include "src/screens/components/RVButton.h"

#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiEvent.h"

namespace Platform
{
class Animator;
}

namespace Platform::UI
{
class Text;
}

namespace Game::Ads
{
class GameAdsManager;
}

namespace Game::Cannon
{
class CannonManager;
}

namespace Game::Config
{
class RemoteConfigsManager;
}

namespace Game::Utils
{
class ITextTranslator;
}

namespace UI::Panels
{

/// The level-complete screen's cannon repair: a video restores the configured share of the main
/// cannon's full health. It pops in each time it is shown, pulses while it can be pressed, and shrinks
/// away once the repair is done, then raises OnRepaired. A refused video leaves it in place.
class RepairButton final : public UI::Components::RVButton
{
public:
    static constexpr float PopInSeconds = 0.3f;
    static constexpr float ShrinkSeconds = 0.15f;

    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> text;
    Platform::WeakRef<Platform::Animator> animator;

    Platform::UI::UiEvent<> OnRepaired;

    bool IsRepaired() const { return isRepaired; }

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnRVButtonClicked() override;
    void OnRewardedVideoLoadComplete(bool loaded) override;

private:
    void OnVideoFinished(bool isWatched);
    void SetAnimatorOn(bool on) const;
    bool IsInteractable() const;
    void ShowLabel() const;

    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    Game::Cannon::CannonManager* cannonManager = nullptr;
    Game::Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    Game::Utils::ITextTranslator* localizationManager = nullptr;
    bool isRepaired = false;
    Platform::Tween scaleTween;
};

}  // namespace UI::Panels
