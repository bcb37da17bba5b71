/*
 * Offers ways to carry on after a loss and turns the player's pick into one signal. OnOpened
 * chooses between two layouts by the number of revives so far: the first offers a life, a timed
 * video and a delayed Retry, later ones a diamond price, an event countdown if one is running, and
 * Retry at once. SpendLife, SpendDiamonds and a watched video end in Request, while Retry sends
 * its own signal; hasChosen lets just one of them through per opening. The animations run on real
 * time, and OnClosed stops them together with the countdown.
 */
#include "src/screens/level_end/SecondChancePanel.h"

#include "src/screens/level_end/PublisherLookup.h"

#include "src/screens/components/RVButton.h"

#include "src/core/config/Constants.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/InventoryType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ProgressiveReviveConfig.h"
#include "src/core/services/ProgressiveReviveUtils.h"
#include "src/core/time/TimeManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/core/Transform.h"
#include "platform/os/Culture.h"
#include "platform/os/TextFormat.h"
#include "platform/render/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace UI::Panels
{
namespace
{

using Game::Data::InventoryType;
using Game::Utils::SuperNumber;

/// The object that holds a button: the panel shows, hides and scales that, not the button itself.
Platform::SceneObject* HolderOf(const Platform::UI::Button* button)
{
    if (button == nullptr)
        return nullptr;
    // A button without a parent stands in for its own holder, so the result is null only for a
    // null button.
    Platform::Transform* parent = button->GetTransform().GetParent();
    return parent != nullptr ? &parent->GetSceneObject() : &button->GetSceneObject();
}

void SetText(const Platform::WeakRef<Platform::UI::Text>& label, const std::string& text)
{
    if (Platform::UI::Text* target = label.Get(); target != nullptr && target->GetText() != text)
        target->SetText(text);
}

void SetShown(const Platform::WeakRef<Platform::SceneObject>& object, bool shown)
{
    if (Platform::SceneObject* target = object.Get())
        target->SetActive(shown);
}

const Game::Revive::ProgressiveReviveConfig& ReviveConfig()
{
    return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Revive::ProgressiveReviveConfig>();
}

}  // namespace

void SecondChancePanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(inventoryManager).Inject(gameAdsManager).Inject(levelManager).Inject(timeManager).Inject(audioManager);
}

std::string SecondChancePanel::FormatCountdown(std::int64_t remainingMilliseconds)
{
    // Whole seconds, cut off and not below zero: 3725000 ms gives 3725 s, shown as 01:02:05, while
    // 999 ms or a negative rest gives 00:00:00. Hours are not wrapped into days, so they can pass
    // 24.
    const std::int64_t seconds = std::max<std::int64_t>(0, remainingMilliseconds / 1000);
    const Platform::Culture& culture = Platform::Culture::Current();
    return culture.FormatInteger(seconds / 3600, "00") + ":" + culture.FormatInteger(seconds / 60 % 60, "00") + ":" +
           culture.FormatInteger(seconds % 60, "00");
}

void SecondChancePanel::OnCreated()
{
    // Unset buttons are skipped, so a template may leave some of them out.
    const auto bind = [this](Platform::UI::Button* button, void (SecondChancePanel::*action)()) {
        if (button != nullptr)
            button->OnClick().AddListener([this, action] { (this->*action)(); }, this);
    };
    bind(SpendLifeButton.Get(), &SecondChancePanel::SpendLife);
    bind(WatchRewardedAdsButton.Get() != nullptr ? WatchRewardedAdsButton.Get()->Button() : nullptr, &SecondChancePanel::WatchVideo);
    bind(SpendDiamondsButton.Get(), &SecondChancePanel::SpendDiamonds);
    bind(RetryButton.Get(), &SecondChancePanel::Retry);
    // The background is a second way to give up, through the same checks as the button.
    bind(RetryButtonBackground.Get(), &SecondChancePanel::Retry);
}

void SecondChancePanel::OnOpened()
{
    // A choice left over from an earlier opening would make every handler return at once.
    hasChosen = false;
    isWaitingForVideo = false;
    canRetry = false;
    if (levelManager->TotalRevivesCount == 0)
        ShowFirstRevive();
    else
        ShowNextRevive();
}

