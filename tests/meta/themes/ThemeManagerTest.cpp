/*
 * Checks how the theme manager builds, changes, unlocks and announces themes, over content
 * registered in memory. A test puts saved records into the rig, starts it, acts, then compares the
 * signals heard, the popups opened, the errors logged and the number of store flushes. Order
 * matters: whatever the manager reads at start must be in place before Start, and Listen comes
 * after Start where the first build is of no interest. Tests that loop over cases make a new rig
 * for each, so no record or signal carries over from one case to the next.
 */
#include "tests/meta/themes/ThemeRig.h"

#include "src/meta/themes/IThemeUnlockCondition.h"

#include "src/core/data/ISkinCollection.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/UnlockedThemesData.h"
#include "src/core/services/IAnalyticsThemeNames.h"
#include "src/core/states/GameState.h"

#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Testing
{
namespace
{

using Data::SkinType;
using Data::UnlockedThemesData;
using GameStates::GameState;

// Ids equal positions here, which lets tests pass the same number to Meta and ChangeTheme. A new
// player already meets theme 0, whose target is 0, while the other three need progress. Only theme
// 0 has a thumbnail.
constexpr const char* Collection = R"({"Collection": [
    {"Id": 0, "ThemeFilename": "ThemeAlpha", "Thumbnail": "AlphaThumbnail", "UnlockConditionName": "BeatLevelX", "UnlockConditionTarget": 0},
    {"Id": 1, "ThemeFilename": "ThemeBeta", "UnlockConditionName": "BlastXBalls", "UnlockConditionTarget": 100},
    {"Id": 2, "ThemeFilename": "ThemeGamma", "UnlockConditionName": "UpgradeFirePowerToX", "UnlockConditionTarget": 150},
    {"Id": 3, "ThemeFilename": "ThemeDelta", "UnlockConditionName": "PlayXGames", "UnlockConditionTarget": 10}
]})";

// The three theme assets differ only in BallTemplate, so that one string tells a test which theme
// was built. ThemeDelta is in the collection without an asset, which gives the tests a theme that
// can be found but not built.
void AddContent(ThemeRig& rig)
{
    rig.AddText("Themes/ThemeMetaCollection", Collection);
    rig.AddText("Themes/ThemeAlpha", R"({"EnvironmentTemplate": "Test/Environment", "BallTemplate": "Balls/Alpha"})");
    rig.AddText("Themes/ThemeBeta", R"({"EnvironmentTemplate": "Test/Environment", "BallTemplate": "Balls/Beta"})");
    rig.AddText("Themes/ThemeGamma", R"({"EnvironmentTemplate": "Test/Environment", "BallTemplate": "Balls/Gamma"})");
    // ThemeDelta's asset is left out on purpose.
    rig.runtime.GetResources().RegisterTemplate("Test/Environment", [](Platform::SceneObject&) {});
}

class ThemeManagerTest : public ::testing::Test
{
protected:
    // Content goes in before any test body runs, and so before Start. A test that needs other
    // content registers it again under the same path first.
    ThemeManagerTest() { AddContent(rig); }

    // Records signals as text in one list, so a test can compare their order as well as their
    // number. Called before Start it also catches the first build; called after, it leaves that
    // out.
    void Listen()
    {
        listeners.Listen<Signals::ChangeThemeSignal>(rig.hub, [this](ThemeInfo* info) { events.push_back("build " + info->BallTemplate); });
        // Theme() is read while the signal is being handled, not afterwards. The "showing" part
        // therefore proves that the new theme was already in place when listeners were told of the
        // change.
        listeners.Listen<Signals::ThemeChangedSignal>(rig.hub, [this](ThemeMeta* previous, ThemeMeta* next) {
            events.push_back("changed " + std::to_string(previous->Id) + " to " + std::to_string(next->Id) + ", showing " +
                             rig.themes->Theme()->BallTemplate);
        });
        listeners.Listen<Signals::ThemeUnlockedSignal>(rig.hub, [this](ThemeMeta* meta) { unlocked.push_back(meta->Id); });
    }

    // The index is a position in the collection, not an Id, and at() throws when it is out of
    // range.
    const ThemeMeta& Meta(int index) { return rig.themes->GetThemeMetaCollection().Collection.at(index); }

