/*
 * Checks what entering StartPlay does on the way from the menu to a running level: the booster
 * offer, the clearing of the menu, the skin play counts, the extra satellite, the boss banner and
 * the skip offer. Table-driven tests put the game back into the menu for each row, write the
 * player's data, start the level and look at the active state and the visible panels. One game
 * instance serves the whole table, so a row has to set or undo whatever an earlier row may have
 * left behind.
 */
#include "tests/core/gameflow/PlayStatesScenario.h"

#include "src/core/data/SettingsData.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/SkinPlayCountData.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/screens/hud/panels/BoosterLevelStartPanel.h"
#include "src/screens/hud/panels/BossFightPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"
#include "src/screens/level_end/SkipLevelPanel.h"

#include "platform/storage/MemoryKeyValueStore.h"

#include <string>
#include <variant>

namespace Game::GameStates::PlayStatesTesting
{
namespace
{

using StartPlayStateTest = PlayStatesScenario;

// One row of the offer's conditions. A row is offered when boosters are on, the level has reached
// levelToShow, a video or a ticket can pay, no tutorial runs and it is not the first start. With
// levelToShow 1 and level 1, zero games played gives no offer and one game gives it.
struct OfferCase
{
    const char* name;
    int gamesPlayed;
    int level;
    int levelToShow;
    bool boostersEnabled;
    bool videoReady;
    int tickets;
    bool tutorialRunning;
    bool offered;
};

TEST_F(StartPlayStateTest, TheBoosterOfferOpensOnlyWhenThePlayerMayAndCanPayForOne)
{
    const OfferCase cases[] = {
        {"a video to pay with", 3, 2, 2, true, true, 0, false, true},
        {"a skip ticket to pay with", 3, 2, 2, true, false, 1, false, true},
        {"nothing to pay with", 3, 2, 2, true, false, 0, false, false},
        {"below the level of the offer", 3, 1, 2, true, true, 1, false, false},
        {"boosters switched off", 3, 2, 2, false, true, 1, false, false},
        {"the first start of the game", 0, 1, 1, true, true, 1, false, false},
        {"the same level once a game was played", 1, 1, 1, true, true, 1, false, true},
        {"the tutorial running", 3, 2, 2, true, true, 1, true, false},
    };
    for (const OfferCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoostersConfig().LevelToShow = c.levelToShow;
        BoostersConfig().BoostersEnabled = c.boostersEnabled;
        // The previous row ended in Playing, whether or not it had an offer, so the menu has to be
        // entered again before StartPlay can be.
        EnterMenuFrom(GameState::SecondChance);
        // The player's values are written once the menu is up and before the change to StartPlay,
        // so they are the ones in force when the offer is decided.
        stats->SetStat(Data::StatType::GamesPlayed, c.gamesPlayed);
        data->Get<Data::LevelData>().Level = c.level;
        data->Get<Data::InventorySuperData>().Set(Data::InventoryType::Skipits, Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(c.tickets)));
        publisher->SetRewardedVideoAvailable(c.videoReady);
        if (c.tutorialRunning)
            tutorial->StartTutorial();

        states->ChangeGameState(GameState::StartPlay);
        Settle();

        // Without an offer StartPlay does not hold the player: the same change runs on into
        // Playing within the settling time.
        EXPECT_EQ(states->GetActiveState(), c.offered ? GameState::StartPlay : GameState::Playing);
        EXPECT_EQ(Visible<UI::Panels::BoosterLevelStartPanel>(), c.offered);
        // Ended here so that the running tutorial does not suppress the offer in a row added after
        // this one.
        if (c.tutorialRunning)
            tutorial->FinishTutorial();
        if (!c.offered)
            continue;
        // The offer's close is the start of the level.
        frame->GetScreen<UI::Panels::BoosterLevelStartPanel>()->Skip();
        Frames(2);
        EXPECT_EQ(states->GetActiveState(), GameState::Playing);
        EXPECT_NE(levels->GetLevelModel(), nullptr);
    }
}

TEST_F(StartPlayStateTest, TheStartClearsTheMenuAndCountsTheRunForTheSkinsInUse)
{
    ReturningPlayer(2);
    EnterMenuFrom(GameState::SecondChance);
    // Without this the checks for hidden panels further down could pass on a menu that never
    // opened.
    ASSERT_TRUE(Visible<UI::Panels::HudButtonsPanel>());
    Data::SkinData& skins = data->Get<Data::SkinData>();
    const std::int32_t themeId = skins.Get(Data::SkinType::ThemeSkin);
    const std::int32_t cannonId = skins.Get(Data::SkinType::CannonSkin);
    // Held by reference, so the reads after the start see the new counts, while themePlays and
    // cannonPlays are copies of the old ones.
    const Data::SkinPlayCountData& counts = data->Get<Data::SkinPlayCountData>();
    const std::int32_t themePlays = counts.ThemeUsages.Get(themeId);
    const std::int32_t cannonPlays = counts.CannonUsages.Get(cannonId);
    const std::string key = Data::PlayerDataManager::KeyOf<Data::SkinPlayCountData>();
    // Reads the text committed to the store under the key, or an empty string when there is no
    // entry or it holds another type. std::get is reached only after the type check, so it cannot
    // throw.
    const auto stored = [this, &key] {
        const auto& committed = game->Store().Committed();
        const auto found = committed.find(key);
        return found != committed.end() && std::holds_alternative<std::string>(found->second) ? std::get<std::string>(found->second)
                                                                                            : std::string();
    };
    const std::string before = stored();

    ASSERT_TRUE(StartLevel());
    Settle();

    EXPECT_FALSE(Visible<UI::Panels::HudButtonsPanel>());
    EXPECT_FALSE(Visible<UI::Panels::SwipeToStartPanel>());
    EXPECT_FALSE(Visible<UI::Panels::LogoPanel>());
    EXPECT_EQ(counts.ThemeUsages.Get(themeId), themePlays + 1);
    EXPECT_EQ(counts.CannonUsages.Get(cannonId), cannonPlays + 1);
    // The counts above live in memory; a changed committed text shows that the start also saved
    // them.
    EXPECT_NE(stored(), before);
}

// The expected count is a std::size_t to match size(), which avoids comparing signed with
// unsigned.
struct ExtraCannonCase
{
    const char* name;
    bool setting;
    int satellitesBefore;
    std::size_t satellitesAfter;
};

TEST_F(StartPlayStateTest, TheExtraCannonSettingAddsOneSatelliteUpToTwo)
{
    const ExtraCannonCase cases[] = {
        {"setting off", false, 0, 0},
        {"no satellite yet", true, 0, 1},
        {"one satellite already", true, 1, 2},
        {"two satellites already", true, 2, 2},
    };
    for (const ExtraCannonCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ReturningPlayer(2);
        EnterMenuFrom(GameState::SecondChance);
        // Satellites of the previous row would add to this one, so the loop below must begin from
        // none.
        cannons->RemoveSatelliteCannons();
        for (int i = 0; i < c.satellitesBefore; ++i)
            cannons->AddSatelliteCannon(false);
        data->Get<Data::SettingsData>().Set(Data::SettingsType::ExtraCannonOnLevelStart, c.setting);
        ASSERT_TRUE(StartLevel());
        // The setting adds one and stops at two: 0 becomes 1, 1 becomes 2, and 2 stays 2.
        EXPECT_EQ(cannons->GetSatelliteCannons().size(), c.satellitesAfter);
    }
}

TEST_F(StartPlayStateTest, ABossLevelIsAnnouncedForFiveSecondsOfRealTime)
{
    ReturningPlayer(5);
    EnterMenuFrom(GameState::SecondChance);
    // Taken before the start because the check is on the increase, not on the total.
    const std::size_t bossSounds = Plays(Config::Constants::Audio::BOSS_APPEARS);
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(levels->GetLevelModel()->IsBossLevel());
    EXPECT_GE(Plays(Config::Constants::Audio::BOSS_APPEARS), bossSounds + 1);
    // Real time: a paused game does not hold the banner on screen.
    states->ChangeGameState(GameState::Paused);
    // At 60 frames a second this is four seconds, so the banner must still be up although the game
    // is paused.
    Frames(60 * 4);
    EXPECT_TRUE(Visible<UI::Panels::BossFightPanel>());
    // Two more seconds make six in all, past the five the banner lasts.
    Frames(60 + 60);
    EXPECT_FALSE(Visible<UI::Panels::BossFightPanel>());
}

// The base row is offered: two attempts, a video ready, no booster. Each other row changes one of
// these values and loses the offer.
struct SkipOfferCase
{
    const char* name;
    int attempts;
    bool videoReady;
    bool boosterActive;
    bool offered;
};

TEST_F(StartPlayStateTest, ALevelFailedBeforeOffersItsSkipUnlessABoosterWasBought)
{
    const SkipOfferCase cases[] = {
        {"second attempt with a video ready", 2, true, false, true},
        {"first attempt", 1, true, false, false},
        {"no video", 2, false, false, false},
        {"a booster bought for the level", 2, true, true, false},
    };
    for (const SkipOfferCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ReturningPlayer(2);  // below the booster offer's level
        EnterMenuFrom(GameState::SecondChance);
        // Written after the menu is entered and before the level starts; 1 stands for a level not
        // failed before, 2 for a repeat.
        stats->SetStat(Data::StatType::LevelAttempts, c.attempts);
        publisher->SetRewardedVideoAvailable(c.videoReady);
        // Set in each row, true or false, so a booster from one row cannot decide the next.
        boosters.Active = c.boosterActive;
        ASSERT_TRUE(StartLevel());

        Settle();
        EXPECT_EQ(Visible<UI::Panels::SkipLevelPanel>(), c.offered);
    }
}

}  // namespace
}  // namespace Game::GameStates::PlayStatesTesting
