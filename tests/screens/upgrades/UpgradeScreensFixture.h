/*
 * Sets up what the upgrade tests share and gives them short calls for changing the player's state,
 * working the screens and reading the buttons. Setup prepares audio, adverts and texts but leaves
 * out the frame, so a test sets its switches, calls BuildFrame once and only then opens a screen
 * or asks for a tab or card. The setters write to the rig's own data, and the readers look at the
 * real widgets, so a test compares the two ends of the path between them.
 */
#pragma once

// The upgrade screens in a frame of one panel layer, over the screens rig, with the advert gate, an audio
// manager that knows the tab sound, the English texts and the upgrade panel controller; the frame is
// built when a test has set the remote switches it wants.

#include "src/screens/upgrades/UpgradeNewPanel.h"
#include "src/screens/upgrades/UpgradePanel.h"
#include "src/screens/upgrades/UpgradePanelController.h"
#include "src/screens/upgrades/UpgradePanelTab.h"
#include "src/screens/upgrades/UpgradeTemplates.h"
#include "src/screens/upgrades/UpgradeTypePanel.h"

#include "src/screens/components/RVButton.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"
#include "src/core/data/FreeUpgradeData.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/services/GameAdsManager.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UISettings.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/os/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{

using Game::Data::UpgradeType;

// The rig's interface clips plus the tab sound.
inline constexpr const char* UpgradeAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Button", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Tab", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Upgrade", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

class UpgradeScreensFixture : public ::testing::Test
{
protected:
    Components::Testing::ScreensRig rig;
    Platform::Localization texts;
    UpgradePanelController controller;
    // The scene objects created in setup hold the audio and advert managers; these are plain
    // pointers to them.
    Kestrane::AudioFramework::AudioManager* audio = nullptr;
    Game::Ads::GameAdsManager* ads = nullptr;
    // Null until BuildFrame has run, which a test can check to avoid building twice.
    Kestrane::UIFramework::UIFrame* frame = nullptr;

