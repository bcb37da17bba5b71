/*
 * Runs the won-level screen as a chain of steps. OnOpening takes one of two ways: the spinner
 * widget, which comes back through AfterSpinnerWidget, or the built-in multiplier, which slides
 * in, turns, pays and slides out. Both meet in ShowMissiles, and the chain ends in SetCanSkip,
 * which unlocks the background tap and brings up the repair offer or the prompt. The tap goes
 * through an interstitial, where one can be shown, to HandOver, which changes the game state.
 * Steps follow one another through routines, tweens and callbacks, so a callback that is dropped
 * stops the chain.
 */
#include "src/screens/level_end/LevelCompletePanel.h"

#include "src/screens/level_end/CoinMultiplierSpin.h"
#include "src/screens/level_end/MissileLevelComplete.h"
#include "src/screens/level_end/PublisherLookup.h"
#include "src/screens/level_end/RepairButton.h"
#include "src/screens/level_end/SpinnerWidget.h"

#include "src/screens/components/LevelProgressView.h"
#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/popups/IRewardBurstEffect.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/ITournamentButton.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"

#include "platform/core/Transform.h"
#include "platform/os/Culture.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <string>
#include <utility>

namespace UI::Panels
{
namespace
{

const Game::Config::MultiplySpinnerConfig& SpinnerConfig()
{
    return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::MultiplySpinnerConfig>();
}

}  // namespace

void LevelCompletePanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The optional services may stay null. The methods here test them before each call, and
    // OnCreated hands themeManager to the prompt as it is. The others are used without a test.
    fields.Inject(levelManager)
        .Inject(inventoryManager)
        .Inject(signalHub)
        .Inject(gameStateManager)
        .Inject(configManager)
        .Inject(gameAdsManager)
        .Inject(cannonManager)
        .Inject(uiFrame)
        .Inject(statManager)
        .Inject(remoteConfigsManager)
        .Inject(upgradePanelController)
        .InjectOptional(burstEffectManager)
        .InjectOptional(themeManager)
        .InjectOptional(tournamentsManager)
        .InjectOptional(crossPromoManager);
}

// The widget test has to stay part of this: OnOpening uses the spinner pointer without a further
// check when the answer is true.
bool LevelCompletePanel::IsSpinnerEnabled() const { return SpinnerConfig().Enabled && spinnerWidget.Get() != nullptr; }

std::int32_t LevelCompletePanel::CollectedCoins() const
{
    // No level model counts as no coins, which makes ShowCoinMultiplier pass over the payout.
    const Game::Levels::LevelModel* model = levelManager->GetLevelModel();
    return model != nullptr ? model->CollectedCoins : 0;
}

void LevelCompletePanel::SetShown(const Platform::WeakRef<Platform::SceneObject>& object, bool shown) const
{
    if (Platform::SceneObject* target = object.Get())
        target->SetActive(shown);
}

void LevelCompletePanel::OnCreated()
{
    // Seeded here and not in OnOpening, so a second opening draws on from where the first one
    // stopped instead of repeating its multiplier.
    random.Reseed(GetInstanceId());
    prompt.Bind(*signalHub, themeManager, tapToContinue.Get(), tapToContinueTranslator.Get());
    if (Platform::UI::Button* background = BackgroundButton.Get())
        background->OnClick().AddListener([this] { OnBackgroundClicked(); }, this);
    if (RepairButton* repair = repairButton.Get())
        repair->GetSceneObject().SetActive(false);
    if (Platform::UI::Text* text = tapToContinue.Get())
        text->GetSceneObject().SetActive(false);
    // The panel goes in as the host, whose AfterSpinnerWidget carries the screen on.
    if (SpinnerConfig().Enabled)
        if (SpinnerWidget* spinner = spinnerWidget.Get())
            spinner->Create(*this, true);
}

