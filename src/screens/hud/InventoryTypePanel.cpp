/*
 * Slides one first-generation currency counter in and out by moving the anchored x of its inner
 * rect. The isShown flag holds the intended state and changes when a slide starts, not when it
 * ends, so a reversed request takes effect mid-slide. Show, Hide and TempShow first stop a running
 * timed show, then act only if the flag differs from what they want. Cups get their own visibility
 * rule from the league and the tournaments.
 */
#include "src/screens/hud/InventoryTypePanel.h"

#include "src/screens/hud/IHudLeague.h"
#include "src/screens/hud/IHudTournaments.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace UI::Panels
{

using Game::Data::InventoryType;

Platform::UI::RectTransform* InventoryTypePanel::LayoutRect() const { return slidingRect.Get(); }

std::optional<bool> InventoryTypePanel::VisibilityByRules() const
{
    if (type != InventoryType::Cup)
        return BaseInventoryTypePanel::VisibilityByRules();
    // League stars decide first: with the league on and 3 stars the answer is true, and
    // tournaments are not asked. With 0 stars, or no league bound, the tournaments alone decide.
    // For cups the base rules are not consulted.
    if (leagueManager != nullptr && leagueManager->IsFeatureEnabled() && leagueManager->CurrentStarsCount() > 0)
        return true;
    return tournamentsManager != nullptr && tournamentsManager->IsFeatureEnabled() && tournamentsManager->HasActiveTournament();
}

void InventoryTypePanel::Show()
{
    // An empty Skipits or cup counter refuses to show, and leaves a running timed show alone
    // because the return comes first.
    if ((type == InventoryType::Skipits || type == InventoryType::Cup) && Balance() <= 0.0)
        return;
    StopTempShow();
    if (isShown)
        return;
    SlideIn();
}

void InventoryTypePanel::Hide()
{
    StopTempShow();
    if (!isShown)
        return;
    isShown = false;
    // The counter leaves the layout only once the slide ends, so its neighbours do not close up
    // while it is still moving out.
    SlideTo(HiddenX, SlideOutSeconds, Platform::Ease::InSine, true);
}

void InventoryTypePanel::TempShow()
{
    StopTempShow();
    if (isShown)
        return;
    GetSceneObject().SetActive(true);
    StartTempShow(TempShowRoutine());
}

Platform::Routine InventoryTypePanel::TempShowRoutine()
{
    SlideIn();
    co_await Platform::WaitSeconds(TempShowSeconds);
    // A cup won in the last seconds of a level stays for the level-complete screen.
    if (StaysAfterTempShow())
        co_return;
    isShown = false;
    SlideTo(HiddenX, SlideOutSeconds, Platform::Ease::InSine, false);
}

// Asked after the wait, so the state at the end of the timed show counts, not the one at its
// start.
bool InventoryTypePanel::StaysAfterTempShow() const
{
    return (type == InventoryType::Cup || type == InventoryType::Star) && !IsPlaying();
}

void InventoryTypePanel::SlideIn()
{
    isShown = true;
    SetLayoutIgnored(false);
    SlideTo(ShownX, SlideInSeconds, Platform::Ease::OutBack, false);
}

void InventoryTypePanel::SlideTo(float x, float seconds, Platform::Ease ease, bool ignoreLayoutWhenDone)
{
    Platform::UI::RectTransform* rect = slidingRect.Get();
    if (rect == nullptr)
        return;
    // A new slide replaces the one in progress and starts from wherever the rect is now, so
    // turning back halfway does not jump.
    Platform::TweenManager::Current().KillTarget(Platform::UI::UiTweens::KeyOf(*rect));
    Platform::Tween slide = Platform::UI::UiTweens::AnchorPosX(*rect, x, seconds).SetEase(ease).SetTimeMode(Platform::TimeMode::Real);
    if (ignoreLayoutWhenDone)
    {
        Platform::WeakRef<InventoryTypePanel> self(this);
        slide.OnComplete([self] {
            if (InventoryTypePanel* panel = self.Get())
                panel->SetLayoutIgnored(true);
        });
    }
}

}  // namespace UI::Panels
