/*
 * Wins levels on the shared rig and checks what follows: the figures booked, the boss chest, the
 * league request, the level-complete screen and the popups and buttons behind it. Some tests go
 * through a real win, where boss level, connection and previous state decide the path; others call
 * the state's own methods directly after setting the player's level. Signals and real time drive
 * the waits, while fakes count the requests to the league, the tournaments and the cross
 * promotion. The table rows share one game, so counters are zeroed and screens closed between
 * them.
 */
#include "src/core/gameflow/LevelCompleteState.h"

#include "tests/core/gameflow/EndStatesRig.h"

#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/SkipitsData.h"
#include "src/core/data/StatType.h"
#include "src/core/services/SkipitsConfig.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/items/model/IAbilityController.h"
#include "src/items/model/ItemsManager.h"
#include "src/items/model/ShockWaveConfig.h"
#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/level_end/LevelCompletePanel.h"
#include "src/screens/popups/ItemUnlockedPopup.h"
#include "src/screens/popups/SkipitsPopup.h"

#include "platform/core/Log.h"

namespace Game::GameStates::Testing
{
namespace
{

using Items::Ability::AbilityType;

/// An ability the items manager can announce: only its type and unlock level matter here.
class UnlockableAbility final : public Platform::Object, public Items::Ability::IAbilityController
{
public:
    void Init() override {}
    void LoadAndInitTemplates(Platform::Transform&) override {}
    void Refresh() override {}
    AbilityType Type() const override { return AbilityType::ShockWave; }
    Items::Ability::AbilityActivateType ActivateType() const override { return Items::Ability::AbilityActivateType::Charge; }
    const Items::Ability::AAbilityConfig& Config() const override { return config; }
    void StartAbility(std::function<void()>) override {}
    void StopAbility() override {}
    Platform::Routine TimeoutRoutine(std::function<void()>) override { co_return; }
    float GetChargeTime() override { return 0.0f; }
    float GetCurrentTierBallValueMultiplier() override { return 0.0f; }

    // Left open to the test, which sets the unlock level here before the items manager is given
    // the ability.
    Items::Ability::ShockWaveConfig config;
};

class LevelCompleteStateTest : public EndStatesRig
{
protected:
    Ads::SkipitsConfig& SkipitsConfig() { return Container().Get<Config::RemoteConfigsManager>().SkipitsConfig(); }
    // Writes into the shared config record, so the value stays for later rows until it is set
    // again.
    void SetSpinner(bool isEnabled) { Config::RemoteConfigs::GetItemOrDefault<Config::MultiplySpinnerConfig>().Enabled = isEnabled; }
    void SetCurrentLevel(std::int32_t level) { PlayerData().Get<Data::LevelData>().Level = level; }

