/*
 * Runs a reward showing as a small state machine over phase. Show() resets everything to Shown, a
 * press leads on to a payment, a video or straight to Hide(), and Hide() ends at Hidden and tells
 * the host. Presses count only in Shown, which limits a showing to one payment, and GetMoney() is
 * the single place that credits the wallet. Waits go through After(), whose calls carry this
 * widget as their target so that Show() and OnDestroy() can drop them together. Create() has to
 * run before the first Show().
 */
#include "src/screens/level_end/SpinnerWidget.h"

#include "src/screens/level_end/ICurrencyBurstEffect.h"
#include "src/screens/level_end/IHasSpinnerWidget.h"

#include "src/core/config/Constants.h"
#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/InventoryType.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ItemPlacement.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Transform.h"
#include "platform/os/Culture.h"
#include "platform/render/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace UI::Panels
{
namespace
{

using Game::Utils::SuperNumber;

// Past 2^24 a float mantissa holds no fraction of a unit anyway (and NaN or infinity stays as it is).
constexpr double WholeUnitsLimit = 16777216.0;

SuperNumber FloorToWholeUnits(SuperNumber amount)
{
    const double value = static_cast<double>(amount);
    // Written as a negated range because NaN fails both comparisons: it is returned unchanged,
    // like negative amounts and those at or past the limit.
    if (!(value >= 0.0 && value < WholeUnitsLimit))
        return amount;
    return SuperNumber::ConvertToSuperNumber(std::floor(value));
}

float FloorToWholeUnits(float amount) { return std::isfinite(amount) ? std::floor(amount) : amount; }

std::string CoinsText(const SuperNumber& coins) { return coins.ToLine("0.?", Platform::Culture::Current().DecimalSeparator()); }

std::string GemsText(float gems) { return Platform::Culture::Current().ShortestText(gems); }

std::string MultiplierText(float multiplier) { return "x" + Platform::Culture::Current().ShortestText(multiplier); }

void SetText(const Platform::WeakRef<Platform::UI::Text>& label, const std::string& text)
{
    // A label the template lacks is skipped, and one that already shows this text is not set
    // again.
    Platform::UI::Text* target = label.Get();
    if (target != nullptr && target->GetText() != text)
        target->SetText(text);
}

void Play(const Platform::WeakRef<Platform::Animator>& animator, const char* state)
{
    if (Platform::Animator* target = animator.Get())
        target->Play(state);
}

Platform::Vector3 PositionOf(const Platform::WeakRef<Platform::SceneObject>& object, const Platform::Transform& fallback)
{
    const Platform::SceneObject* target = object.Get();
    return target != nullptr ? target->GetTransform().GetPosition() : fallback.GetPosition();
}

const Game::Config::MultiplySpinnerConfig& Config() { return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::MultiplySpinnerConfig>(); }

}  // namespace

void SpinnerWidget::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(gameAdsManager).Inject(inventoryManager).InjectOptional(burstEffectManager);
}

// The segments must already be in the list: multipliers are written into them in place, and a
// segment added later would keep its default of 1.
void SpinnerWidget::Create(IHasSpinnerWidget& host, bool isLevelComplete)
{
    hasSpinnerWidget = &host;
    isLevelCompletePanel = isLevelComplete;
    const std::vector<float>& values = isLevelComplete ? Config().MultiplierWinValues : Config().MultiplierLoseValues;
    // Symmetric, the largest value in the middle. A row longer than the values reach repeats the last
    // value; with no values at all a segment multiplies by 1.
    const std::size_t count = spinnerResultSegments.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // The distance to the nearer end picks the value. Seven segments give 0, 1, 2, 3, 2, 1, 0,
        // so the values 1.5, 2, 3 are laid out as 1.5, 2, 3, 3, 3, 2, 1.5.
        const std::size_t fromEdge = std::min(i, count - 1 - i);
        spinnerResultSegments[i].multiplier = values.empty() ? 1.0f : values[std::min(fromEdge, values.size() - 1)];
    }
}

