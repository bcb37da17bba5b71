#pragma once

#include "src/screens/hud/BaseInventoryTypePanel.h"

#include "src/core/data/InventoryType.h"
#include "src/core/states/GameState.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"

#include <span>

namespace Game::GameStates
{
class GameStateManager;
}

namespace Game::Levels
{
class ICrossPromoMatch;
class LevelManager;
}  // namespace Game::Levels

namespace UI::Panels
{

class IHudLeague;

/// The currency HUD of either generation: the row of counters at the top of the screen. It is opened on
/// every entry to the menu and never closed otherwise: its counters show and hide by the game state (a
/// table per generation) and come in briefly when the wallet changes in play. Nothing changes while a
/// cross-promotion match is played.
class BaseInventoryHudPanel : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the content; a HUD may leave any of them out.
    Platform::WeakRef<BaseInventoryTypePanel> CoinTypePanel;
    Platform::WeakRef<BaseInventoryTypePanel> DiamondTypePanel;
    Platform::WeakRef<BaseInventoryTypePanel> ExtraLifeTypePanel;
    Platform::WeakRef<BaseInventoryTypePanel> SkipitsTypePanel;
    Platform::WeakRef<BaseInventoryTypePanel> CupsTypePanel;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

protected:
    enum class CounterAction
    {
        Keep,
        Show,
        Hide,
        ByLeague,   // shown while the league is on, hidden otherwise
        ByRevives,  // shown once a revive has been bought in this run (the next ones cost diamonds)
    };
    enum class BackgroundAction
    {
        Keep,
        Show,
        Hide,
    };
    /// What entering a state does to the HUD. States without a row change nothing.
    struct StateRow
    {
        Game::GameStates::GameState State = Game::GameStates::GameState::None;
        bool SkipDuringMatch = false;
        BackgroundAction Background = BackgroundAction::Keep;
        CounterAction Coins = CounterAction::Keep;
        CounterAction Diamonds = CounterAction::Keep;
        CounterAction ExtraLives = CounterAction::Keep;
        CounterAction Skipits = CounterAction::Keep;
        CounterAction Cups = CounterAction::Keep;
    };

    virtual std::span<const StateRow> StateTable() const = 0;
    /// Whether the HUD follows the signals at all.
    virtual bool ListensToSignals() const { return true; }
    virtual void ShowBackground() {}
    virtual void HideBackground() {}

    void OnCreated() override;
    void OnDestroyed() override;

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    Game::Levels::LevelManager* levelManager = nullptr;
    // Optional: both live in the meta features above the screens. Without a league the cup counter
    // hides where the league decides; without a cross-promotion no match is ever played.
    IHudLeague* leagueManager = nullptr;
    Game::Levels::ICrossPromoMatch* crossPromoMatch = nullptr;

private:
    void OnGameStateChanged(Game::GameStates::GameState next);
    void OnInventoryChanged(Game::Data::InventoryType type);
    void Apply(BaseInventoryTypePanel* counter, CounterAction action) const;
    BaseInventoryTypePanel* CounterOf(Game::Data::InventoryType type) const;
    bool IsMatchActive() const;

    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