void LevelCompletePanel::OnOpening()
{
    // The previous opening may have ended with the flag set, and a tap before the payout would
    // then leave the screen.
    canSkip = false;
    SpinnerWidget* spinner = spinnerWidget.Get();
    if (IsSpinnerEnabled())
    {
        // The background takes no taps while the spinner is up. AfterSpinnerWidget switches it on
        // again.
        if (Platform::UI::Button* background = BackgroundButton.Get())
            background->GetSceneObject().SetActive(false);
        SetShown(coinMultiplyOld, false);
        SetShown(fadeObject, true);
        spinner->GetSceneObject().SetActive(true);
        // This branch adds no coins itself: the level's coins and the diamond count are handed to
        // the spinner.
        spinner->Show(Game::Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(CollectedCoins())),
                      SpinnerConfig().LevelCompleteDiamondsCount);
    }
    else
    {
        if (spinner != nullptr)
            spinner->GetSceneObject().SetActive(false);
        SetShown(fadeObject, false);
        SetShown(coinMultiplyOld, true);
        if (UI::Panels::MissileLevelComplete* missiles = MissileLevelComplete.Get())
            missiles->Init();
        // The slide out leaves the row at x 1000, so each opening puts it back to -1000 for the
        // next slide to come in from the left. Only x changes; the height set by the template is
        // kept.
        if (Platform::UI::RectTransform* area = CoinMultiplierTransform.Get())
            area->SetAnchoredPosition({HiddenMultiplierLeftX, area->GetAnchoredPosition().y});
        StartRoutine(After(_coinsMultiplierWaitTime, &LevelCompletePanel::ShowCoinMultiplier));
        ColourTapToContinue();
    }
    // Runs beside either branch, so the progress card moves while the payout is still going on.
    StartRoutine(After(_progressAnimationDuration, &LevelCompletePanel::AnimateProgressText));
    if (UI::Components::LevelProgressView* progress = _levelProgressView.Get())
        progress->Refresh();
}

// One wait serves all the timed steps. Both arguments are plain values copied into the coroutine's
// frame, so nothing of the caller's has to stay alive during the wait.
Platform::Routine LevelCompletePanel::After(float gameSeconds, void (LevelCompletePanel::*step)())
{
    // Hosted on this screen: closing it ends the wait, so the step never runs on a closed screen.
    co_await Platform::WaitSeconds(gameSeconds);
    (this->*step)();
}

void LevelCompletePanel::SlideMultiplier(float x, Platform::TweenCallback onComplete)
{
    // One slide at a time: two running tweens would both write the same x.
    multiplierSlide.Kill();
    Platform::UI::RectTransform* area = CoinMultiplierTransform.Get();
    if (area == nullptr)
    {
        // The callback carries the next step, so it must run even when there is nothing to move.
        onComplete();
        return;
    }
    multiplierSlide = Platform::UI::UiTweens::AnchorPosX(*area, x, _coinsMultiplierAnimationDuration).OnComplete(std::move(onComplete));
}

void LevelCompletePanel::ShowCoinMultiplier()
{
    const std::int32_t coins = CollectedCoins();
    const Game::Levels::LevelModel* model = levelManager->GetLevelModel();
    // A boss level, or one without coins, has no multiplier. The slide is still asked for with the
    // area hidden, and its end goes straight to the missiles.
    const bool applies = coins > 0 && model != nullptr && !model->IsBossLevel();
    SetShown(CoinMultiplierArea, applies);
    SlideMultiplier(0.0f, [this, applies, coins] {
        if (applies)
            StartMultiplier(coins);
        else
            ShowMissiles();
    });
}