void SecondChancePanel::ShowFirstRevive()
{
    SetShown(FirstReviveRoot, true);
    SetShown(NextReviveRoot, false);

    const SuperNumber lives = inventoryManager->Get(InventoryType::ExtraLife);
    SetText(CurrentExtraLifeText, "x" + lives.ToLine("0.#", Platform::Culture::Current().DecimalSeparator()));
    Platform::SceneObject* spendLife = HolderOf(SpendLifeButton.Get());
    if (spendLife != nullptr)
        spendLife->SetActive(lives > 0.0);

    OfferVideo();

    if (Platform::UI::Button* background = RetryButtonBackground.Get())
        background->GetSceneObject().SetActive(false);
    spendLifeTween.Kill();
    if (spendLife != nullptr)
    {
        spendLife->GetTransform().SetLocalScale(Platform::Vector3::Zero());
        spendLifeTween = Platform::TransformTweens::Scale(spendLife->GetTransform(), 1.0f, PopInSeconds)
                             .SetEase(Platform::Ease::OutBack)
                             .SetTimeMode(Platform::TimeMode::Real);
    }
    retrySequence.Kill();
    Platform::SceneObject* retry = HolderOf(RetryButton.Get());
    // Zero scale hides the button during the wait; without a button the wait still runs and
    // unlocks the background.
    if (retry != nullptr)
        retry->GetTransform().SetLocalScale(Platform::Vector3::Zero());
    // Giving up is offered only after a moment, so a tap meant for the play field cannot end the run.
    Platform::Sequence reveal = Platform::Sequence::Create().AppendInterval(RetryDelaySeconds).AppendCallback([this] {
        // Set before the button grows in, so the background already takes a tap while Retry is
        // still small.
        canRetry = true;
        if (Platform::UI::Button* background = RetryButtonBackground.Get())
            background->GetSceneObject().SetActive(true);
    });
    if (retry != nullptr)
        reveal = reveal.Append(Platform::TransformTweens::Scale(retry->GetTransform(), 1.0f, PopInSeconds).SetEase(Platform::Ease::OutBack));
    retrySequence = reveal.SetTimeMode(Platform::TimeMode::Real).SetTarget(this);
}

void SecondChancePanel::OfferVideo()
{
    // A timeout left running would switch off the holder that this call is about to show.
    watchRewardedAdsTimeoutSequence.Kill();
    const UI::Components::RVButton* video = WatchRewardedAdsButton.Get();
    Platform::SceneObject* holder = HolderOf(video != nullptr ? video->Button() : nullptr);
    if (holder == nullptr)
        return;
    const bool available = PublisherLookup::IsRewardedVideoAvailable();
    holder->SetActive(available);
    if (!available)
        return;
    Platform::Transform& transform = holder->GetTransform();
    transform.SetLocalScale(Platform::Vector3::Zero());
    Platform::Sequence offer = Platform::Sequence::Create().Append(
        Platform::TransformTweens::Scale(transform, 1.0f, PopInSeconds).SetEase(Platform::Ease::OutBack));
    // The offer lasts the same with or without the fill image, which just makes the time left
    // visible.
    if (Platform::UI::Image* fill = WatchRewardedAdsFillImage.Get())
    {
        fill->SetFillAmount(1.0f);
        offer = offer.Append(Platform::UI::UiTweens::FillAmount(*fill, 0.0f, VideoOfferSeconds).SetEase(Platform::Ease::Linear));
    }
    else
    {
        offer = offer.AppendInterval(VideoOfferSeconds);
    }
    // Weak, because the holder is a scene object that may be destroyed before the last step of the
    // sequence.
    Platform::WeakRef<Platform::SceneObject> held(holder);
    watchRewardedAdsTimeoutSequence = offer.Append(Platform::TransformTweens::Scale(transform, 0.0f, VideoShrinkSeconds))
                                          .AppendCallback([held] {
                                              if (Platform::SceneObject* target = held.Get())
                                                  target->SetActive(false);
                                          })
                                          .SetTimeMode(Platform::TimeMode::Real)
                                          .SetTarget(this);
}

void SecondChancePanel::ShowNextRevive()
{
    SetShown(FirstReviveRoot, false);
    SetShown(NextReviveRoot, true);

    // A cost of 5 reads "-5"; the button is live only when the balance covers it, and
    // SpendDiamonds checks again on the tap.
    const std::int32_t cost = CurrentCost();
    SetText(ReviveCostText, Platform::TextFormat::Format("-{0}", {cost}));
    if (Platform::UI::Button* spend = SpendDiamondsButton.Get())
        spend->SetInteractable(inventoryManager->Get(InventoryType::Diamond) >= static_cast<double>(cost));

    Platform::Animator* crystal = CrystalRevivePanel.Get();
    // Both are needed: the event flag in the config and time left on its timer. Otherwise the
    // crystal panel is hidden and no countdown starts.
    const bool isEventRunning = ReviveConfig().IsEventMode && EventRemainingMilliseconds() > 0;
    if (crystal != nullptr)
        crystal->GetSceneObject().SetActive(isEventRunning);
    if (isEventRunning)
    {
        if (crystal != nullptr)
            crystal->SetTrigger(AppearTrigger);
        StartRoutine(CountDown());
    }
    ShowRetryAtOnce();
}

void SecondChancePanel::ShowRetryAtOnce()
{
    // A later revive has no video offer to wait for: giving up is there from the start.
    retrySequence.Kill();
    // Needed even though nothing shrinks it here: ShowFirstRevive sets the scale to 0, and closing
    // early kills the sequence that would have brought it back.
    if (Platform::SceneObject* retry = HolderOf(RetryButton.Get()))
        retry->GetTransform().SetLocalScale(Platform::Vector3::One());
    if (Platform::UI::Button* background = RetryButtonBackground.Get())
        background->GetSceneObject().SetActive(true);
    canRetry = true;
}

