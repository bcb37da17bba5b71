#pragma once

#include "src/core/data/ReviveMode.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <string>

namespace Platform
{
class Animator;
}

namespace Platform::UI
{
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Ads
{
class GameAdsManager;
}
namespace Game::Inventory
{
class InventoryManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Utils
{
class TimeManager;
}
namespace UI::Components
{
class RVButton;
}

namespace UI::Panels
{

/// The offer after a loss that can still be undone. The first revive of a run costs an extra life or a
/// rewarded video (offered for a few seconds only); later ones cost diamonds at a rising price, with
/// the countdown of the weekend event when one runs. Retry gives up. The panel takes the price, then
/// announces the choice; the second-chance state does the rest. One choice per opening counts.
///
/// Its tweens and the countdown run on real time: the game stands still behind it.
class SecondChancePanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float PopInSeconds = 0.5f;
    static constexpr float VideoOfferSeconds = 5.0f;
    static constexpr float VideoShrinkSeconds = 0.25f;
    static constexpr float RetryDelaySeconds = 1.5f;
    static constexpr const char* AppearTrigger = "Appear";

    // Set on the template. Each button sits in a parent object that is shown, hidden and scaled.
    Platform::WeakRef<Platform::SceneObject> FirstReviveRoot;
    Platform::WeakRef<Platform::SceneObject> NextReviveRoot;
    Platform::WeakRef<UI::Components::RVButton> WatchRewardedAdsButton;
    Platform::WeakRef<Platform::UI::Image> WatchRewardedAdsFillImage;
    Platform::WeakRef<Platform::UI::Button> SpendLifeButton;
    Platform::WeakRef<Platform::UI::Text> CurrentExtraLifeText;
    Platform::WeakRef<Platform::UI::Button> SpendDiamondsButton;
    Platform::WeakRef<Platform::UI::Text> ReviveCostText;
    Platform::WeakRef<Platform::Animator> CrystalRevivePanel;
    Platform::WeakRef<Platform::UI::Text> CrystalReviveTimerText;
    Platform::WeakRef<Platform::UI::Button> RetryButton;
    Platform::WeakRef<Platform::UI::Button> RetryButtonBackground;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// The event countdown's text for a remaining time: whole hours (past 23 too), minutes, seconds.
    static std::string FormatCountdown(std::int64_t remainingMilliseconds);

    void SpendLife();
    void WatchVideo();
    void SpendDiamonds();
    void Retry();

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void ShowFirstRevive();
    void ShowNextRevive();
    void OfferVideo();
    void ShowRetryAtOnce();
    std::int64_t EventRemainingMilliseconds() const;
    std::int32_t CurrentCost() const;
    void Request(Game::ReviveMode mode);
    Platform::Routine CountDown();

    // Injected: the scene's services outlive every screen.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Inventory::InventoryManager* inventoryManager = nullptr;
    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    Game::Levels::LevelManager* levelManager = nullptr;
    Game::Utils::TimeManager* timeManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;

    Platform::Sequence watchRewardedAdsTimeoutSequence;
    Platform::Tween spendLifeTween;
    bool hasChosen = false;        // this opening's choice was taken and announced
    bool isWaitingForVideo = false;
    bool canRetry = false;
    Platform::Sequence retrySequence;
};

}  // namespace UI::Panels