void LevelCompletePanel::StartMultiplier(std::int32_t coins)
{
    if (Platform::UI::Text* amount = CoinAmountText.Get())
        if (std::string shown = Platform::Culture::Current().FormatInteger(coins, "0"); amount->GetText() != shown)
            amount->SetText(std::move(shown));
    // The upper bound is left out of the draw, so the result is 1, 2 or 3.
    selectedMultiplier = random.IntBetween(1, 4);
    // The new amount may have changed the row's widths, so the layout is settled now, before the
    // reel starts.
    if (Platform::UI::RectTransform* area = CoinMultiplierTransform.Get())
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*area);
    // Widened before the multiplication: 1,000,000,000 coins times 3 is 3,000,000,000, which no
    // longer fits in 32 bits. An ordinary 250 coins times 3 gives 750.
    const std::int64_t reward = static_cast<std::int64_t>(coins) * selectedMultiplier;
    UI::Panels::CoinMultiplierSpin* spin = CoinMultiplierSpin.Get();
    if (spin == nullptr)
    {
        // Without a reel there is nothing to wait for, so the reward is paid at once and the row
        // leaves.
        inventoryManager->Add(Game::Data::InventoryType::Coin, Game::Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(reward)),
                              Game::Inventory::ItemPlacement::bonus_after_level);
        SlideMultiplier(HiddenMultiplierRightX, [this] { ShowMissiles(); });
        return;
    }
    // The reel calls back on real time: it may finish after this screen has gone.
    Platform::WeakRef<LevelCompletePanel> self(this);
    Platform::WeakRef<UI::Panels::CoinMultiplierSpin> spinRef(spin);
    spin->StartSpin(
        selectedMultiplier,
        [self, spinRef, reward] {
            LevelCompletePanel* panel = self.Get();
            const UI::Panels::CoinMultiplierSpin* reel = spinRef.Get();
            // This callback is for show only. The picture count is clamped to 32 bits here, while
            // the payment below uses the full reward. The reel is held weakly as well, because its
            // position is read only when the callback runs.
            if (panel != nullptr && reel != nullptr && panel->burstEffectManager != nullptr)
                panel->burstEffectManager->DoBurstEffect(reel->GetTransform().GetPosition(), Platform::Mathf::SaturateToInt32(reward),
                                                         Game::Data::InventoryType::Coin);
        },
        [self, reward] {
            LevelCompletePanel* panel = self.Get();
            if (panel == nullptr)
                return;
            // Paid whether or not a burst was shown. Only the panel object has to exist still; a
            // closed screen is paid too.
            panel->inventoryManager->Add(Game::Data::InventoryType::Coin,
                                         Game::Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(reward)),
                                         Game::Inventory::ItemPlacement::bonus_after_level);
            // The bare pointer is enough here, since OnDestroyed kills the slide that would call
            // back with it.
            panel->SlideMultiplier(HiddenMultiplierRightX, [panel] { panel->ShowMissiles(); });
        });
}

void LevelCompletePanel::ShowMissiles()
{
    // The multiplier and the missiles share one slot on the screen, so the first goes before the
    // second comes.
    SetShown(CoinMultiplierArea, false);
    const std::int32_t level = levelManager->GetCurrentLevelNum();
    const std::int32_t unlockLevel = configManager->Configs().MISSILE_UNLOCK_LEVEL;
    SetShown(MissileLevelArea, level > unlockLevel);
    // Clamped and not cut, so that a huge stored value cannot wrap round to a negative one and
    // pass for a short streak.
    const int streak = Platform::Mathf::SaturateToInt32(statManager->GetStat(Game::Data::StatType::WinStreakMissile));
    UI::Panels::MissileLevelComplete* missiles = MissileLevelComplete.Get();
    // Three cases skip the display: missiles not yet unlocked, a streak already past the full one,
    // or no view on the template. With an unlock level of 5, level 5 skips and level 6 can show
    // them. A streak equal to FullStreak is still shown, so the last icon gets its turn.
    canSkip = level <= unlockLevel || streak > MissileLevelComplete::FullStreak || missiles == nullptr;
    if (canSkip)
    {
        SetCanSkip();
        return;
    }
    missiles->Open();
    StartRoutine(After(_missileWaitTime, &LevelCompletePanel::CloseMissiles));
}

void LevelCompletePanel::CloseMissiles()
{
    // The tap is unlocked only once the missiles report that they have closed. The panel may be
    // destroyed by then, hence the weak reference.
    Platform::WeakRef<LevelCompletePanel> self(this);
    if (UI::Panels::MissileLevelComplete* missiles = MissileLevelComplete.Get())
        missiles->Close([self] {
            if (LevelCompletePanel* panel = self.Get())
                panel->SetCanSkip();
        });
}

