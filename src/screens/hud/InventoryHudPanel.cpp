/*
 * Supplies the first-generation currency HUD with its creation test and its table of what each
 * counter does per game state. CanInstantiate is the exact opposite of the second generation's
 * test on the same setting, so a given configuration allows only one of the two. The header reuses
 * that answer to decide whether the panel listens to signals at all.
 */
#include "src/screens/hud/InventoryHudPanel.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"

namespace UI::Panels
{

bool InventoryHudPanel::CanInstantiate() const
{
    return !Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNewInventoryPanel;
}

// Each row keeps the background as it is, and only GameOver sets the skip flag. The table has
// static storage, so the returned span stays valid after the call.
std::span<const BaseInventoryHudPanel::StateRow> InventoryHudPanel::StateTable() const
{
    using Game::GameStates::GameState;
    using Action = CounterAction;
    using Background = BackgroundAction;
    //                           state, skipped in a match, background, coins, diamonds, extra lives, Skipits, cups
    static constexpr StateRow Table[] = {
        {GameState::Waiting, false, Background::Keep, Action::Show, Action::Show, Action::Show, Action::Show, Action::ByLeague},
        {GameState::Playing, false, Background::Keep, Action::Hide, Action::Hide, Action::Hide, Action::Hide, Action::Hide},
        {GameState::SecondChance, false, Background::Keep, Action::Hide, Action::ByRevives, Action::Show, Action::Show, Action::Hide},
        {GameState::GameOver, true, Background::Keep, Action::Show, Action::Show, Action::Hide, Action::Hide, Action::ByLeague},
        {GameState::LevelComplete, false, Background::Keep, Action::Show, Action::Show, Action::Hide, Action::Show, Action::ByLeague},
    };
    return Table;
}

}  // namespace UI::Panels
