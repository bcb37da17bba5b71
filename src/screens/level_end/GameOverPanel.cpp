/*
 * Runs the game-over screen. OnOpening reads the run's coins and picks one of two layouts: the
 * reward spinner, or bonus coins for a rewarded video. In the bonus layout the continue button
 * appears after a delay; with the spinner showing, the way out is AfterSpinnerWidget, which uses
 * the same route to the menu as the continue button. The run's coins and gems come from the level
 * manager, which OnClosing refreshes.
 */
#include "src/screens/level_end/GameOverPanel.h"

#include "src/screens/level_end/ContinueGameOverButton.h"
#include "src/screens/level_end/PublisherLookup.h"
#include "src/screens/level_end/ScoreRecordView.h"
#include "src/screens/level_end/SpinnerWidget.h"
#include "src/screens/level_end/WholeUnits.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"
#include "src/screens/components/RVButton.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/Constants.h"
#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/data/InventoryType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/IDravikController.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"

#include "platform/core/Transform.h"
#include "platform/os/Culture.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>
#include <utility>

namespace UI::Panels
{
namespace
{

using Game::Utils::SuperNumber;

const Game::Config::MultiplySpinnerConfig& SpinnerConfig()
{
    return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::MultiplySpinnerConfig>();
}

}  // namespace

void GameOverPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(levelManager)
        .Inject(inventoryManager)
        .Inject(configManager)
        .Inject(audioManager)
        .Inject(gameAdsManager)
        .Inject(signalHub)
        .Inject(gameStateManager)
        .Inject(uiFrame)
        .InjectOptional(themeManager)
        .InjectOptional(dravikController);
}

// OpenWithSpinner relies on this check: it uses the widget pointer without testing it again.
bool GameOverPanel::IsSpinnerEnabled() const { return SpinnerConfig().Enabled && spinnerWidget.Get() != nullptr; }

// An unset or expired reference is skipped, so the callers need no checks of their own.
void GameOverPanel::SetShown(const Platform::WeakRef<Platform::SceneObject>& object, bool shown) const
{
    if (Platform::SceneObject* target = object.Get())
        target->SetActive(shown);
}

void GameOverPanel::SetTapToContinueShown(bool shown) const
{
    if (Platform::UI::Text* text = tapToContinue.Get())
        text->GetSceneObject().SetActive(shown);
}

void GameOverPanel::OnCreated()
{
    if (UI::Components::RVButton* claim = BonusCoinsClaimButton.Get())
        if (Platform::UI::Button* button = claim->Button())
            button->OnClick().AddListener([this] { ClaimBonusCoins(); }, this);
    if (ScoreRecordView* record = scoreRecordView.Get())
        record->Init();
    if (SpinnerConfig().Enabled)
        if (SpinnerWidget* spinner = spinnerWidget.Get())
            spinner->Create(*this, false);
    prompt.Bind(*signalHub, themeManager, tapToContinue.Get(), tapToContinueTranslator.Get());
}

void GameOverPanel::OnOpening()
{
    // Reset on every opening, because the same screen object can be opened again after it has led
    // to the menu.
    hasLeft = false;
    // The cash tournament shows its own results instead; the frame closes this screen once it has opened.
    if (dravikController != nullptr && dravikController->IsActive())
        uiFrame->Close<GameOverPanel>();
    const SuperNumber coins = levelManager->GetAllCollectedCoinsBeforeDie();
    if (IsSpinnerEnabled())
        OpenWithSpinner(coins);
    else
        OpenWithBonusOffer(coins);
}

void GameOverPanel::OpenWithSpinner(const SuperNumber& coins)
{
    const Game::Config::MultiplySpinnerConfig& config = SpinnerConfig();
    const std::int32_t gems = levelManager->GetCollectedGemsBeforeDie();
    SpinnerWidget* spinner = spinnerWidget.Get();
    SetShown(BonusCoinsArea, false);
    // Too few gems for a spin: the spinner is hidden and the way out shows at once, without the
    // delay of the bonus layout. With a threshold of 5, a run with 4 gems ends here and one with 5
    // gets the spinner.
    if (gems < config.BonusDiamondsAfter)
    {
        SetShown(fadeObject, false);
        SetShown(continueButton, true);
        SetTapToContinueShown(true);
        spinner->GetSceneObject().SetActive(false);
        return;
    }
    // While the spinner is up, the button and the prompt stay hidden, so the player cannot leave
    // past it.
    SetShown(continueButton, false);
    SetTapToContinueShown(false);
    SetShown(fadeObject, true);
    spinner->GetSceneObject().SetActive(true);
    // A divider of 0 (or nonsense) from the remote text would offer an infinite amount.
    const float divider = config.BonusCoinsDivider;
    const bool isUsable = std::isfinite(divider) && divider > 0.0f;
    // With 7 coins, a multiplier of 3 and a divider of 2 this gives 10.5, and the spinner is
    // offered 10. An unusable divider counts as 1, which gives 21.
    const SuperNumber offered = coins * configManager->Configs().BONUS_COINS_MULTIPLIER / (isUsable ? divider : 1.0f);
    spinner->Show(WholeUnits::Floor(offered), gems);
}