void LevelCompletePanel::SetCanSkip()
{
    if (crossPromoManager != nullptr)
        crossPromoManager->TryOpenCrossPromo();
    // Set before the callback below, so code that runs from it already finds CanSkip() true.
    canSkip = true;
    OfferRepair();
    // Calling an empty std::function throws, so both the properties and the function are tested.
    if (Properties != nullptr && Properties->CanSkip)
        Properties->CanSkip();
}

void LevelCompletePanel::OfferRepair()
{
    // The repair is offered only when healing is on, a main cannon with a model exists, that model
    // is damaged and the template has the button. Otherwise the prompt appears at once. A tap on
    // the background works in both cases, because canSkip is already true.
    const Game::Config::CannonHealthConfig& health = remoteConfigsManager->CannonHealthConfig();
    const Game::Cannon::CannonController* cannon = cannonManager->GetMainCannon();
    const Game::Cannon::CannonModel* model = cannon != nullptr ? cannon->GetCannonModel() : nullptr;
    if (health.HealActive() && model != nullptr && model->IsDamaged() && repairButton.Get() != nullptr)
    {
        StartRoutine(After(repairButtonWaitTime, &LevelCompletePanel::ShowRepairButton));
        return;
    }
    if (RepairButton* repair = repairButton.Get())
        repair->GetSceneObject().SetActive(false);
    if (Platform::UI::Text* text = tapToContinue.Get())
        text->GetSceneObject().SetActive(true);
}

void LevelCompletePanel::ShowRepairButton()
{
    RepairButton* repair = repairButton.Get();
    if (repair == nullptr)
        return;
    repair->GetSceneObject().SetActive(true);
    // The button outlives one opening, so the listener of an earlier one is removed first. Without
    // this each opening would add another.
    repair->OnRepaired.RemoveListeners(this);
    repair->OnRepaired.AddListener(
        [this] {
            // The prompt was held back while the repair was on offer; it follows once the cannon
            // is repaired.
            if (Platform::UI::Text* text = tapToContinue.Get())
                text->GetSceneObject().SetActive(true);
        },
        this);
}

void LevelCompletePanel::OnBackgroundClicked()
{
    if (!canSkip)
        return;
    // One hand-over per opening: a second tap while the interstitial or the short wait runs must not
    // change the state, nor prompt the swipe, again.
    canSkip = false;
    if (!PublisherLookup::CanShowInterstitial())
    {
        HandOver();
        return;
    }
    // Taken down before the interstitial is asked for, so the two are not on screen together.
    PublisherLookup::HideCrossPromotion();
    Platform::WeakRef<LevelCompletePanel> self(this);
    gameAdsManager->TryShowInterstitialVideo([self] {
        LevelCompletePanel* panel = self.Get();
        if (panel == nullptr)
            return;
        // Ends the waits still pending, such as the one for the repair button, before the last one
        // is started. The other order would stop the hand-over too.
        panel->StopAllRoutines();
        // Closed meanwhile: no routine can wait on it, and the level must still be handed over.
        if (!panel->GetSceneObject().IsActiveInHierarchy())
            panel->HandOver();
        else
            panel->StartRoutine(panel->HandOverLater());
    });
}

Platform::Routine LevelCompletePanel::HandOverLater()
{
    co_await Platform::WaitSeconds(HandOverAfterInterstitialSeconds);
    HandOver();
}

void LevelCompletePanel::HandOver()
{
    // The state change comes first, and the swipe prompt is sent out after it.
    gameStateManager->ChangeGameState(Game::GameStates::GameState::Waiting);
    signalHub->Get<Game::Signals::ShowSwipeToStart>().Dispatch();
}