    /// Plays `level` and wins it, from play or (as the skip-level video does) from the pause, with the
    /// connection as given at the moment of the win.
    void Win(std::int32_t level, bool throughPause = false, bool online = true)
    {
        StartLevel(level);
        if (throughPause)
            states->ChangeGameState(GameState::Paused);
        // The connection changes only after the level has started and just before it is won,
        // because the win is what reads it.
        reachability->SetReachable(online);
        levels->CompleteLevel();
    }
    void BackToMenu()
    {
        states->ChangeGameState(GameState::Waiting);
        Frame().Close<UI::Panels::LevelCompletePanel>();
        Frames(30);
    }
    // Stands in for the player closing the chest: the state listens for this signal, so no real
    // chest popup is needed.
    void CloseBossChest() { hub->Get<Signals::ChestPopupClosedSignal>().Dispatch(); }
};

TEST_F(LevelCompleteStateTest, WithoutABossChestPopupABossLevelEndsOnceItsDropsHaveFallen)
{
    // Level 5 counts as a boss level, yet with no chest popup there will be no closing signal. The
    // fall of the drops alone must then lead on to the league and the screen.
    RemakeLevelCompleteWithoutBossChest();
    Win(5, false, true);
    EXPECT_FALSE(IsVisible<UI::Panels::LevelCompletePanel>());
    RealSeconds(2.5);  // the boss drops fall for 2 s
    EXPECT_TRUE(IsVisible<UI::Panels::LevelCompletePanel>()) << "a boss level must not wait for a chest that never opens";
    EXPECT_EQ(league.Calls, 1);
}

TEST_F(LevelCompleteStateTest, AskForTheRatingPromptOnlyAfterAWonPlay)
{
    struct Case
    {
        const char* Name;
        bool ThroughPause;
        std::size_t ExpectedRequests;
    };
    const Case cases[] = {
        {"won in play", false, 1},
        {"skipped through the video from the pause", true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A fresh capture in each row, opened before the win, keeps the request logged by the
        // first win out of the second count, which has to be 0.
        Platform::LogCapture log;
        Win(3, c.ThroughPause);
        EXPECT_EQ(states->GetActiveState(), GameState::LevelComplete);
        EXPECT_EQ(log.Count("App rating prompt requested"), c.ExpectedRequests);
        BackToMenu();
    }
}

TEST_F(LevelCompleteStateTest, TheLeagueAndTheScreenFollowTheBossChestAndTheConnection)
{
    struct Case
    {
        const char* Name;
        std::int32_t Level;
        bool Online;
        bool ExpectScreenAtOnce;
        int ExpectedLeagueRequests;
    };
    // Online, an ordinary win holds the screen back for the league request; offline there is no
    // request, so level 3 shows the screen at once. On level 5 the chest comes first either way,
    // which is why even the offline row expects no screen at once.
    const Case cases[] = {
        {"ordinary level, online", 3, true, false, 1},
        {"ordinary level, offline", 3, false, true, 0},
        {"boss level, online", 5, true, false, 1},
        {"boss level, offline", 5, false, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        league.Calls = 0;
        Win(c.Level, false, c.Online);
        EXPECT_EQ(IsVisible<UI::Panels::LevelCompletePanel>(), c.ExpectScreenAtOnce);
        // Multiples of 5 are the boss levels: 5 takes this branch, 3 the other.
        if (c.Level % 5 == 0)
        {
            // Longer than the 2 s fall of the drops, so only the open chest can still be holding
            // things back.
            RealSeconds(3.0);
            EXPECT_EQ(league.Calls, 0) << "nothing comes before the chest is closed";
            EXPECT_FALSE(IsVisible<UI::Panels::LevelCompletePanel>());
            CloseBossChest();
        }
        else
        {
            // Needed for the online row, where the league comes after this delay; offline the
            // screen is already open and the wait changes nothing.
            RealSeconds(LevelCompleteState::LeaguePopupDelay);
        }
        EXPECT_TRUE(IsVisible<UI::Panels::LevelCompletePanel>());
        EXPECT_EQ(league.Calls, c.ExpectedLeagueRequests);
        if (c.ExpectedLeagueRequests > 0)
        {
            // Looked at only when a request was made, since the fake would otherwise still hold
            // the flag from an earlier row.
            EXPECT_TRUE(league.LastRefresh);
        }
        if (c.Level % 5 == 0)
        {
            // A chest opened later from the menu buttons leads nowhere.
            CloseBossChest();
            EXPECT_EQ(league.Calls, c.ExpectedLeagueRequests);
        }
        reachability->SetReachable(true);
        BackToMenu();
    }
}

TEST_F(LevelCompleteStateTest, AWinBooksTheBurstsAndStartsTheAttemptsAgain)
{
    StartLevel(3);
    // The attempts and the burst count are written after the start, so whatever starting a level
    // does to them can't disturb the numbers checked below.
    Stats().SetStat(Data::StatType::LevelAttempts, 4);
    const std::int64_t burstsBefore = Stats().GetStat(Data::StatType::TotalOrbBursts);
    levels->GetLevelModel()->BlastedBallCount = 12;
    levels->CompleteLevel();
    EXPECT_EQ(Stats().GetStat(Data::StatType::LevelAttempts), 0);
    EXPECT_EQ(Stats().GetStat(Data::StatType::TotalOrbBursts), burstsBefore + 12);
    EXPECT_EQ(levels->GetLevelModel()->BlastedBallCount, 0);
}

TEST_F(LevelCompleteStateTest, TheFreeTicketPopupShowsFromItsLevelUntilClaimed)
{
    struct Case
    {
        const char* Name;
        bool SkipitsEnabled;
        bool ShowPopup;
        std::int32_t Level;
        bool Claimed;
        bool Expected;
    };
    // The level limit is inclusive: with 15 configured, 15 shows the popup and 14 does not. The
    // last three rows sit well above it at level 40 and change one switch each, so that switch
    // alone must hold the popup back.
    const Case cases[] = {
        {"at its level", true, true, 15, false, true},
        {"above its level", true, true, 40, false, true},
        {"below its level", true, true, 14, false, false},
        {"already claimed", true, true, 40, true, false},
        {"tickets off", false, true, 40, false, false},
        {"popup off", true, false, 40, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SkipitsConfig().SkipitsEnabled = c.SkipitsEnabled;
        SkipitsConfig().ShowPopup = c.ShowPopup;
        SkipitsConfig().ShowPopupOnLevel = 15;
        PlayerData().Get<Data::SkipitsData>().PopupSkipitsClaimed = c.Claimed;
        SetCurrentLevel(c.Level);
        // The result has to agree with what is on screen, because a caller learns from it whether
        // a popup has taken the player's attention.
        EXPECT_EQ(levelComplete->TryShowSkipitsPopup(), c.Expected);
        EXPECT_EQ(IsVisible<UI::Popups::SkipitsPopup>(), c.Expected);
        // Closing takes some frames; without them the popup of this row could still be visible in
        // the next one.
        Frame().Close<UI::Popups::SkipitsPopup>();
        Frames(60);
    }
}

TEST_F(LevelCompleteStateTest, TheUnlockPopupAnnouncesTheFirstUnannouncedItem)
{
    SetCurrentLevel(100);
    EXPECT_FALSE(levelComplete->TryShowItemUnlockPopup()) << "this game binds no abilities yet";
    EXPECT_FALSE(IsVisible<UI::Popups::ItemUnlockedPopup>());

    UnlockableAbility ability;
    ability.config.LevelToUnlock = 50;
    auto& items = Container().Get<Items::ItemsManager>();
    // Registered under the interface type rather than the concrete class, as that is what the
    // items manager asks the container for.
    const Kestrane::InjectionFramework::ContainerRegistry registry(typeid(Items::Ability::IAbilityController), ability);
    Container().RegisterInstance(registry);
    // The manager was injected before this ability existed, so it must be injected again to find
    // it.
    Container().Inject(&items);
    // Takes the ability out again when the test ends, also when a failed ASSERT returns early. It
    // is declared after the ability and the registry, so it is destroyed before them, while both
    // can still be used. The second injection makes the manager let go of an object that lives on
    // this stack.
    struct Restore
    {
        Kestrane::InjectionFramework::DiContainer& Container;
        const Kestrane::InjectionFramework::ContainerRegistry& Registry;
        Items::ItemsManager& Items;
        ~Restore()
        {
            Container.Unregister(Registry);
            Container.Inject(&Items);
        }
    } restore{Container(), registry, items};

    // The unlock level is inclusive here: with 50 configured, 49 announces nothing and 50 does.
    SetCurrentLevel(49);
    EXPECT_FALSE(levelComplete->TryShowItemUnlockPopup());
    SetCurrentLevel(50);
    EXPECT_TRUE(levelComplete->TryShowItemUnlockPopup());
    auto* popup = Frame().GetScreen<UI::Popups::ItemUnlockedPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(IsVisible<UI::Popups::ItemUnlockedPopup>());
    ASSERT_NE(popup->PopupProperties(), nullptr);
    EXPECT_EQ(popup->PopupProperties()->ItemType, Items::ItemType::Accessory);
    // The popup carries the subtype as a plain int whose meaning depends on the item type, hence
    // the cast.
    EXPECT_EQ(popup->PopupProperties()->ItemSubType, static_cast<int>(AbilityType::ShockWave));
    Frame().Close<UI::Popups::ItemUnlockedPopup>();
    Frames(60);

    // This list is the record of what was announced. The level stays at 50, so the new entry alone
    // turns the answer to false.
    PlayerData().Get<Data::AbilityUnlockedPopupData>().UnlockedAbilityTypes.push_back(AbilityType::ShockWave);
    EXPECT_FALSE(levelComplete->TryShowItemUnlockPopup()) << "an announced ability is not announced again";
}

TEST_F(LevelCompleteStateTest, LeavingTheScreenOpensTheFollowUpsWhileStillInTheMenu)
{
    struct Case
    {
        const char* Name;
        bool Spinner;
        bool SkipitsDue;
        bool LevelAlreadyStarted;
        bool ExpectHud;
        bool ExpectSkipits;
        int ExpectedCrossPromo;
    };
    // With nothing due, the menu buttons return and the cross promotion is asked once. A due
    // ticket popup takes the place of that request. The spinner keeps all three back, and so does
    // a level that has already started, even though tickets are due in that row.
    const Case cases[] = {
        {"nothing due", false, false, false, true, false, 1},
        {"free tickets due", false, true, false, true, true, 0},
        {"spinner on", true, false, false, false, false, 0},
        {"next level already started", false, true, true, false, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SetSpinner(c.Spinner);
        SkipitsConfig().SkipitsEnabled = true;
        SkipitsConfig().ShowPopup = c.SkipitsDue;
        // Level 3 is past this limit, so SkipitsDue alone decides whether the popup is wanted.
        SkipitsConfig().ShowPopupOnLevel = 1;
        PlayerData().Get<Data::SkipitsData>().PopupSkipitsClaimed = false;
        // Closed beforehand, so that the buttons can be visible later only because leaving the
        // screen opened them.
        Frame().Close<UI::Panels::HudButtonsPanel>();
        Win(3, false, false);  // offline: the screen at once
        reachability->SetReachable(true);
        auto* panel = Frame().GetScreen<UI::Panels::LevelCompletePanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->Properties, nullptr);
        ASSERT_TRUE(panel->Properties->CanSkip);
        // The player can be in the next level before the screen's callback arrives; menu
        // follow-ups would then open over play.
        if (c.LevelAlreadyStarted)
            states->ChangeGameState(GameState::StartPlay);
        // Zeroed right before the callback, so requests made during the win are not counted.
        crossPromo.Calls = 0;
        // Calls what the screen itself would call on leaving, without playing its animation.
        panel->Properties->CanSkip();
        EXPECT_EQ(IsVisible<UI::Panels::HudButtonsPanel>(), c.ExpectHud);
        EXPECT_EQ(IsVisible<UI::Popups::SkipitsPopup>(), c.ExpectSkipits);
        EXPECT_EQ(crossPromo.Calls, c.ExpectedCrossPromo);
        Frame().Close<UI::Popups::SkipitsPopup>();
        BackToMenu();
    }
}

TEST_F(LevelCompleteStateTest, WithoutTheSpinnerTheMenuButtonsOpenAboveTheirUnlockLevels)
{
    struct Case
    {
        std::int32_t NextLevel;
        bool ExpectChest;
        bool ExpectMissile;
    };
    // The unlock levels of the local tuning: free chest 5, missile 10.
    const Case cases[] = {{5, false, false}, {6, true, false}, {10, true, false}, {11, true, true}};
    SetSpinner(false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.NextLevel);
        // The buttons of the previous row have to be gone, or a visible one would prove nothing
        // about this level.
        Frame().Close<UI::Panels::ChestButtonPanel>();
        Frame().Close<UI::Panels::MissileButtonPanel>();
        Frames(30);
        tournaments.Calls = 0;
        SetCurrentLevel(c.NextLevel);
        levelComplete->ShowLevelCompleteUI();
        EXPECT_EQ(IsVisible<UI::Panels::ChestButtonPanel>(), c.ExpectChest);
        EXPECT_EQ(IsVisible<UI::Panels::MissileButtonPanel>(), c.ExpectMissile);
        // The tournament button is asked for at every level in the table, including 5, where
        // neither of the other two opens.
        EXPECT_EQ(tournaments.Calls, 1);
        EXPECT_TRUE(IsVisible<UI::Panels::LevelCompletePanel>());
        Frame().Close<UI::Panels::LevelCompletePanel>();
    }
}

}  // namespace
}  // namespace Game::GameStates::Testing