    // Counts root objects by name in the persistent scene, so an old environment left behind after
    // a change shows up as a count of 2.
    int LiveEnvironments()
    {
        int count = 0;
        Platform::Scene& scene = rig.runtime.Scenes().GetPersistentScene();
        for (std::size_t i = 0; i < scene.GetRootCount(); ++i)
            count += scene.GetRoot(i).GetName() == "Environment" ? 1 : 0;
        return count;
    }

    // Writes the selection straight into the record without going through ChangeTheme, as if it
    // had been saved in an earlier session.
    void Select(int themeId) { rig.playerData.Get<Data::SkinData>().Set(SkinType::ThemeSkin, themeId); }

    ThemeRig rig;
    std::vector<std::string> events;
    std::vector<int> unlocked;
    // Declared last and so destroyed first: the callbacks capture this fixture and use the hub,
    // the rig and both lists, which must outlive the scope.
    Kestrane::SignalHub::SignalScope listeners;
};

TEST_F(ThemeManagerTest, StartBuildsTheSelectedThemeWithItsEnvironmentAndAnnouncesItOnce)
{
    // Both calls must come before Start, which reads the selection and sends the build signal.
    Select(1);
    Listen();
    rig.Start();
    ASSERT_NE(rig.themes->Theme(), nullptr);
    EXPECT_EQ(rig.themes->Theme()->BallTemplate, "Balls/Beta");
    // The whole list is compared, so this also proves that no change signal is sent at start.
    EXPECT_EQ(events, (std::vector<std::string>{"build Balls/Beta"}));
    EXPECT_EQ(LiveEnvironments(), 1);
    ASSERT_EQ(rig.themes->GetThemeMetaCollection().Collection.size(), 4u);
    EXPECT_EQ(Meta(0).Thumbnail, "AlphaThumbnail");
}

TEST_F(ThemeManagerTest, ANewPlayerOwnsAndHasSeenThemeZeroOnly)
{
    rig.Start();
    // Waiting is a state in which the popup may open, so an empty list below means there was
    // nothing to show, not that the state held it back.
    rig.states.ChangeGameState(GameState::Waiting);
    EXPECT_TRUE(rig.themes->IsUnlocked(Meta(0)));
    EXPECT_FALSE(rig.themes->IsUnlocked(Meta(1)));
    // Taken after start and the state change, so that any saving they do is not counted against
    // the two checks.
    const int flushes = rig.store.FlushCount();
    EXPECT_FALSE(rig.themes->CheckNewUnlocks());
    EXPECT_FALSE(rig.themes->TryShowUnlockedPopup());
    EXPECT_TRUE(rig.popup.Opened.empty());
    EXPECT_EQ(rig.store.FlushCount(), flushes);
}

TEST_F(ThemeManagerTest, ChangeBuildsTheNewThemeBeforeTellingOfTheChangeAndSavesTheSelection)
{
    // Started first, so the build of theme 0 is not among the recorded events.
    rig.Start();
    Listen();
    rig.themes->ChangeTheme(2);
    EXPECT_EQ(events, (std::vector<std::string>{"build Balls/Gamma", "changed 0 to 2, showing Balls/Gamma"}));
    // Looks at what the store has committed, not at the record in memory, so a change that was
    // made but not flushed fails here. The stored text is printed on failure.
    EXPECT_NE(rig.Stored<Data::SkinData>().find(R"("values":[2])"), std::string::npos) << rig.Stored<Data::SkinData>();
    // The count is taken after a frame, so the old environment may be removed either at once or at
    // the end of the frame.
    rig.runtime.RunFrame();
    EXPECT_EQ(LiveEnvironments(), 1);
}

