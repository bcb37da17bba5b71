#pragma once

// The end-of-level screens in the panel layer the game lists them in, beside the menu panels and the
// upgrade screen they open, over the screens rig with the advert gate, the cannon manager with the real
// skins, the game clock, the English texts, and fakes for the services above the screens (the reward
// burst, the tournaments button, the cash tournament).

#include "tests/screens/hud/panels/PanelsFixture.h"

#include "src/screens/level_end/GameOverPanel.h"
#include "src/screens/level_end/LevelCompletePanel.h"
#include "src/screens/level_end/LevelCompletePanelProperties.h"
#include "src/screens/level_end/LevelEndTemplates.h"
#include "src/screens/level_end/SecondChancePanel.h"
#include "src/screens/level_end/SkipLevelPanel.h"
#include "src/screens/popups/IRewardBurstEffect.h"
#include "src/screens/upgrades/UpgradePanelController.h"
#include "src/screens/upgrades/UpgradeTemplates.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/LevelData.h"
#include "src/core/services/IDravikController.h"
#include "src/core/services/ITournamentButton.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/time/TimeManager.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/templates/CannonTemplates.h"

#include "platform/ui/Button.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace UI::Panels::Testing
{

class EndBurst final : public Platform::Object, public UI::Popups::IRewardBurstEffect
{
public:
    void DoBurstEffect(Platform::Vector3, int numberToSpawn, Game::Data::InventoryType type) override { Bursts.push_back({numberToSpawn, type}); }
    struct Burst
    {
        int Count;
        Game::Data::InventoryType Type;
    };
    std::vector<Burst> Bursts;
};

class EndTournaments final : public Platform::Object, public Game::Meta::ITournamentButton
{
public:
    void ActivateTournamentButtonPanel() override { ++Activated; }
    int Activated = 0;
};

class EndDravik final : public Platform::Object, public Game::Meta::IDravikController
{
public:
    bool IsActive() const override { return Active; }
    bool IsEnabled() const override { return Active; }
    void TryShow() override {}
    void Hide() override {}
    void HideButton() override {}
    void FinishMatch() override {}
    void SetWaitingStateAfterDelay() override {}
    bool Active = false;
};

// The clips the end screens and the panels beside them play, each free to play again at once.
inline constexpr const char* LevelEndAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Button", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Tab", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Upgrade", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "GameWin", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "NewRecord", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "PowerUpActivatedCoin", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "DialogOpen", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "DialogClose", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

class LevelEndFixture : public ::testing::Test
{
protected:
    UI::Components::Testing::ScreensRig rig;
    Platform::Localization localization;
    EndBurst burst;
    EndTournaments tournaments;
    EndDravik dravik;
    FakeMissiles missiles;
    Game::Utils::TimeManager timeManager;
    UpgradePanelController upgrades;
    Game::SlowMotion::SlowMotionManager slowMotion;  // the cannons' finger-up slow motion
    Kestrane::AudioFramework::AudioManager* audio = nullptr;
    Game::Ads::GameAdsManager* ads = nullptr;
    Game::Cannon::CannonManager* cannons = nullptr;
    Kestrane::UIFramework::UIFrame* frame = nullptr;
    int waitingChanges = 0;
    int swipePrompts = 0;
    std::vector<Game::ReviveMode> revives;
    int retries = 0;

    /// Runs before the frame is built: remote switches go here.
    virtual void Configure() {}

    void SetUp() override;
    void TearDown() override;

    static Game::Config::MultiplySpinnerConfig& Spinner()
    {
        return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::MultiplySpinnerConfig>();
    }
    static Game::Config::CannonHealthConfig& Health()
    {
        return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::CannonHealthConfig>();
    }

    /// A level in play whose number is `won`, with the saved level already moved on, as the level-complete
    /// step leaves them.
    void WinLevel(int won, int collectedCoins);
    void SetSavedLevel(int level) { rig.core.playerData.Get<Game::Data::LevelData>().Level = level; }

    void Frames(int count = 1) { rig.Frames(count); }
    /// Whole frames of 1/60 s covering `seconds` (game and real time run together here).
    void Seconds(double seconds) { rig.Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    template <class T>
    T& Screen()
    {
        T* screen = frame->GetScreen<T>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static bool IsShown(const Platform::SceneObject* object) { return object != nullptr && object->IsActiveInHierarchy(); }
    template <class T>
    static bool IsShown(const Platform::WeakRef<T>& part)
    {
        const T* target = part.Get();
        if constexpr (std::is_same_v<T, Platform::SceneObject>)
            return IsShown(target);
        else
            return target != nullptr && target->GetSceneObject().IsActiveInHierarchy();
    }
    static std::string TextOf(const Platform::WeakRef<Platform::UI::Text>& text) { return text.Get() != nullptr ? text.Get()->GetText() : "<none>"; }
    double Wallet(Game::Data::InventoryType type) const { return static_cast<double>(rig.core.inventory.Get(type)); }
    void SetWallet(Game::Data::InventoryType type, double amount)
    {
        rig.core.inventory.Set(type, Game::Utils::SuperNumber::ConvertToSuperNumber(amount));
    }
    /// A press as the player makes one: only an active, interactable button takes it.
    static bool Press(Platform::UI::Button* button)
    {
        if (button == nullptr || !button->GetSceneObject().IsActiveInHierarchy() || !button->IsInteractable())
            return false;
        button->Press();
        return true;
    }
    std::size_t VideoRequests(std::string_view placement) const;
};

}  // namespace UI::Panels::Testing
