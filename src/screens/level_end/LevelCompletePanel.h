#pragma once

#include "src/screens/hud/panels/StartPrompt.h"
#include "src/screens/level_end/IHasSpinnerWidget.h"
#include "src/screens/level_end/LevelCompletePanelProperties.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace Platform::UI
{
class Button;
class LocalizedText;
class RectTransform;
class Text;
}  // namespace Platform::UI

namespace Kestrane::UIFramework
{
class UIFrame;
}

namespace Game
{
class ICurrentTheme;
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
class ConfigManager;
class RemoteConfigsManager;
}  // namespace Game::Config
namespace Game::CrossPromo
{
class ICrossPromoOpener;
}
namespace Game::GameStates
{
class GameStateManager;
}
namespace Game::Inventory
{
class InventoryManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Meta
{
class ITournamentButton;
}
namespace Game::Stats
{
class StatManager;
}
namespace UI::Components
{
class LevelProgressView;
}
namespace UI::Popups
{
class IRewardBurstEffect;
}

namespace UI::Panels
{

class CoinMultiplierSpin;
class MissileLevelComplete;
class RepairButton;
class SpinnerWidget;
class UpgradePanelController;

/// The screen after a won level. It pays once more for the level's coins (through the reward spinner
/// when that is switched on, else through a multiplier that turns by itself), shows the win-streak
/// missiles, offers a cannon repair for a video and then hands over to the next level on a tap
/// anywhere. Only the first tap that hands over counts.
///
/// Its waits and tweens run on game time; the multiplier's reel calls back on real time.
class LevelCompletePanel final : public Kestrane::UIFramework::UIScreen<LevelCompletePanelProperties>,
                                 public IHasSpinnerWidget,
                                 public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float HiddenMultiplierLeftX = -1000.0f;
    static constexpr float HiddenMultiplierRightX = 1000.0f;
    static constexpr float HandOverAfterInterstitialSeconds = 0.15f;
    static constexpr Platform::Color ProgressFlashColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float ProgressPunch = 0.2f;

    // Durations set on the template, in game seconds.
    float _coinsMultiplierWaitTime = 0.4f;
    float repairButtonWaitTime = 0.5f;
    float _missileWaitTime = 2.0f;
    float _progressAnimationDuration = 0.5f;
    float _coinsMultiplierAnimationDuration = 0.35f;
    Platform::Vector3 _textAnimationScale{1.05f, 1.05f, 1.05f};

    // Set on the template.
    Platform::WeakRef<UI::Components::LevelProgressView> _levelProgressView;
    Platform::WeakRef<UI::Panels::RepairButton> repairButton;
    Platform::WeakRef<Platform::UI::Text> tapToContinue;
    Platform::WeakRef<Platform::UI::LocalizedText> tapToContinueTranslator;
    Platform::WeakRef<UI::Panels::SpinnerWidget> spinnerWidget;
    Platform::WeakRef<Platform::SceneObject> fadeObject;
    Platform::WeakRef<Platform::SceneObject> coinMultiplyOld;
    Platform::WeakRef<Platform::UI::Button> BackgroundButton;
    Platform::WeakRef<Platform::SceneObject> CoinMultiplierArea;
    Platform::WeakRef<Platform::UI::RectTransform> CoinMultiplierTransform;
    Platform::WeakRef<Platform::SceneObject> MissileLevelArea;
    Platform::WeakRef<Platform::UI::RectTransform> ProgressArea;
    Platform::WeakRef<Platform::UI::Text> CoinAmountText;
    Platform::WeakRef<Platform::UI::Text> ProgressText;
    Platform::WeakRef<UI::Panels::CoinMultiplierSpin> CoinMultiplierSpin;
    Platform::WeakRef<UI::Panels::MissileLevelComplete> MissileLevelComplete;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void AfterSpinnerWidget() override;

    /// Taps on the background hand over to the next level.
    bool CanSkip() const { return canSkip; }
    /// The built-in multiplier's draw of this opening, 1 to 3.
    int SelectedMultiplier() const { return selectedMultiplier; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void ShowCoinMultiplier();
    void StartMultiplier(std::int32_t coins);
    void ShowMissiles();
    void CloseMissiles();
    void SetCanSkip();
    void OfferRepair();
    void ShowRepairButton();
    void OnBackgroundClicked();
    void HandOver();
    void AnimateProgressText();
    void StopProgressText();
    void ColourTapToContinue() const;
    void SetShown(const Platform::WeakRef<Platform::SceneObject>& object, bool shown) const;
    void SlideMultiplier(float x, Platform::TweenCallback onComplete);
    bool IsSpinnerEnabled() const;
    std::int32_t CollectedCoins() const;

    Platform::Routine After(float gameSeconds, void (LevelCompletePanel::*step)());
    Platform::Routine HandOverLater();

    // Injected: the scene's services outlive every screen.
    Game::Levels::LevelManager* levelManager = nullptr;
    Game::Inventory::InventoryManager* inventoryManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    Game::Config::ConfigManager* configManager = nullptr;
    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    Game::Cannon::CannonManager* cannonManager = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Game::Stats::StatManager* statManager = nullptr;
    Game::Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    UpgradePanelController* upgradePanelController = nullptr;
    // Optional: these live above the screens. Without a burst the coins arrive without the flight;
    // without a theme the prompt keeps its colour; without tournaments or the cross-promotion nothing
    // of theirs shows.
    UI::Popups::IRewardBurstEffect* burstEffectManager = nullptr;
    Game::ICurrentTheme* themeManager = nullptr;
    Game::Meta::ITournamentButton* tournamentsManager = nullptr;
    Game::CrossPromo::ICrossPromoOpener* crossPromoManager = nullptr;

    int selectedMultiplier = 1;
    bool canSkip = false;
    Platform::Random random;
    Platform::Sequence textScaleSequence;
    Platform::Sequence progressPunch;
    Platform::Tween multiplierSlide;
    StartPrompt prompt;  // last, so its listeners go first
};

}  // namespace UI::Panels