TEST_F(ThemeManagerTest, SelectingTheSelectedThemeDoesNothing)
{
    rig.Start();
    Listen();
    const int flushes = rig.store.FlushCount();
    // Theme 0 is what a new player has selected, so this call must end before any build, signal or
    // save.
    rig.themes->ChangeTheme(0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(rig.store.FlushCount(), flushes);
}

TEST_F(ThemeManagerTest, AThemeThatCannotBeBuiltIsNeverSelected)
{
    rig.Start();
    Listen();
    // Must exist before the calls below, because it has to be listening when the errors are
    // logged.
    Platform::LogCapture log;
    rig.themes->ChangeTheme(42);  // not in the collection
    rig.themes->ChangeTheme(3);   // no asset
    EXPECT_TRUE(events.empty());
    // Both the selection and the built theme are checked: a failed change must leave neither of
    // them half done.
    EXPECT_EQ(rig.playerData.Get<Data::SkinData>().Get(SkinType::ThemeSkin), 0);
    EXPECT_EQ(rig.themes->Theme()->BallTemplate, "Balls/Alpha");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Theme 42 is not in the theme collection"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "\"Themes/ThemeDelta\" is missing"));
}

// The two cases fail at different steps: 42 has no entry in the collection, while 3 has an entry
// but no asset. Both end at theme 0, the first entry that can be built.
TEST(ThemeManager, ASelectionThatCannotBeBuiltFallsBackToTheFirstThemeThatCan)
{
    struct Case
    {
        int Selected;
        const char* Logged;
    };
    for (const Case c : {Case{42, "The selected theme 42 is not in the theme collection"}, Case{3, "\"Themes/ThemeDelta\" is missing"}})
    {
        SCOPED_TRACE(c.Selected);
        ThemeRig fresh;
        AddContent(fresh);
        // Set directly, since ChangeTheme would refuse both values and leave theme 0 selected.
        fresh.playerData.Get<Data::SkinData>().Set(SkinType::ThemeSkin, c.Selected);
        Platform::LogCapture log;
        fresh.Start();
        ASSERT_NE(fresh.themes->Theme(), nullptr);
        EXPECT_EQ(fresh.themes->Theme()->BallTemplate, "Balls/Alpha");
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, c.Logged));
        // The player's choice is kept: content that comes back brings the theme back.
        EXPECT_EQ(fresh.playerData.Get<Data::SkinData>().Get(SkinType::ThemeSkin), c.Selected);
    }
}

TEST_F(ThemeManagerTest, MetQuestsUnlockInCollectionOrderWithASignalEachAndOneSave)
{
    rig.Start();
    Listen();
    // Theme 1 is met exactly at its target: 100 bursts of 100. Fire power level 5 counts as 150 %,
    // again just the target of theme 2, while 9 games of 10 leave theme 3 locked.
    rig.SetStat(Data::StatType::TotalOrbBursts, 100);      // theme 1
    rig.SetUpgrade(Data::UpgradeType::FirePower, 5);       // theme 2
    rig.SetStat(Data::StatType::GamesPlayed, 9);           // theme 3 needs 10
    // Taken after the progress is set, so the difference below belongs to CheckNewUnlocks alone.
    const int flushes = rig.store.FlushCount();
    EXPECT_TRUE(rig.themes->CheckNewUnlocks());
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2}));
    // Two themes are unlocked but the store is flushed once, so saving happens after the whole
    // pass and not per theme.
    EXPECT_EQ(rig.store.FlushCount(), flushes + 1);
    EXPECT_NE(rig.Stored<UnlockedThemesData>().find(R"("UnlockedThemeIds":[0,1,2])"), std::string::npos);
    EXPECT_TRUE(rig.themes->IsUnlocked(Meta(2)));
    EXPECT_FALSE(rig.themes->IsUnlocked(Meta(3)));

    // Nothing has changed since the first call, so the second returns false, sends no signal and
    // does not save again.
    EXPECT_FALSE(rig.themes->CheckNewUnlocks());
    EXPECT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(rig.store.FlushCount(), flushes + 1);
}

TEST_F(ThemeManagerTest, UnlockConditionsAreFoundByClassName)
{
    rig.Start();
    // Addresses are compared, so the manager has to hand out the very conditions bound in the
    // container, which hold the injected data, and not new ones of the same class.
    EXPECT_EQ(rig.themes->GetUnlockCondition(Meta(0)), &rig.beatLevel);
    EXPECT_EQ(rig.themes->GetUnlockCondition(Meta(1)), &rig.blastBalls);
    EXPECT_EQ(rig.themes->GetUnlockCondition(Meta(2)), &rig.firePower);
    EXPECT_EQ(rig.themes->GetUnlockCondition(Meta(3)), &rig.playGames);
}

