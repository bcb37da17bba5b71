#pragma once

#include "src/screens/hud/panels/StartPrompt.h"
#include "src/screens/level_end/IHasSpinnerWidget.h"

#include "src/core/numbers/SuperNumber.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"

namespace Platform::UI
{
class LocalizedText;
class RectTransform;
class Text;
}  // namespace Platform::UI

namespace Kestrane::AudioFramework
{
class AudioManager;
}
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
namespace Game::Config
{
class ConfigManager;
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
class IDravikController;
}
namespace UI::Components
{
class ContentSizeFitterRefresher;
class RVButton;
}  // namespace UI::Components

namespace UI::Panels
{

class ScoreRecordView;
class SpinnerWidget;

/// The screen after a lost run: the record line, bonus coins for a rewarded video once the run
/// collected enough (or the reward spinner, when that is switched on and the run earned enough bonus
/// diamonds), and the way back to the menu. Closing it clears the run's coin and diamond counts.
class GameOverPanel final : public Kestrane::UIFramework::UIScreen<>,
                            public IHasSpinnerWidget,
                            public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float ContinueDelaySeconds = 2.0f;  // real time

    // Set on the template.
    Platform::WeakRef<Platform::SceneObject> BonusCoinsArea;
    Platform::WeakRef<UI::Components::RVButton> BonusCoinsClaimButton;
    Platform::WeakRef<Platform::UI::Text> BonusCoinsAmountText;
    Platform::WeakRef<UI::Components::ContentSizeFitterRefresher> ContentSizeFitterRefresher;
    Platform::WeakRef<Platform::UI::RectTransform> BonusCoinsButton;  // the part that shakes
    Platform::WeakRef<UI::Panels::ScoreRecordView> scoreRecordView;
    Platform::Vector3 punchRotation{0.0f, 0.0f, 9.0f};  // degrees
    float punchDuration = 1.0f;
    int punchVibrato = 7;
    float punchInterval = 2.0f;
    Platform::WeakRef<Platform::SceneObject> continueButton;
    Platform::WeakRef<Platform::SceneObject> fadeObject;
    Platform::WeakRef<Platform::UI::Text> tapToContinue;
    Platform::WeakRef<Platform::UI::LocalizedText> tapToContinueTranslator;
    Platform::WeakRef<UI::Panels::SpinnerWidget> spinnerWidget;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void AfterSpinnerWidget() override;

    /// The bonus for a video: the run's coins times the tuning's multiplier, in whole coins.
    Game::Utils::SuperNumber BonusCoins() const;
    void ClaimBonusCoins();

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    void OpenWithSpinner(const Game::Utils::SuperNumber& coins);
    void OpenWithBonusOffer(const Game::Utils::SuperNumber& coins);
    void Shake();
    void ColourTapToContinue() const;
    void SetShown(const Platform::WeakRef<Platform::SceneObject>& object, bool shown) const;
    void SetTapToContinueShown(bool shown) const;
    bool IsSpinnerEnabled() const;
    Platform::Routine ShowContinueLater();

    // Injected: the scene's services outlive every screen.
    Game::Levels::LevelManager* levelManager = nullptr;
    Game::Inventory::InventoryManager* inventoryManager = nullptr;
    Game::Config::ConfigManager* configManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    // Optional: the theme and the cash tournament live above the screens. Without a theme the prompt
    // keeps its colour; without the cash tournament it is never active.
    Game::ICurrentTheme* themeManager = nullptr;
    Game::Meta::IDravikController* dravikController = nullptr;

    Platform::Sequence punchSequence;
    bool hasLeft = false;  // this opening has led back to the menu
    StartPrompt prompt;  // last, so its listeners go first
};

}  // namespace UI::Panels