    void SetUp() override
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        Platform::Runtime& runtime = rig.core.runtime;
        // The clip table is registered under the manager's resource name before the manager is
        // initialised.
        runtime.GetResources().RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, UpgradeAudioDatabase);
        Platform::Scene& persistent = runtime.Scenes().GetPersistentScene();
        audio = &persistent.CreateObject("Upgrade Audio").AddComponent<Kestrane::AudioFramework::AudioManager>();
        audio->Init();
        audio->TurnOnSounds();
        rig.core.container.RegisterInstance(ContainerRegistry(*audio));  // ahead of the rig's: the screens get it
        rig.Start();

        ads = &persistent.CreateObject("Ads").AddComponent<Game::Ads::GameAdsManager>();
        // The gate is registered for the screens, then gets its own dependencies, and is
        // initialised only after that.
        rig.core.container.RegisterInstance(ContainerRegistry(*ads));
        rig.core.container.Inject(ads);
        ads->Init();

        std::ifstream english(std::string(ORBBURST_CONTENT_DIR) + "/localization/EN.json");
        std::stringstream table;
        table << english.rdbuf();
        texts.LoadTableText("EN", table.str());
        runtime.SetService<Platform::Localization>(&texts);
        // Patterns for the values on the cards, with {0} standing for the number; a test can
        // replace them to act out a change of language.
        rig.translator.Texts["FIRE_FREQUENCE_VALUE"] = "{0} shots/s";
        rig.translator.Texts["HEALTH_POINT"] = "{0} HP";
    }

    // The advert gate lets go of the publisher when destroyed, and the rig's publisher goes before its
    // runtime's scenes do.
    void TearDown() override { rig.core.runtime.DestroyImmediate(ads->GetSceneObject()); }

    // Gives a reference to the shared settings item, so writing through it changes what the game
    // code reads.
    static Game::Config::CannonHealthConfig& Health()
    {
        return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::CannonHealthConfig>();
    }
    static void SetHealthUpgrades(bool active)
    {
        // Both flags move together: the tests know health upgrades only as fully on or fully off.
        Health().HealthEnabled = active;
        Health().HealthUpgradeEnabled = active;
    }

    /// Registers the templates and builds the frame with both generations listed, after the switches.
    void BuildFrame(bool useNewPanel = false)
    {
        using namespace Kestrane::UIFramework;
        // Written first, because the choice of generation has to be settled when the frame creates
        // its screens.
        Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNewUpgradePanel = useNewPanel;
        UpgradeTemplates::Register(rig.core.runtime.GetResources());
        UISettings settings;
        // Both templates are listed whatever the switch says, so a missing screen is the work of
        // the switch and not of this list.
        settings.layers = {LayerInfo{.Name = "Panels", .LayerType = LayerType::Panel,
                                     .Screens = {ScreenInfo{.Template = UpgradeTemplates::UpgradePanelPath},
                                                 ScreenInfo{.Template = UpgradeTemplates::UpgradeNewPanelPath}}}};
        frame = &settings.BuildUIFrame();
        Kestrane::InjectionFramework::DiContainer& container = rig.core.container;
        container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*frame));
        // Added before Initialize, so that the screens created there are injected as they appear.
        frame->OnScreenCreated.AddListener([&container](UIScreenBase& screen) { container.InjectAllComponentsOn(screen.GetSceneObject()); });
        frame->Initialize(nullptr);
        // The controller is injected after the frame has been registered and initialised, and
        // starts last.
        container.Inject(&controller);
        controller.Init();
    }

    /// Opens the chosen generation and lets its fade in finish.
    void Open()
    {
        controller.Open();
        rig.Frames(30);
    }
    void Close()
    {
        controller.Close();
        rig.Frames(30);
    }

    // Only for a frame built with the tabbed generation: with the newer one the lookup gives null
    // and there is nothing to refer to. Tab and Card build on it and share that condition.
    UpgradePanel& Panel() const { return *frame->GetScreen<UpgradePanel>(); }
    UpgradePanelTab& Tab(UpgradeType type) const { return *Panel().FindTab(type); }
    UpgradeTypePanel& Card(UpgradeType type) const { return *Tab(type).Panel.Get(); }
    /// The card of a type on the newer screen.
    UpgradeTypePanel& NewCard(UpgradeType type) const
    {
        std::vector<UpgradeTypePanel*> cards;
        frame->GetScreen<UpgradeNewPanel>()->GetSceneObject().GetComponentsInChildren(cards, true);
        for (UpgradeTypePanel* card : cards)
            if (card->Type == type)
                return *card;
        // Throwing instead of returning null lets a test expect a card to be absent, as with
        // health while it is switched off.
        throw std::logic_error("no card of that type");
    }

    void SetCoins(int coins)
    {
        // Replaces the whole balance and does not add to it, so SetCoins(3) after SetCoins(2)
        // leaves 3.
        rig.core.inventory.Set(Game::Data::InventoryType::Coin, Game::Utils::SuperNumber::ConvertToSuperNumber(coins));
    }
    // Narrowed to int, which is enough for the small balances the tests compare.
    int Coins() const { return static_cast<int>(rig.core.inventory.Get(Game::Data::InventoryType::Coin)); }
    // Sets the level directly, with no price taken and no check of the unlock chain.
    void SetLevel(UpgradeType type, int level) { rig.core.upgrades.SetUpgrade(type, level); }
    int Level(UpgradeType type) const { return rig.core.upgrades.GetUpgradeLevel(type); }
    void Offer(UpgradeType type) { rig.core.playerData.Get<Game::Data::FreeUpgradeData>().SelectedUpgradeType = type; }
    void SetVideo(bool available) { rig.core.publisher.SetRewardedVideoAvailable(available); }

    // A button is shown or hidden through its parent, the holder, so that is the object asked.
    // Only the holder's own flag counts, which lets a test read a card whose tab is not the shown
    // one. A missing button counts as not shown.
    static bool HolderShown(const Platform::Component* button)
    {
        return button != nullptr && button->GetSceneObject().GetParent()->IsActiveSelf();
    }
    static bool BuyShown(const UpgradeTypePanel& card) { return HolderShown(card.UpgradeButton.Get()); }
    static bool BuyUsable(const UpgradeTypePanel& card) { return card.UpgradeButton->GetInteractableFlag(); }
    static bool FreeShown(const UpgradeTypePanel& card) { return HolderShown(card.FreeUpgradeButton.Get()); }
    static bool MaxedShown(const UpgradeTypePanel& card) { return HolderShown(card.MaxedUpgradeButton.Get()); }
    static const std::string& CostOf(const UpgradeTypePanel& card) { return card.CostText->GetText(); }
    // Frames run after the press so that its effects have settled before the test looks. A card
    // that has only just been shown needs frames before the press as well.
    void PressBuy(UpgradeTypePanel& card)
    {
        card.UpgradeButton->Press();
        rig.Frames();
    }
    void PressFree(UpgradeTypePanel& card)
    {
        // The video button wraps a plain button, and that inner one takes the press.
        card.FreeUpgradeButton->Button()->Press();
        rig.Frames();
    }
};

}  // namespace UI::Panels::Testing