// The card joins three sources: the target from the collection, the current value and text from
// the condition, and progress as their ratio, here 40 / 100 = 0.4.
TEST_F(ThemeManagerTest, TheCardsShowTheQuestThroughItsCondition)
{
    rig.Start();
    rig.SetStat(Data::StatType::TotalOrbBursts, 40);
    const UI::Popups::ThemeCard card = rig.themes->GetThemeCard(Meta(1));
    EXPECT_EQ(card.Target, 100);
    EXPECT_EQ(card.CurrentValue, 40);
    EXPECT_EQ(card.InfoText, "Blast 100 balls");
    EXPECT_FLOAT_EQ(card.Progress(), 0.4f);
    EXPECT_EQ(rig.themes->GetThemeCard(Meta(0)).Thumbnail, "AlphaThumbnail");
}

TEST_F(ThemeManagerTest, AnUnknownQuestNameIsReportedAndNeverUnlocks)
{
    // Registered again before Start, so it stands in for the fixture's collection. Theme 1 has
    // target 0, which a known condition would meet at once; that it stays locked is therefore due
    // to the unknown name.
    rig.AddText("Themes/ThemeMetaCollection", R"({"Collection": [
        {"Id": 0, "ThemeFilename": "ThemeAlpha", "UnlockConditionName": "BeatLevelX"},
        {"Id": 1, "ThemeFilename": "ThemeBeta", "UnlockConditionName": "BeatTheGame", "UnlockConditionTarget": 0}
    ]})");
    Platform::LogCapture log;
    rig.Start();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Theme 1 names the unknown unlock condition \"BeatTheGame\""));
    EXPECT_FALSE(rig.themes->CheckNewUnlocks());
    // Callers have to expect null here. GetThemeCard copes with it by leaving the text empty.
    EXPECT_EQ(rig.themes->GetUnlockCondition(Meta(1)), nullptr);
    EXPECT_TRUE(rig.themes->GetThemeCard(Meta(1)).InfoText.empty());
}

// Themes that are unlocked but not yet shown are marked as shown in every state, while the popup
// opens only in Waiting and LevelComplete. An unlock met during Playing or GameOver is thus used
// up without a popup and is not offered later.
TEST(ThemeManager, UnlocksAreAnnouncedOnceAndShownOnlyInTheMenuOrAfterALevel)
{
    struct Case
    {
        GameState State;
        std::vector<int> Shown;
    };
    const Case cases[] = {
        {GameState::Waiting, {1, 2}},
        {GameState::LevelComplete, {1, 2}},
        {GameState::Playing, {}},
        {GameState::GameOver, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.State));
        ThemeRig fresh;
        AddContent(fresh);
        // Deliberately out of order: the popups and the stored ids below still come as 1, 2, which
        // shows that the manager walks the collection and not this list. Theme 0 opens no popup
        // because a new player has already seen it.
        fresh.playerData.Get<UnlockedThemesData>().UnlockedThemeIds = {0, 2, 1};
        fresh.Start();
        fresh.states.ChangeGameState(c.State);
        const int flushes = fresh.store.FlushCount();
        // The result tells whether anything was announced, not whether a popup opened, so it is
        // true in Playing too.
        EXPECT_TRUE(fresh.themes->TryShowUnlockedPopup());
        EXPECT_EQ(fresh.popup.Opened, c.Shown);
        EXPECT_EQ(fresh.store.FlushCount(), flushes + 1);
        EXPECT_NE(fresh.Stored<UnlockedThemesData>().find(R"("UnlockedPopupShownIds":[0,1,2])"), std::string::npos);

        // The ids were recorded by the first call, so a second one finds nothing, in the states
        // without a popup as well.
        EXPECT_FALSE(fresh.themes->TryShowUnlockedPopup());
        EXPECT_EQ(fresh.popup.Opened, c.Shown);
        EXPECT_TRUE(fresh.themes->IsUnlocked(fresh.themes->GetThemeMetaCollection().Collection[1]));
    }
}