std::int32_t SecondChancePanel::CurrentCost() const
{
    // Worked out afresh on each call from the config and the revive count, so the label, the
    // button state and the charge follow one rule.
    return Game::Revive::ProgressiveReviveUtils::GetCurrentReviveCost(ReviveConfig(), levelManager->TotalRevivesCount);
}

std::int64_t SecondChancePanel::EventRemainingMilliseconds() const
{
    return Game::Revive::ProgressiveReviveUtils::GetEventTimer(ReviveConfig(), timeManager->DateTime()).count();
}

Platform::Routine SecondChancePanel::CountDown()
{
    // Hosted on this screen, which stops it when it closes; real time, since play stands still.
    while (true)
    {
        const std::int64_t remaining = EventRemainingMilliseconds();
        SetText(CrystalReviveTimerText, FormatCountdown(remaining));
        // Tested after the text is written, so the last thing shown is 00:00:00 before the routine
        // ends.
        if (remaining <= 0)
            co_return;
        co_await Platform::WaitRealSeconds(1.0);
    }
}

void SecondChancePanel::SpendLife()
{
    // The balance is checked again at the tap, and hasChosen keeps a second tap from taking
    // another life.
    if (hasChosen || inventoryManager->Get(InventoryType::ExtraLife) <= 0.0)
        return;
    audioManager->PlaySound(Game::Config::Constants::Audio::BUTTON, 1.0f, false);
    inventoryManager->Add(InventoryType::ExtraLife, -SuperNumber::ConvertToSuperNumber(1.0), Game::Inventory::ItemPlacement::second_chance);
    Request(Game::ReviveMode::Lifes);
}

void SecondChancePanel::WatchVideo()
{
    if (hasChosen || isWaitingForVideo)
        return;
    // The offer ends with the tap: its timer has no business with a holder that is about to be
    // hidden.
    watchRewardedAdsTimeoutSequence.Kill();
    const UI::Components::RVButton* video = WatchRewardedAdsButton.Get();
    // Hidden for the rest of this opening: a refused video does not bring the offer back, but a
    // life or Retry can still be used.
    if (Platform::SceneObject* holder = HolderOf(video != nullptr ? video->Button() : nullptr))
        holder->SetActive(false);
    // Kept apart from hasChosen, because a video still running is not yet a choice and the other
    // buttons stay usable.
    isWaitingForVideo = true;
    // The video may end after the state has closed this panel, or after another choice was made.
    Platform::WeakRef<SecondChancePanel> self(this);
    gameAdsManager->TryShowRewardedVideo(
        [self](bool isWatched) {
            SecondChancePanel* panel = self.Get();
            if (panel == nullptr)
                return;
            panel->isWaitingForVideo = false;
            if (isWatched && !panel->hasChosen)
                panel->Request(Game::ReviveMode::RewardedVideo);
        },
        Game::Config::Constants::Placements::SECOND_CHANCE);
}

void SecondChancePanel::SpendDiamonds()
{
    if (hasChosen)
        return;
    const std::int32_t cost = CurrentCost();
    // The wallet would clamp an overdraft to 0 and grant the revive for less than its price.
    if (inventoryManager->Get(InventoryType::Diamond) < static_cast<double>(cost))
        return;
    audioManager->PlaySound(Game::Config::Constants::Audio::BUTTON, 1.0f, false);
    // The charge is a negative amount and comes before the request, so listeners of the signal
    // find the balance already reduced.
    inventoryManager->Add(InventoryType::Diamond, -SuperNumber::ConvertToSuperNumber(static_cast<double>(cost)),
                          Game::Inventory::ItemPlacement::second_chance);
    Request(Game::ReviveMode::Diamonds);
}

void SecondChancePanel::Retry()
{
    // canRetry covers the opening delay of the first layout, when a tap must not count.
    if (hasChosen || !canRetry)
        return;
    // Taken before the dispatch, so a handler that leads back here cannot give up twice.
    hasChosen = true;
    audioManager->PlaySound(Game::Config::Constants::Audio::BUTTON, 1.0f, false);
    signalHub->Get<Game::Signals::RetryRequestedSignal>().Dispatch();
}

void SecondChancePanel::Request(Game::ReviveMode mode)
{
    // If a listener reopened the panel during the dispatch, setting this afterwards would lock the
    // fresh opening.
    hasChosen = true;
    signalHub->Get<Game::Signals::SecondChanceRequestedSignal>().Dispatch(mode);
}

void SecondChancePanel::OnClosed()
{
    StopAllRoutines();
    watchRewardedAdsTimeoutSequence.Kill();
    retrySequence.Kill();
    spendLifeTween.Kill();
}

void SecondChancePanel::OnDestroyed()
{
    // Covers a panel destroyed without being closed: the reveal callback holds a plain `this` and
    // must not run afterwards.
    watchRewardedAdsTimeoutSequence.Kill();
    retrySequence.Kill();
    spendLifeTween.Kill();
}

}  // namespace UI::Panels