void SpinnerWidget::Show(SuperNumber coins, int gems)
{
    // A showing replaces whatever the last one still had pending.
    Platform::TweenManager::Current().KillTarget(this);
    // The line above drops the delayed calls. The sweep and the pulses are held by handles and are
    // stopped here, which also puts the scales back to one.
    StopPulses();
    phase = Phase::Shown;

    SetButtonsInteractable(true);
    for (const SpinnerResultSegment& segment : spinnerResultSegments)
        SetText(segment.text, MultiplierText(segment.multiplier));
    Play(mainAnimator, ShowState);
    StartSweep();
    BindButtons();
    // These may still be on from an earlier multiplied result; MultiplyReward() turns them on
    // again.
    SetMultiplierTextsShown(false);

    collectedCoins = coins;
    // A negative count would take diamonds from the wallet.
    collectedGems = static_cast<float>(std::max(0, std::min(Config().LevelLoseDiamondsMax, gems)));
    ShowAmounts();
}

void SpinnerWidget::Skip()
{
    // A second press, or one made while a video is awaited or a reward is being paid, ends here.
    // The phase decides this, not only the buttons' state.
    if (phase != Phase::Shown)
        return;
    SetButtonsInteractable(false);
    if (!isLevelCompletePanel)
    {
        Hide();  // a lost level's reward is the video's alone
        return;
    }
    phase = Phase::Rewarding;
    // Zero does not wipe out the reward: GetMoney() takes it as "no multiplier" and pays the
    // amounts as they stand, without rounding.
    GetMoney(0.0f);
    // Hide() waits hideTime once more before it tells the host, so with the default of 1.1 the
    // host hears 2.2 seconds after the press.
    After(hideTime, [this] { Hide(); });
}

void SpinnerWidget::Multiply()
{
    if (phase != Phase::Shown)
        return;
    phase = Phase::Multiplying;
    SetButtonsInteractable(false);
    // The multiplier is read from the arrow's position only after the video, so the arrow has to
    // stay where the press caught it.
    arrowSweep.Kill();
    const auto placement = isLevelCompletePanel ? Game::Config::Constants::Placements::MULTIPLY_WIN
                                                : Game::Config::Constants::Placements::MULTIPLY_LOSE;
    // The video may end after the host, and this widget, have gone.
    Platform::WeakRef<SpinnerWidget> self(this);
    gameAdsManager->TryShowRewardedVideo(
        [self](bool isWatched) {
            if (SpinnerWidget* widget = self.Get())
                widget->OnVideoFinished(isWatched);
        },
        placement);
}

void SpinnerWidget::OnVideoFinished(bool isWatched)
{
    // Only an awaited answer counts. If a new Show() has put the phase back to Shown in the
    // meantime, the late answer must not pay for it.
    if (phase != Phase::Multiplying)
        return;
    if (isWatched)
    {
        phase = Phase::Rewarding;
        MultiplyReward();
        return;
    }
    // No video: the player gets the spinner back, to try again or to skip.
    phase = Phase::Shown;
    SetButtonsInteractable(true);
    // The sweep starts over from the left end instead of going on from where the press stopped it.
    StartSweep();
}

void SpinnerWidget::MultiplyReward()
{
    // Read first, because this call also selects the segment label that pulses below. The value is
    // then captured, so the delayed payment does not depend on the arrow any more.
    const float multiplier = GetSpinnerValue();
    // With the default delays, counted from here: payment at 0.5 s, flying pictures at 1.3 s,
    // Hide() at 3 s and the host told at 4.1 s.
    After(delayToGetMoneyAfterMultiply, [this, multiplier] { GetMoney(multiplier); });

    SetText(coinsMultiplier, MultiplierText(multiplier));
    SetText(gemsMultiplier, MultiplierText(multiplier));
    SetMultiplierTextsShown(true);
    Play(coinsMultiplierAnimator, MultiplierShowState);
    Play(gemsMultiplierAnimator, MultiplierShowState);

    // Both pulses loop without end, so they last until StopPulses() or another kill of their
    // handles.
    if (Platform::UI::RectTransform* arrow = spinnerArrow.Get())
        arrowPulse = Platform::TransformTweens::Scale(arrow->GetTransform(), spinnerArrowAnimScaleFactor, spinnerArrowAnimScaleDuration)
                         .SetEase(Platform::Ease::Linear)
                         .SetLoops(-1, Platform::LoopType::Yoyo)
                         .SetTimeMode(Platform::TimeMode::Real);
    if (Platform::UI::Text* label = currentSelectedMultiplier.Get())
        labelPulse = Platform::TransformTweens::Scale(label->GetTransform(), spinnerMultiplierAnimScaleFactor, spinnerMultiplierAnimScaleDuration)
                         .SetEase(Platform::Ease::Linear)
                         .SetLoops(-1, Platform::LoopType::Yoyo)
                         .SetTimeMode(Platform::TimeMode::Real);

    After(hideAfterMultiplierDelay, [this] {
        // Hide() by itself stops only the arrow; the label's pulse has to be ended here.
        StopPulses();
        Play(coinsMultiplierAnimator, MultiplierResetState);
        Play(gemsMultiplierAnimator, MultiplierResetState);
        Hide();
    });
}