TEST_F(ThemeManagerTest, WithoutAPopupAnUnlockIsStillAnnounced)
{
    // Binding by hand keeps Start from binding again with its defaults, which include the popup.
    rig.Bind(/*withPopup=*/false);
    rig.Start();
    rig.states.ChangeGameState(GameState::Waiting);
    // Put straight into the record, so the theme is unlocked but not yet announced, with no need
    // to meet its quest.
    rig.playerData.Get<UnlockedThemesData>().UnlockedThemeIds.push_back(1);
    Platform::LogCapture log;
    EXPECT_TRUE(rig.themes->TryShowUnlockedPopup());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "theme 1 is announced without it"));
    // The theme counts as announced although no popup was there, so the warning is not repeated at
    // each call.
    EXPECT_FALSE(rig.themes->TryShowUnlockedPopup());
}

TEST_F(ThemeManagerTest, UpgradesAndTheMenuCheckForUnlocksThenShowThem)
{
    rig.Start();
    Listen();
    rig.states.ChangeGameState(GameState::Waiting);
    rig.SetStat(Data::StatType::TotalOrbBursts, 100);
    // The upgrade sent has nothing to do with theme 1, whose bursts were set a line earlier. The
    // signal serves only as the moment at which all quests are checked.
    rig.hub.Get<Signals::UpgradedSignal>().Dispatch(Data::UpgradeType::FireSpeed, 0, 1);
    EXPECT_EQ(unlocked, (std::vector<int>{1}));
    EXPECT_EQ(rig.popup.Opened, (std::vector<int>{1}));

    // Changes the record without sending UpgradedSignal, so the unlock that follows comes from
    // ShowMenu.
    rig.SetUpgrade(Data::UpgradeType::FirePower, 5);
    rig.hub.Get<Signals::ShowMenu>().Dispatch();
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2}));
    EXPECT_EQ(rig.popup.Opened, (std::vector<int>{1, 2}));
}

TEST_F(ThemeManagerTest, DeveloperUnlockUnlocksALockedThemeOnce)
{
    rig.Start();
    Listen();
    const int flushes = rig.store.FlushCount();
    rig.themes->UnlockTheme_DEBUG(Meta(3));
    // A repeated unlock and that of theme 0, which is owned from the start, must both do nothing:
    // one signal and one save remain from three calls.
    rig.themes->UnlockTheme_DEBUG(Meta(3));
    rig.themes->UnlockTheme_DEBUG(Meta(0));
    EXPECT_EQ(unlocked, (std::vector<int>{3}));
    EXPECT_TRUE(rig.themes->IsUnlocked(Meta(3)));
    EXPECT_EQ(rig.store.FlushCount(), flushes + 1);
}

TEST_F(ThemeManagerTest, TheGameCoreReadsTheCollectionBeforeTheManagerStarts)
{
    // Binds without Start, so Init has not run when the calls below ask for theme data. The
    // collection must therefore load on demand.
    rig.Bind();
    Stats::IAnalyticsThemeNames* analytics = rig.container.TryGet<Stats::IAnalyticsThemeNames>();
    // The container must give out the manager itself under this interface, not a separate object.
    ASSERT_EQ(analytics, rig.themes);
    EXPECT_EQ(analytics->GetThemeFilename(&Meta(2)), "ThemeGamma");

    std::vector<Data::ISkinCollection*> collections = rig.container.GetAll<Data::ISkinCollection>();
    ASSERT_EQ(collections.size(), 1u);
    EXPECT_EQ(collections[0]->GetCollectionType(), SkinType::ThemeSkin);
    const std::vector<Data::SkinCollectionEntry> entries = collections[0]->GetCollectionEntries();
    ASSERT_EQ(entries.size(), 4u);
    const char* names[] = {"ThemeAlpha", "ThemeBeta", "ThemeGamma", "ThemeDelta"};
    for (int i = 0; i < 4; ++i)
    {
        // Entries keep the order of the collection and take ThemeFilename as their name.
        // ThemeDelta is listed too, as no asset is needed to name a theme.
        EXPECT_EQ(entries[i].Id, i);
        EXPECT_EQ(entries[i].Name, names[i]);
    }
}

}  // namespace
}  // namespace Game::Testing
