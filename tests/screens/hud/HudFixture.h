#pragma once

// The currency HUD of either generation in a frame of two layers, "Panels" (a menu and a store) and "Hud"
// (the three HUD screens), over the screens' rig, with small fakes for the league, the tournaments and the store.

#include "src/screens/hud/BaseInventoryHudPanel.h"
#include "src/screens/hud/HudTemplates.h"
#include "src/screens/hud/IHudLeague.h"
#include "src/screens/hud/IHudStore.h"
#include "src/screens/hud/IHudTournaments.h"
#include "src/screens/hud/InventoryHudPanel.h"
#include "src/screens/hud/InventoryHudPanelStore.h"
#include "src/screens/hud/InventoryNewHudPanel.h"
#include "src/screens/hud/InventoryNewTypePanel.h"
#include "src/screens/hud/InventoryPanelController.h"
#include "src/screens/hud/InventoryTypePanel.h"

#include "src/core/config/UIConfig.h"
#include "src/core/services/SkipitsConfig.h"
#include "src/frameworks/ui_frame/UIFrame.h"

#include "tests/screens/components/TestScreens.h"

#include "platform/ui/AlphaGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{

enum class Generation
{
    Classic,  // sliding counters
    New,      // fading counters over a strip
};

inline std::string GenerationName(const ::testing::TestParamInfo<Generation>& info)
{
    return info.param == Generation::New ? "New" : "Classic";
}

class FakeLeague final : public Platform::Object, public IHudLeague
{
public:
    bool IsFeatureEnabled() const override { return Enabled; }
    std::int32_t CurrentStarsCount() const override { return Stars; }
    bool Enabled = true;
    std::int32_t Stars = 0;
};

class FakeTournaments final : public Platform::Object, public IHudTournaments
{
public:
    bool IsFeatureEnabled() const override { return Enabled; }
    bool HasActiveTournament() const override { return Active; }
    bool Enabled = false;
    bool Active = false;
};

class FakeStore final : public Platform::Object, public IHudStore
{
public:
    bool IsHudButtonsPanelVisible() const override { return MenuVisible; }
    bool IsStoreVisible() const override { return StoreVisible; }
    void ShowShopSection(Game::ShopSection section) override { Calls.push_back("switch " + std::to_string(static_cast<int>(section))); }
    void OpenStoreAtShop(Game::ShopSection section) override { Calls.push_back("open " + std::to_string(static_cast<int>(section))); }
    bool MenuVisible = true;
    bool StoreVisible = false;
    std::vector<std::string> Calls;
};

class HudFixture : public ::testing::Test
{
protected:
    using GameState = Game::GameStates::GameState;
    using InventoryType = Game::Data::InventoryType;

    Components::Testing::ScreensRig rig;
    FakeLeague league;
    FakeTournaments tournaments;
    FakeStore store;
    InventoryPanelController controller;
    Kestrane::UIFramework::UIFrame* frame = nullptr;
    Generation generation = Generation::New;

    /// The rig and the frame with the chosen generation; `beforeFrame` runs once the services are up,
    /// before the screens are made (remote switches, balances).
    void Build(Generation chosen, const std::function<void()>& beforeFrame = {}, Platform::Camera* uiCamera = nullptr);

    /// Opens the HUD through the controller, enters the menu and lets the counters start.
    void OpenInMenu();
    void Enter(GameState state) { rig.states.ChangeGameState(state); }
    void Add(InventoryType type, double amount);
    /// Whole frames of 1/60 s covering `seconds` (scaled and real time advance alike at time scale 1).
    void Seconds(double seconds) { rig.Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    BaseInventoryHudPanel& Panel() const { return *controller.GetPanel(); }
    BaseInventoryTypePanel& Counter(InventoryType type) const;
    /// On screen: a classic counter slid in (flag set, at x = 0), a new one active at full alpha.
    bool IsOnScreen(InventoryType type) const;
    /// On its way or there: the counter's own flag (classic) or its object's activity (new).
    bool CountsAsShown(InventoryType type) const;
    Game::Config::Configs& Configs() { return rig.core.configManager.Configs(); }
};

class HudBothGenerations : public HudFixture, public ::testing::WithParamInterface<Generation>
{
protected:
    void SetUp() override { Build(GetParam()); }
};

}  // namespace UI::Panels::Testing
