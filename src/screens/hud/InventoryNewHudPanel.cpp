/*
 * Drives the second-generation currency HUD: the per-state table, the fading background strip, and
 * group operations over the listed counters. The strip fades between zero and the alpha it was
 * authored with, which is read once at creation. A caller can save which counters are on show,
 * show them all, and later restore the saved set; each counter still applies its own rules when
 * told to show. Layout refreshes run at once or one frame later.
 */
#include "src/screens/hud/InventoryNewHudPanel.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace UI::Panels
{

bool InventoryNewHudPanel::CanInstantiate() const
{
    return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNewInventoryPanel;
}

std::span<const BaseInventoryHudPanel::StateRow> InventoryNewHudPanel::StateTable() const
{
    using Game::GameStates::GameState;
    using Action = CounterAction;
    using Background = BackgroundAction;
    //                           state, skipped in a match, background, coins, diamonds, extra lives, Skipits, cups
    static constexpr StateRow Table[] = {
        {GameState::Waiting, false, Background::Keep, Action::Show, Action::Show, Action::Show, Action::Show, Action::ByLeague},
        {GameState::Playing, false, Background::Hide, Action::Hide, Action::Hide, Action::Hide, Action::Hide, Action::Hide},
        {GameState::SecondChance, false, Background::Keep, Action::Hide, Action::ByRevives, Action::Show, Action::Show, Action::Hide},
        {GameState::GameOver, true, Background::Show, Action::Show, Action::Show, Action::Show, Action::Show, Action::ByLeague},
        {GameState::LevelComplete, false, Background::Show, Action::Show, Action::Show, Action::Show, Action::Show, Action::ByLeague},
    };
    // Unlike the first generation, GameOver and LevelComplete show the extra lives and Skipits
    // counters too, and both bring back the background that Playing hides. Waiting and
    // SecondChance leave the background as they find it.
    return Table;
}

void InventoryNewHudPanel::OnCreated()
{
    // Must be read before any fade: a value taken after a hide would be 0, and each later
    // ShowBackground would fade to nothing. With an authored alpha of 0.6, showing goes to 0.6 and
    // hiding to 0. Without an image the default of 1 stays, unused.
    if (const Platform::UI::Image* image = background.Get())
        backgroundAlpha = image->GetColor().a;
    BaseInventoryHudPanel::OnCreated();
}

void InventoryNewHudPanel::ShowBackground() { FadeBackground(backgroundAlpha, Platform::Ease::OutBack); }

void InventoryNewHudPanel::HideBackground() { FadeBackground(0.0f, Platform::Ease::InSine); }

void InventoryNewHudPanel::FadeBackground(float alpha, Platform::Ease ease)
{
    Platform::UI::Image* image = background.Get();
    if (image == nullptr)
        return;
    // A show can arrive while a hide is still running; stopping the old fade first keeps two
    // tweens from writing the same alpha.
    Platform::TweenManager::Current().KillTarget(image);
    Platform::UI::UiTweens::Fade(*image, alpha, BackgroundFadeSeconds).SetEase(ease).SetTimeMode(Platform::TimeMode::Real);
}

// Replaces the earlier snapshot, so call it before changing the counters. A counter that is still
// fading out is active and is therefore remembered as shown.
void InventoryNewHudPanel::SavePreviousTypePanels()
{
    previousTypePanels.clear();
    for (const Platform::WeakRef<InventoryNewTypePanel>& listed : allTypePanels)
        if (const InventoryNewTypePanel* panel = listed.Get(); panel != nullptr && panel->IsShown())
            previousTypePanels.push_back(listed);
}

// Restores the last snapshot without clearing it, so it can be applied again. With nothing saved,
// the list is empty and each counter is hidden. Show may still refuse a remembered counter, such
// as a cup counter whose balance has dropped to 0.
void InventoryNewHudPanel::ShowPreviousTypePanels()
{
    for (const Platform::WeakRef<InventoryNewTypePanel>& listed : allTypePanels)
    {
        InventoryNewTypePanel* panel = listed.Get();
        if (panel == nullptr)
            continue;
        // Compares the live objects behind the references. The panel is not null here, so a
        // remembered counter that has since been destroyed cannot match.
        const bool remembered = std::any_of(previousTypePanels.begin(), previousTypePanels.end(),
                                            [panel](const Platform::WeakRef<InventoryNewTypePanel>& kept) { return kept.Get() == panel; });
        if (remembered)
            panel->Show();
        else
            panel->Hide();
    }
}

void InventoryNewHudPanel::ShowAllTypePanels()
{
    for (const Platform::WeakRef<InventoryNewTypePanel>& listed : allTypePanels)
        if (InventoryNewTypePanel* panel = listed.Get())
            panel->Show();
}

void InventoryNewHudPanel::RefreshContent()
{
    if (UI::Components::ContentSizeFitterRefresher* refresher = contentSizeFitterRefresher.Get())
        refresher->RefreshContentFitters();
}

void InventoryNewHudPanel::RefreshContentWithDelay()
{
    // A closed HUD has nothing on show to lay out, and its next opening lays the row out anyway.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(RefreshNextFrame());
}

Platform::Routine InventoryNewHudPanel::RefreshNextFrame()
{
    // The wait lets changes made during this frame, such as new amounts, take effect before the
    // fitters measure the row.
    co_await Platform::NextFrame{};
    RefreshContent();
}

}  // namespace UI::Panels