void GameOverPanel::OpenWithBonusOffer(const SuperNumber& coins)
{
    if (SpinnerWidget* spinner = spinnerWidget.Get())
        spinner->GetSceneObject().SetActive(false);
    SetShown(fadeObject, false);
    SetShown(continueButton, false);
    // The continue button was hidden just above and comes back through this routine.
    StartRoutine(ShowContinueLater());
    punchSequence.Kill();
    if (coins >= static_cast<double>(configManager->Configs().BONUS_COINS_AFTER))
    {
        // The amount comes from BonusCoins(), which the payout also uses, so both follow the same
        // formula and rounding. The text is written only when it differs.
        if (Platform::UI::Text* amount = BonusCoinsAmountText.Get())
            if (std::string shown = BonusCoins().ToLine("0.?", Platform::Culture::Current().DecimalSeparator()); amount->GetText() != shown)
                amount->SetText(std::move(shown));
        const bool isOffered = PublisherLookup::IsRewardedVideoAvailable();
        // Must come before Shake, which gives up when the button's parent is not active in the
        // hierarchy.
        SetShown(BonusCoinsArea, isOffered);
        if (isOffered)
            Shake();
    }
    else
    {
        SetShown(BonusCoinsArea, false);
    }
    ColourTapToContinue();
    // Runs last, once the amount and the visibility of the parts are settled, so the layout is
    // fitted to what is really shown.
    if (UI::Components::ContentSizeFitterRefresher* refresher = ContentSizeFitterRefresher.Get())
        refresher->RefreshContentFitters();
}

Platform::Routine GameOverPanel::ShowContinueLater()
{
    // Hosted on this screen: closing it ends the wait. Real time, as the way out must come whatever
    // the game's time scale.
    co_await Platform::WaitRealSeconds(ContinueDelaySeconds);
    SetShown(continueButton, true);
}

void GameOverPanel::Shake()
{
    punchSequence.Kill();
    Platform::UI::RectTransform* target = BonusCoinsButton.Get();
    if (target == nullptr)
        return;
    Platform::Transform& transform = target->GetTransform();
    // A punch killed midway can leave the button tilted; without this reset the next one would
    // start from that angle.
    transform.SetLocalEulerAngles(Platform::Vector3::Zero());
    const Platform::Transform* parent = transform.GetParent();
    const UI::Components::RVButton* claim = BonusCoinsClaimButton.Get();
    const Platform::UI::Button* button = claim != nullptr ? claim->Button() : nullptr;
    // A button that is hidden or cannot be pressed does not shake.
    if (parent == nullptr || !parent->GetSceneObject().IsActiveInHierarchy() || button == nullptr || !button->IsInteractable())
        return;
    // With the default values one round takes 3 seconds, 1 of shaking and 2 of rest, and it
    // repeats until punchSequence is killed.
    punchSequence = Platform::Sequence::Create()
                        .Append(Platform::TransformTweens::PunchRotation(transform, punchRotation, punchDuration, punchVibrato, 0.0f))
                        .AppendInterval(punchInterval)
                        .SetLoops(-1);
}

// Rounds down after multiplying: 15 coins at a multiplier of 1.5 make 22.5, so the bonus is 22.
SuperNumber GameOverPanel::BonusCoins() const
{
    return WholeUnits::Floor(levelManager->GetAllCollectedCoinsBeforeDie() * configManager->Configs().BONUS_COINS_MULTIPLIER);
}

void GameOverPanel::ClaimBonusCoins()
{
    // Hidden before the video is requested, so the offer cannot be tapped again while the video is
    // on its way. It stays hidden even if the video is not watched to the end.
    SetShown(BonusCoinsArea, false);
    punchSequence.Kill();
    // The video may end after this screen has gone.
    Platform::WeakRef<GameOverPanel> self(this);
    gameAdsManager->TryShowRewardedVideo(
        [self](bool isWatched) {
            GameOverPanel* panel = self.Get();
            // Pays nothing when the screen has gone or the video was not watched.
            if (panel == nullptr || !isWatched)
                return;
            panel->inventoryManager->Add(Game::Data::InventoryType::Coin, panel->BonusCoins(), Game::Inventory::ItemPlacement::bonus_after_die);
            panel->audioManager->PlaySound(Game::Config::Constants::Audio::POWER_UP_ACTIVATE_COIN, 1.0f, false);
        },
        Game::Config::Constants::Placements::BONUS_COINS);
}

void GameOverPanel::AfterSpinnerWidget()
{
    if (hasLeft)
        return;
    // Set before the call, so a repeated report from the spinner cannot ask for a second
    // interstitial or change the state twice.
    hasLeft = true;
    ContinueGameOverButton::LeaveToMenu(*gameAdsManager, *gameStateManager);
}

// Uses the same colour rule as the prompt. Without a text, a theme service or a current theme the
// colour stays as it is.
void GameOverPanel::ColourTapToContinue() const
{
    Platform::UI::Text* text = tapToContinue.Get();
    if (text == nullptr || themeManager == nullptr)
        return;
    if (const Game::ThemeInfo* theme = themeManager->Theme())
        text->SetColor(StartPrompt::ColorFor(*theme));
}

void GameOverPanel::OnClosing()
{
    // The shake loops without end, so it has to be stopped by hand when the screen closes.
    punchSequence.Kill();
    levelManager->RefreshAfterPlayerDie();
}

void GameOverPanel::OnDestroyed()
{
    // Covers a screen that is destroyed without having been closed first.
    punchSequence.Kill();
    prompt.Release();
}

}  // namespace UI::Panels
