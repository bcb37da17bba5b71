/*
 * Drives the currency counters from two signals. A state change is looked up in the subclass's
 * StateTable and the matching row's background and counter actions are applied; a wallet change
 * brings in the counter of the changed currency, depending on the active state. Wallet changes are
 * ignored during a match, while state changes are ignored only for rows that ask for it. Counters
 * may be missing, so each is checked before use. OnCreated uses the hub unchecked, so injection
 * has to come first.
 */
#include "src/screens/hud/BaseInventoryHudPanel.h"

#include "src/screens/hud/IHudLeague.h"

#include "src/core/levels/ICrossPromoMatch.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

namespace UI::Panels
{

using Game::Data::InventoryType;
using Game::GameStates::GameState;

void BaseInventoryHudPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(gameStateManager)
        .Inject(levelManager)
        .InjectOptional(leagueManager)
        .InjectOptional(crossPromoMatch);
}

// Subscribed from creation on, before the counters subscribe at their start: on a wallet change the
// HUD decides first (show, come in briefly) and the counter then refreshes its own amount.
void BaseInventoryHudPanel::OnCreated()
{
    // A HUD that opts out never subscribes, so its state table is not consulted either.
    if (!ListensToSignals())
        return;
    listeners.Listen<Game::Signals::GameStateChangedSignal>(*signalHub, [this](GameState, GameState next) { OnGameStateChanged(next); });
    listeners.Listen<Game::Signals::InventoryChangedSignal>(
        *signalHub, [this](InventoryType type, const Game::Utils::SuperNumber&, const Game::Utils::SuperNumber&) {
            OnInventoryChanged(type);
        });
}

// The handlers capture this panel, so they must not outlast it.
void BaseInventoryHudPanel::OnDestroyed() { listeners.Release(); }

void BaseInventoryHudPanel::OnGameStateChanged(GameState next)
{
    // The first row for a state decides alone: the search ends there even when a match makes it
    // skip, so a second row for the same state would never be reached.
    for (const StateRow& row : StateTable())
    {
        if (row.State != next)
            continue;
        if (row.SkipDuringMatch && IsMatchActive())
            return;
        if (row.Background == BackgroundAction::Show)
            ShowBackground();
        else if (row.Background == BackgroundAction::Hide)
            HideBackground();
        Apply(CoinTypePanel.Get(), row.Coins);
        Apply(DiamondTypePanel.Get(), row.Diamonds);
        Apply(ExtraLifeTypePanel.Get(), row.ExtraLives);
        Apply(SkipitsTypePanel.Get(), row.Skipits);
        Apply(CupsTypePanel.Get(), row.Cups);
        return;
    }
}

void BaseInventoryHudPanel::Apply(BaseInventoryTypePanel* counter, CounterAction action) const
{
    if (counter == nullptr)
        return;
    bool show = false;
    switch (action)
    {
        case CounterAction::Keep:
            // Leaves before the show or hide below, so the counter stays as the previous state
            // left it.
            return;
        case CounterAction::Show:
            show = true;
            break;
        case CounterAction::Hide:
            show = false;
            break;
        case CounterAction::ByLeague:
            show = leagueManager != nullptr && leagueManager->IsFeatureEnabled();
            break;
        case CounterAction::ByRevives:
            // Any count other than 0 shows the counter: hidden at 0, shown from the first revive
            // on.
            show = levelManager != nullptr && levelManager->TotalRevivesCount != 0;
            break;
    }
    if (show)
        counter->Show();
    else
        counter->Hide();
}

void BaseInventoryHudPanel::OnInventoryChanged(InventoryType type)
{
    if (IsMatchActive())
        return;
    const GameState state = gameStateManager->GetActiveState();
    // An extra life gained in play is not announced here; it has its own case below, on the
    // level-complete state.
    if (state == GameState::Playing && (type == InventoryType::Cup || type == InventoryType::Diamond || type == InventoryType::Coin))
    {
        if (BaseInventoryTypePanel* counter = CounterOf(type))
            counter->TempShow();
    }
    // Tested apart from the play case above; the Skipits branch belongs to this test and applies
    // in whatever state is active.
    if (type == InventoryType::ExtraLife && state == GameState::LevelComplete)
    {
        if (BaseInventoryTypePanel* counter = ExtraLifeTypePanel.Get())
            counter->TempShow();
    }
    else if (type == InventoryType::Skipits)
    {
        // Show and not TempShow: a ticket change in any state brings the counter in without the
        // brief-visit call used for the others.
        if (BaseInventoryTypePanel* counter = SkipitsTypePanel.Get())
            counter->Show();
    }
}

// Null means either a currency without a counter or a counter this HUD leaves out; the caller
// treats both alike.
BaseInventoryTypePanel* BaseInventoryHudPanel::CounterOf(InventoryType type) const
{
    switch (type)
    {
        case InventoryType::Coin:
            return CoinTypePanel.Get();
        case InventoryType::Diamond:
            return DiamondTypePanel.Get();
        case InventoryType::ExtraLife:
            return ExtraLifeTypePanel.Get();
        case InventoryType::Skipits:
            return SkipitsTypePanel.Get();
        case InventoryType::Cup:
            return CupsTypePanel.Get();
        default:
            return nullptr;
    }
}

bool BaseInventoryHudPanel::IsMatchActive() const { return crossPromoMatch != nullptr && crossPromoMatch->IsActive(); }

}  // namespace UI::Panels
