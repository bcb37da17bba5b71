#pragma once

#include "src/screens/level_end/SpinnerResultSegment.h"

#include "src/core/numbers/SuperNumber.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

#include <functional>
#include <vector>

namespace Platform
{
class Animator;
}

namespace Platform::UI
{
class Button;
class RectTransform;
class Text;
}  // namespace Platform::UI

namespace Game::Ads
{
class GameAdsManager;
}

namespace Game::Inventory
{
class InventoryManager;
}

namespace UI::Panels
{

class ICurrencyBurstEffect;
class IHasSpinnerWidget;

/// The end-of-level reward spinner: the level's coins and diamonds, and an arrow sweeping over a row of
/// multiplier segments. Skipping takes the reward as it is (a lost level's spinner pays nothing then);
/// a watched video multiplies it by the segment under the arrow at the press. Multiplied amounts are
/// whole coins and diamonds, cut down, both shown and paid. A refused or missing video gives the player
/// the sweep and the buttons back. Once hidden the widget tells its host.
///
/// Everything runs on real time, so the widget works whatever the game's time scale.
class SpinnerWidget final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// The multiplier of a stop between two segments.
    static constexpr float GapMultiplier = 2.0f;
    static constexpr int MaxCoinPictures = 30;
    static constexpr int MaxGemPictures = 15;

    // Animator states the template provides.
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";
    static constexpr const char* AddState = "MultiplierAddCoins";
    static constexpr const char* MultiplierShowState = "xMultiplierShow";
    static constexpr const char* MultiplierResetState = "Reset";

    // Set on the template.
    Platform::WeakRef<Platform::Animator> mainAnimator;
    Platform::WeakRef<Platform::Animator> addCoinsMultiplyAnimator;
    Platform::WeakRef<Platform::Animator> addGemsMultiplyAnimator;
    Platform::WeakRef<Platform::Animator> coinsMultiplierAnimator;
    Platform::WeakRef<Platform::Animator> gemsMultiplierAnimator;
    Platform::WeakRef<Platform::UI::Text> coinsMultiplier;    // "x3" beside the coins
    Platform::WeakRef<Platform::UI::Text> gemsMultiplier;
    Platform::WeakRef<Platform::UI::Text> coinsCountText;
    Platform::WeakRef<Platform::UI::Text> gemsCountText;
    Platform::WeakRef<Platform::UI::Text> coinsMultiplyText;  // "+240", the gain
    Platform::WeakRef<Platform::UI::Text> gemsMultiplyText;
    Platform::WeakRef<Platform::UI::Button> skipButton;
    Platform::WeakRef<Platform::UI::Button> multiplyButton;
    Platform::WeakRef<Platform::UI::RectTransform> spinnerArrow;  // its anchored x is its place on the row
    Platform::WeakRef<Platform::SceneObject> coinsIconTransform;
    Platform::WeakRef<Platform::SceneObject> gemsIconTransform;
    std::vector<SpinnerResultSegment> spinnerResultSegments;

    // Timing (real seconds) and motion.
    float spinnerAnimationSpeed = 1.0f;  // one sweep
    float delayToGetMoneyAfterMultiply = 0.5f;
    float spinnerArrowAnimScaleFactor = 1.6f;
    float spinnerArrowAnimScaleDuration = 0.3f;
    float spinnerMultiplierAnimScaleFactor = 1.4f;
    float spinnerMultiplierAnimScaleDuration = 1.0f;
    float hideAfterMultiplierDelay = 3.0f;
    float showInventoryAnimationAfterMultiplierDelay = 0.8f;
    float spinnerArrowMinPos = -250.0f;
    float spinnerArrowMaxPos = 250.0f;
    float hideTime = 1.1f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Once, when the host screen is created: remembers the host and the mode (a won or a lost level) and
    /// gives each segment its multiplier, the largest in the middle.
    void Create(IHasSpinnerWidget& host, bool isLevelComplete);
    /// Starts a showing with the level's coins and diamonds (diamonds capped by the configuration).
    void Show(Game::Utils::SuperNumber coins, int gems);

    void Skip();
    void Multiply();

    const Game::Utils::SuperNumber& CollectedCoins() const { return collectedCoins; }
    float CollectedGems() const { return collectedGems; }
    /// From a Show until the host has been told the widget hid.
    bool IsShowing() const { return phase != Phase::Hidden; }
    bool IsSweeping() const { return arrowSweep.IsActive(); }

    void OnDestroy() override;

private:
    enum class Phase
    {
        Hidden,
        Shown,        // sweeping, buttons usable
        Multiplying,  // waiting for the video
        Rewarding,    // paid or about to be
        Hiding,
    };

    void OnVideoFinished(bool isWatched);
    void MultiplyReward();
    float GetSpinnerValue();
    void GetMoney(float multiplier);
    void AnimateMultiply(Game::Utils::SuperNumber coins, float gems);
    void ShowCoinsAndGemsToInventoryAnimation(Game::Utils::SuperNumber coins, float gems);
    void Hide();

    void StartSweep();
    void StopArrow();
    void StopPulses();
    void SetButtonsInteractable(bool interactable) const;
    void BindButtons();
    void UnbindButtons() const;
    void ShowAmounts() const;
    void SetMultiplierTextsShown(bool shown) const;
    /// A call after `seconds` of real time that dies with the widget.
    void After(float seconds, std::function<void()> call);

    IHasSpinnerWidget* hasSpinnerWidget = nullptr;  // the host screen, which holds this widget in its tree
    bool isLevelCompletePanel = false;
    Game::Utils::SuperNumber collectedCoins;
    float collectedGems = 0.0f;
    Platform::WeakRef<Platform::UI::Text> currentSelectedMultiplier;
    Phase phase = Phase::Hidden;
    Platform::Tween arrowSweep;
    Platform::Tween arrowPulse;
    Platform::Tween labelPulse;

    // Injected: the scene's services outlive every screen. Optional: the reward bursts of the play field.
    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    Game::Inventory::InventoryManager* inventoryManager = nullptr;
    ICurrencyBurstEffect* burstEffectManager = nullptr;
};

}  // namespace UI::Panels