void LevelCompletePanel::AfterSpinnerWidget()
{
    SetShown(fadeObject, false);
    canSkip = false;
    // OnOpening prepares the missiles only on its other branch, so on this one it has to happen
    // here, before ShowMissiles opens them.
    if (UI::Panels::MissileLevelComplete* missiles = MissileLevelComplete.Get())
        missiles->Init();
    if (Platform::UI::Button* background = BackgroundButton.Get())
        background->GetSceneObject().SetActive(true);
    ColourTapToContinue();
    ShowMissiles();
    upgradePanelController->Open();
    // The navigation bar is not part of this game yet.
    const std::int32_t level = levelManager->GetCurrentLevelNum();
    const Game::Config::Configs& tuning = configManager->Configs();
    // The saved level is already one past the level won: with an unlock level of 5, the chest
    // button first opens after level 5 is won, when the saved level is 6.
    if (level > tuning.FREECHEST_UNLOCK_LEVEL)
        uiFrame->Open<ChestButtonPanel>();
    if (level > tuning.MISSILE_UNLOCK_LEVEL)
        uiFrame->Open<MissileButtonPanel>();
    if (crossPromoManager != nullptr)
        crossPromoManager->TryOpenCrossPromo();
    uiFrame->Open<HudButtonsPanel>();
    if (tournamentsManager != nullptr)
        tournamentsManager->ActivateTournamentButtonPanel();
}

void LevelCompletePanel::AnimateProgressText()
{
    Platform::UI::Text* text = ProgressText.Get();
    if (text == nullptr)
        return;
    // Starts from white and scale 1; a leftover sequence would go on writing the same colour and
    // scale.
    StopProgressText();
    const float step = _progressAnimationDuration;
    Platform::Transform& transform = text->GetTransform();
    // A join runs beside the append before it. With the default step of 0.5 the text turns red and
    // grows to 1.05 in the first half second, returns in the next, and repeats each second until
    // StopProgressText.
    textScaleSequence = Platform::Sequence::Create()
                            .Append(Platform::UI::UiTweens::Color(*text, ProgressFlashColor, step))
                            .Join(Platform::TransformTweens::Scale(transform, _textAnimationScale, step))
                            .Append(Platform::UI::UiTweens::Color(*text, Platform::Color::White(), step))
                            .Join(Platform::TransformTweens::Scale(transform, 1.0f, step))
                            .SetLoops(-1);
    // The card is punched once, after 3 x 0.5 = 1.5 seconds at the default step, and is not part
    // of the loop.
    if (Platform::UI::RectTransform* area = ProgressArea.Get())
        progressPunch = Platform::Sequence::Create()
                            .AppendInterval(3.0f * step)
                            .Append(Platform::TransformTweens::PunchScale(area->GetTransform(), {ProgressPunch, ProgressPunch, ProgressPunch},
                                                                          step, 0, 0.0f));
}

void LevelCompletePanel::StopProgressText()
{
    textScaleSequence.Kill();
    progressPunch.Kill();
    // A killed sequence leaves the text wherever it was, perhaps half red and enlarged, so the
    // resting look is written back.
    if (Platform::UI::Text* text = ProgressText.Get())
    {
        text->SetColor(Platform::Color::White());
        text->GetTransform().SetLocalScale(Platform::Vector3::One());
    }
    if (Platform::UI::RectTransform* area = ProgressArea.Get())
        area->GetTransform().SetLocalScale(Platform::Vector3::One());
}

void LevelCompletePanel::ColourTapToContinue() const
{
    Platform::UI::Text* text = tapToContinue.Get();
    if (text == nullptr || themeManager == nullptr)
        return;
    if (const Game::ThemeInfo* theme = themeManager->Theme())
        text->SetColor(StartPrompt::ColorFor(*theme));
}

void LevelCompletePanel::OnClosed()
{
    // The tweens are not routines of this screen, so they are ended by hand. The prompt is hidden
    // so that the next opening does not show it before SetCanSkip.
    StopProgressText();
    multiplierSlide.Kill();
    if (Platform::UI::Text* text = tapToContinue.Get())
        text->GetSceneObject().SetActive(false);
}

void LevelCompletePanel::OnDestroyed()
{
    // Repeats the clean-up of OnClosed for a screen destroyed without having been closed. The
    // template references may be gone by now, which StopProgressText allows for.
    StopProgressText();
    multiplierSlide.Kill();
    prompt.Release();
}

}  // namespace UI::Panels