float SpinnerWidget::GetSpinnerValue()
{
    const Platform::UI::RectTransform* arrow = spinnerArrow.Get();
    // Without an arrow the stop counts as x 0, the middle of a row centred on its parent.
    const float x = arrow != nullptr ? arrow->GetAnchoredPosition().x : 0.0f;
    for (const SpinnerResultSegment& segment : spinnerResultSegments)
        if (segment.minMaxPosition.x <= x && x <= segment.minMaxPosition.y)
        {
            currentSelectedMultiplier = segment.text;
            return segment.multiplier;
        }
    return GapMultiplier;
}

void SpinnerWidget::GetMoney(float multiplier)
{
    // Kept because the members are overwritten below, while the gain shown is new minus old. 25
    // coins and 3 diamonds at x1.5 become 37 and 4, shown as gains of 12 and 1.
    const SuperNumber oldCoins = collectedCoins;
    const float oldGems = collectedGems;
    if (multiplier > 0.0f)
    {
        collectedCoins = FloorToWholeUnits(collectedCoins * multiplier);
        collectedGems = FloorToWholeUnits(collectedGems * multiplier);
        ShowAmounts();
        AnimateMultiply(collectedCoins - oldCoins, collectedGems - oldGems);
    }
    else
    {
        ShowCoinsAndGemsToInventoryAnimation(collectedCoins, collectedGems);
    }
    // The wallet is credited at once from the same members the labels show, so paid and shown
    // amounts agree. The pictures are decoration and may follow later.
    inventoryManager->Add(Game::Data::InventoryType::Coin, collectedCoins, Game::Inventory::ItemPlacement::bonus_after_level);
    inventoryManager->Add(Game::Data::InventoryType::Diamond, SuperNumber::ConvertToSuperNumber(static_cast<double>(collectedGems)),
                          Game::Inventory::ItemPlacement::bonus_after_level);
}

void SpinnerWidget::AnimateMultiply(SuperNumber coins, float gems)
{
    SetText(coinsMultiplyText, "+" + CoinsText(coins));
    SetText(gemsMultiplyText, "+" + GemsText(gems));
    Play(addCoinsMultiplyAnimator, AddState);
    Play(addGemsMultiplyAnimator, AddState);
    // The members are read when the call fires; by then they hold the multiplied totals, so the
    // pictures stand for the whole reward and not just the gain.
    After(showInventoryAnimationAfterMultiplierDelay, [this] { ShowCoinsAndGemsToInventoryAnimation(collectedCoins, collectedGems); });
}

void SpinnerWidget::ShowCoinsAndGemsToInventoryAnimation(SuperNumber coins, float gems)
{
    // The effect is an optional injection. Without it the reward is still paid, since GetMoney()
    // does that itself.
    if (burstEffectManager == nullptr)
        return;
    // The cap is tested before the conversion, so a huge amount is never forced into an int: 12
    // coins send 12 pictures, 5000 send 30.
    const int coinPictures = coins > static_cast<double>(MaxCoinPictures) ? MaxCoinPictures : static_cast<std::int32_t>(coins);
    const int gemPictures = gems > static_cast<float>(MaxGemPictures) ? MaxGemPictures : Platform::Mathf::TruncToInt32(gems);
    burstEffectManager->CoinsOrDiamondsToInventory(Game::Data::InventoryType::Coin, PositionOf(coinsIconTransform, GetTransform()), coinPictures);
    burstEffectManager->CoinsOrDiamondsToInventory(Game::Data::InventoryType::Diamond, PositionOf(gemsIconTransform, GetTransform()), gemPictures);
}

