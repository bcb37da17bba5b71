#include "tests/core/gameflow/PlayStatesScenario.h"

#include "src/core/data/SettingsData.h"
#include "src/core/services/ProgressiveReviveConfig.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/cannon/CannonHitController.h"
#include "src/playfield/cannon/CannonInputController.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/PauseButtonPanel.h"
#include "src/screens/hud/panels/ScorePanel.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"

#include "platform/physics/ContactInjector.h"
#include "platform/physics/ContactWorld.h"

#include <algorithm>
#include <string>

namespace Game::GameStates::PlayStatesTesting
{
namespace
{

using Config::Constants::Audio::ORB_BURST_TRACK_1;
using Config::Constants::Audio::ORB_BURST_TRACK_2;

class PlayingStateTest : public PlayStatesScenario
{
protected:
    Kestrane::AudioFramework::AudioManager& Audio() const { return container->Get<Kestrane::AudioFramework::AudioManager>(); }

    /// A ball of `value` touches the main cannon the way the contact step reports it.
    void BallTouchesMainCannon(std::int64_t value)
    {
        // The contact needs a real ball with a scene object, so wait for the spawner to deliver
        // one. On a timeout the ASSERT leaves only this helper, with the immunity still on.
        ASSERT_TRUE(game->RunUntil([this] { return !spawner->GetBalls().empty(); }, 900)) << "no ball came";
        // The scenario keeps the cannon immune so that stray balls can't end a run. The immunity
        // is lifted for this one contact and put back at once.
        SetCannonImmunity(false);
        Ball::ABallController* ball = spawner->GetBalls().front();
        // Overwrites whatever value the ball spawned with, so the damage is known.
        ball->Model().Value = value;
        Platform::Contact contact;
        contact.OtherObject = &ball->GetSceneObject();
        contact.OtherLayer = game->Runtime().GetService<Platform::ContactWorld>().NameToLayer(Config::Constants::Layers::BALL);
        Platform::ContactInjector::Enter(*cannons->GetMainCannon()->CannonHitController, contact);
        SetCannonImmunity(true);
    }
};

struct MusicCase
{
    const char* name;
    int level;
    GameState via;  // the state play is entered from
    bool musicSetting;
    std::string_view track;
    std::size_t newPlays;
};

TEST_F(PlayingStateTest, MusicRestartsOnEveryWayIntoPlayButThePause)
{
    // Even levels play the first track and odd ones the second: level 4 gives track 1, level 3
    // track 2. Coming back from the pause must start nothing, while a revive starts the track
    // again.
    const MusicCase cases[] = {
        {"start of an even level", 4, GameState::StartPlay, true, ORB_BURST_TRACK_1, 1},
        {"start of an odd level", 3, GameState::StartPlay, true, ORB_BURST_TRACK_2, 1},
        {"back from the pause", 3, GameState::Paused, true, ORB_BURST_TRACK_2, 0},
        {"back from a revive", 3, GameState::SecondChance, true, ORB_BURST_TRACK_2, 1},
        {"music switched off", 4, GameState::StartPlay, false, ORB_BURST_TRACK_1, 0},
    };
    for (const MusicCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Going through an end state and the menu gives each row a new start, whatever state the
        // last one finished in.
        EnterMenuFrom(GameState::SecondChance);
        data->Get<Data::LevelData>().Level = c.level;
        data->Get<Data::SettingsData>().Set(Data::SettingsType::Music, c.musicSetting);
        std::size_t before = Plays(c.track);
        ASSERT_TRUE(StartLevel());
        if (c.via != GameState::StartPlay)
        {
            // Counted again after the start, which has already played the track once. For the
            // revive row only the play caused by the return is left, so the difference is 1 and
            // not 2.
            before = Plays(c.track);
            states->ChangeGameState(c.via);
            states->ChangeGameState(GameState::Playing);
        }
        EXPECT_EQ(Plays(c.track) - before, c.newPlays);
    }
}

struct HealthCase
{
    const char* name;
    bool healthEnabled;
    bool useFlatDamage;
    std::int64_t ballValue;
    bool isLost;
    float healthLeft;
};

TEST_F(PlayingStateTest, ABallOnTheMainCannonCostsHealthOrEndsTheRun)
{
    // Each row starts with 3 health. Without health the first ball ends the run and the 3 stays
    // untouched. A ball of 5 takes it to 0, not to -2. Flat damage ignores the 5 and takes 1,
    // leaving 2, and a ball of 2 leaves 1.
    const HealthCase cases[] = {
        {"health off: the first ball ends the run", false, false, 1, true, 3.0f},
        {"a ball worth more than the health left", true, false, 5, true, 0.0f},
        {"flat damage of 1", true, true, 5, false, 2.0f},
        {"a ball worth less than the health left", true, false, 2, false, 1.0f},
    };
    for (const HealthCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        HealthConfig().HealthEnabled = c.healthEnabled;
        HealthConfig().UseFlatDamage = c.useFlatDamage;
        HealthConfig().EnemyDamage = 1.0f;
        EnterMenuFrom(GameState::SecondChance);
        ASSERT_TRUE(StartLevel());
        // Set after the level has started, so the row begins at 3 whatever health the start gave
        // the cannon.
        MainCannonModel().SetFullHealth(3.0f);
        MainCannonModel().SetHealth(3.0f);
        // The haptics and the noted entries keep adding up over the rows, so each row compares
        // with its own starting counts.
        const int failures = haptics->PlayedCount(Platform::HapticPreset::Failure);
        const std::size_t secondChances = EndState(GameState::SecondChance).entries.size();

        BallTouchesMainCannon(c.ballValue);

        EXPECT_EQ(haptics->PlayedCount(Platform::HapticPreset::Failure), failures + 1);
        EXPECT_FLOAT_EQ(MainCannonModel().Health(), c.healthLeft);
        EXPECT_EQ(states->GetActiveState(), c.isLost ? GameState::SecondChance : GameState::Playing);
        EXPECT_EQ(EndState(GameState::SecondChance).entries.size(), secondChances + (c.isLost ? 1u : 0u));
        EXPECT_EQ(MainCannonModel().IsHit, c.isLost);
        // A cannon that survives turns ghost, which is its time of immunity; one that lost the run
        // does not.
        EXPECT_EQ(cannons->GetMainCannon()->IsGhost(), !c.isLost);
        // A lost run has left play, so there is no immunity to time.
        if (c.isLost)
            continue;
        // Immune for the configured time of game time, then open to the next ball.
        const double hitAt = game->Runtime().GetClock().Time();
        ASSERT_TRUE(game->RunUntil([this] { return !cannons->GetMainCannon()->IsGhost(); }, 600));
        // The tolerance leaves room for the end being noticed on a whole frame.
        EXPECT_NEAR(game->Runtime().GetClock().Time() - hitAt, HealthConfig().CannonDamageImmortalityTime, 0.05);
    }
}

struct LossCase
{
    const char* name;
    int revives;
    int level;
    bool crossPromoMatch;
    GameState next;
};

TEST_F(PlayingStateTest, ALossGoesToTheSecondChanceOnlyWhileTheReviveRulesAllowOne)
{
    auto& revive = Config::RemoteConfigs::GetItemOrDefault<Revive::ProgressiveReviveConfig>();
    revive.IsEventMode = false;  // any day counts; the level decides
    // A first loss gets its second chance at level 6, but after one revive the same level ends the
    // run, while level 46 allows another. A cross-promotion match goes to game over even with no
    // revive used.
    const LossCase cases[] = {
        {"first loss of the run", 0, 6, false, GameState::SecondChance},
        {"revived once, below the level of repeated revives", 1, 6, false, GameState::GameOver},
        {"revived once, repeated revives allowed", 1, 46, false, GameState::SecondChance},
        {"a cross-promotion match", 0, 6, true, GameState::GameOver},
    };
    for (const LossCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without health any hit is a loss, so the row tests only where the loss leads.
        HealthConfig().HealthEnabled = false;
        dravik.Active = false;
        EnterMenuFrom(GameState::SecondChance);
        data->Get<Data::LevelData>().Level = c.level;
        ASSERT_TRUE(StartLevel());
        // Both the revive count and the match flag are set once play is running, so the hit finds
        // exactly these values.
        levels->TotalRevivesCount = c.revives;
        dravik.Active = c.crossPromoMatch;
        const int finished = dravik.Finished;
        const int missilesCleared = missiles.Calls;
        const std::size_t loseSounds = Plays(Config::Constants::Audio::GAME_LOSE);
        int explosions = 0;
        // The listener writes to a local of this loop pass, so it must be removed before the pass
        // ends; otherwise a later explosion would write to a variable that is gone.
        hub->Get<Signals::CannonExplodeSignal>().AddListener(this, [&explosions] { ++explosions; });
        Ball::BallModel ball(Ball::BallType::Normal, Ball::BallState::Normal, 0, 1);

        // Sent directly as a signal, the hit skips the contact step, so the scenario's immunity
        // does not stop it.
        hub->Get<Signals::CannonHitSignal>().Dispatch(&MainCannonModel(), &ball, 0.75f);
        hub->RemoveAllListeners(this);

        EXPECT_EQ(states->GetActiveState(), c.next);
        EXPECT_EQ(explosions, 1);
        EXPECT_EQ(missiles.Calls, missilesCleared + 1);
        EXPECT_EQ(Plays(Config::Constants::Audio::GAME_LOSE), loseSounds + 1);
        EXPECT_FALSE(Audio().IsMusicEnabled());
        EXPECT_EQ(dravik.Finished, finished + (c.crossPromoMatch ? 1 : 0));
    }
}

TEST_F(PlayingStateTest, AHitSatelliteLeavesASecondLaterEvenWhenTheOthersWereRenumbered)
{
    ReturningPlayer(2);
    ASSERT_TRUE(StartLevel());
    Cannon::CannonController* first = cannons->AddSatelliteCannon(false);
    Cannon::CannonController* second = cannons->AddSatelliteCannon(false);
    Cannon::CannonController* third = cannons->AddSatelliteCannon(false);
    ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
    const int impacts = haptics->PlayedCount(Platform::HapticPreset::HeavyImpact);
    Ball::BallModel ball(Ball::BallType::Normal, Ball::BallState::Normal, 0, 1);

    // The first hit's removal renumbers the third satellite to the id the second one had; a hit
    // satellite hit again must not take another one with it.
    hub->Get<Signals::CannonHitSignal>().Dispatch(first->GetCannonModel(), &ball, 0.5f);
    hub->Get<Signals::CannonHitSignal>().Dispatch(second->GetCannonModel(), &ball, 0.5f);
    hub->Get<Signals::CannonHitSignal>().Dispatch(second->GetCannonModel(), &ball, 0.5f);

    // The repeated hit on the second satellite still gives its vibration, so three hits count
    // three although only two satellites are lost.
    EXPECT_EQ(haptics->PlayedCount(Platform::HapticPreset::HeavyImpact), impacts + 3);
    // A hit satellite loses its control at once but stays in the list until its second is over,
    // which is why the size is still 3.
    EXPECT_FALSE(first->IsUserControlEnabled());
    EXPECT_FALSE(second->IsUserControlEnabled());
    EXPECT_TRUE(third->IsUserControlEnabled());
    EXPECT_EQ(cannons->GetSatelliteCannons().size(), 3u);
    Frames(30);  // half a second: still there
    EXPECT_EQ(cannons->GetSatelliteCannons().size(), 3u);
    // Together with the 30 before, 70 frames carry the game past the full second.
    Frames(40);
    // Comparing the pointers shows which satellite survived, which a count of one would not.
    EXPECT_EQ(cannons->GetSatelliteCannons(), std::vector<Cannon::CannonController*>{third});
    // With the other two gone, the survivor has moved down to id 1. A removal that remembered ids
    // instead of cannons could have hit it on the way.
    EXPECT_EQ(third->GetCannonModel()->Id, 1);
    EXPECT_EQ(states->GetActiveState(), GameState::Playing);
}

TEST_F(PlayingStateTest, PlayShowsThePauseButtonAndTheScoreButNoPauseInACrossPromotionMatch)
{
    ReturningPlayer(2);
    Settle();
    ASSERT_TRUE(StartLevel());
    Settle();
    EXPECT_TRUE(Visible<UI::Panels::PauseButtonPanel>());
    EXPECT_TRUE(Visible<UI::Panels::ScorePanel>());
    EXPECT_FALSE(Visible<UI::Panels::HudButtonsPanel>());
    EXPECT_FALSE(Visible<UI::Panels::SwipeToStartPanel>());
    EXPECT_FALSE(Visible<UI::Panels::LogoPanel>());

    states->ChangeGameState(GameState::SecondChance);
    Settle();
    // Checked before the match begins, so the missing button at the end means that play did not
    // open it again.
    EXPECT_FALSE(Visible<UI::Panels::PauseButtonPanel>());
    // Switched on between two entries into play, because the button is decided on entering; the
    // score must come back all the same.
    dravik.Active = true;
    states->ChangeGameState(GameState::Playing);
    Settle();
    EXPECT_FALSE(Visible<UI::Panels::PauseButtonPanel>());
    EXPECT_TRUE(Visible<UI::Panels::ScorePanel>());
}

}  // namespace
}  // namespace Game::GameStates::PlayStatesTesting