void SpinnerWidget::Hide()
{
    phase = Phase::Hiding;
    StopArrow();
    Play(mainAnimator, HideState);
    UnbindButtons();
    After(hideTime, [this] {
        // Set before the host is told: the host then sees IsShowing() as false, and a Show() it
        // makes from the callback is not overwritten.
        phase = Phase::Hidden;
        if (hasSpinnerWidget != nullptr)
            hasSpinnerWidget->AfterSpinnerWidget();
    });
}

void SpinnerWidget::StartSweep()
{
    Platform::UI::RectTransform* arrow = spinnerArrow.Get();
    if (arrow == nullptr)
        return;
    // A sweep still running would go on moving the same arrow beside the new one.
    arrowSweep.Kill();
    arrow->SetAnchoredPosition({spinnerArrowMinPos, arrow->GetAnchoredPosition().y});
    // The last argument is a duration, despite the field's name: by default -250 to 250 takes 1
    // second, and there and back takes 2.
    arrowSweep = Platform::UI::UiTweens::AnchorPosX(*arrow, spinnerArrowMaxPos, spinnerAnimationSpeed)
                     .SetEase(Platform::Ease::Linear)
                     .SetLoops(-1, Platform::LoopType::Yoyo)
                     .SetTimeMode(Platform::TimeMode::Real);
}

void SpinnerWidget::StopArrow()
{
    arrowSweep.Kill();
    arrowPulse.Kill();
    // The pulse leaves the arrow at whatever size it had reached; the next showing starts it even.
    if (Platform::UI::RectTransform* arrow = spinnerArrow.Get())
        arrow->GetTransform().SetLocalScale(Platform::Vector3::One());
}

void SpinnerWidget::StopPulses()
{
    StopArrow();
    labelPulse.Kill();
    // This is the label GetSpinnerValue() picked last; before any pick the reference is empty and
    // nothing is reset.
    if (Platform::UI::Text* label = currentSelectedMultiplier.Get())
        label->GetTransform().SetLocalScale(Platform::Vector3::One());
}

void SpinnerWidget::SetButtonsInteractable(bool interactable) const
{
    for (const Platform::WeakRef<Platform::UI::Button>& button : {skipButton, multiplyButton})
        if (Platform::UI::Button* target = button.Get())
            target->SetInteractable(interactable);
}

void SpinnerWidget::BindButtons()
{
    // Bound once per showing, even when a showing starts over an earlier one that never hid.
    UnbindButtons();
    // The listener is registered with this widget as its owner, which is how UnbindButtons() finds
    // it again.
    if (Platform::UI::Button* skip = skipButton.Get())
        skip->OnClick().AddListener([this] { Skip(); }, this);
    if (Platform::UI::Button* multiply = multiplyButton.Get())
        multiply->OnClick().AddListener([this] { Multiply(); }, this);
}

void SpinnerWidget::UnbindButtons() const
{
    for (const Platform::WeakRef<Platform::UI::Button>& button : {skipButton, multiplyButton})
        if (Platform::UI::Button* target = button.Get())
            target->OnClick().RemoveListeners(this);
}

void SpinnerWidget::ShowAmounts() const
{
    SetText(coinsCountText, CoinsText(collectedCoins));
    SetText(gemsCountText, GemsText(collectedGems));
}

void SpinnerWidget::SetMultiplierTextsShown(bool shown) const
{
    for (const Platform::WeakRef<Platform::UI::Text>& text : {coinsMultiplier, gemsMultiplier})
        if (Platform::UI::Text* target = text.Get())
            target->GetSceneObject().SetActive(shown);
}

void SpinnerWidget::After(float seconds, std::function<void()> call)
{
    // Callers capture a bare this, so the target is what protects them: OnDestroy() kills by it
    // before the widget goes. Real time keeps the call coming while the game is paused.
    Platform::Tween::DelayedCall(seconds, [call = std::move(call)] { call(); }, Platform::TimeMode::Real).SetTarget(this);
}

void SpinnerWidget::OnDestroy()
{
    // The tween manager may already be gone at this point, hence the lookup that can return null,
    // unlike the one in Show().
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
        tweens->KillTarget(this);
    // Handles only: the children these tweens move may already be on their way out.
    arrowSweep.Kill();
    arrowPulse.Kill();
    labelPulse.Kill();
}

}  // namespace UI::Panels
