/*
 * Checks the rules for when a boss releases a ball and which size it draws, first as plain numbers
 * and then through real controllers. A table feeds BossReleaseRules::For and FillBag directly, and
 * a second test makes one boss of each kind to show that the same numbers arrive by way of the
 * services. The last test calls TryRelease with a fake spawner and looks at the three effects of a
 * release: the ball asked for, its position and the boss's animation.
 */
#include "src/playfield/balls/boss/BossReleaseRules.h"

#include "src/playfield/balls/boss/BossEightBallController.h"
#include "src/playfield/balls/boss/BossFloatBallController.h"
#include "src/playfield/balls/boss/BossRollBallController.h"

#include "tests/playfield/balls/boss/BossRig.h"

#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Game::Ball::Boss
{
namespace
{

struct SetUpCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Name;
    BallType Kind;
    std::int32_t Level;
    std::int64_t Attempts;
    // Added on top of the level's own limit: at level 100 a rolling boss has 5, and an extra 2
    // makes it 7.
    std::int32_t Extra;
    float Interval;
    float FirstDelay;
    std::int32_t MaxVisible;
    // How many entries of ball level 0 the bag holds; Second counts those of level 1.
    std::int32_t Smallest;
    std::int32_t Second;
};

// The intervals fit a base of 3.5 s for BossEight and 4 s for the others, less 0.01 s per level up
// to level 100, plus 0.5 s per failed attempt, capped at 7.5 s. BossEight at level 5 with 9
// attempts would reach 3.45 + 4.5 = 7.95 and is cut to 7.5. The bag fits 100 - 0.8 x level zeros,
// but at least 20, and level / 2 ones rounded down, but at most 100: level 15 gives 88 and 7.
const SetUpCase SetUpCases[] = {
    {"EightLevel5", BallType::BossEight, 5, 0, 0, 3.45f, 3.45f, 1, 96, 2},
    {"EightLevel5EightAttemptsStaysUnderTheCap", BallType::BossEight, 5, 8, 0, 7.45f, 7.45f, 1, 96, 2},
    {"EightLevel5NineAttemptsCapped", BallType::BossEight, 5, 9, 0, 7.5f, 7.5f, 1, 96, 2},
    {"FloatLevel10TwoAttempts", BallType::BossFloat, 10, 2, 0, 4.9f, 4.9f, 1, 92, 5},
    {"RollLevel10TwoAttemptsHalfFirstWait", BallType::BossRoll, 10, 2, 0, 4.9f, 2.45f, 1, 92, 5},
    {"FloatManyAttemptsCapped", BallType::BossFloat, 15, 40, 0, 7.5f, 7.5f, 2, 88, 7},
    {"EightLevel100", BallType::BossEight, 100, 0, 0, 2.5f, 2.5f, 6, 20, 50},
    {"FloatLevel100", BallType::BossFloat, 100, 0, 0, 3.0f, 3.0f, 5, 20, 50},
    {"RollLevel100WithExtra", BallType::BossRoll, 100, 0, 2, 3.0f, 1.5f, 7, 20, 50},
    {"EightLevel200", BallType::BossEight, 200, 0, 0, 2.5f, 2.5f, 6, 20, 100},
    {"RollLevel200", BallType::BossRoll, 200, 1, 0, 3.5f, 1.75f, 5, 20, 100},
    {"FloatLevel400KeepsTheLevel200Bag", BallType::BossFloat, 400, 0, 1, 3.0f, 3.0f, 6, 20, 100},
};

class BossReleaseRulesSetUp : public ::testing::TestWithParam<SetUpCase>
{
};

TEST_P(BossReleaseRulesSetUp, GivesTheNumbersOfTheLevel)
{
    const SetUpCase& c = GetParam();
    const BossReleaseRules rules = BossReleaseRules::For(c.Kind, c.Level, c.Attempts, c.Extra);
    EXPECT_FLOAT_EQ(rules.SpawnInterval, c.Interval);
    EXPECT_FLOAT_EQ(rules.FirstSpawnDelay, c.FirstDelay);
    EXPECT_EQ(rules.MaxVisibleBallSize, c.MaxVisible);

    Utils::ShuffleBag<int> bag;
    bag.Add(3, 4);  // a bag used before: refilling starts it afresh
    rules.FillBag(bag);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 0), c.Smallest);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 1), c.Second);
    // Entries left over from the earlier use are neither 0 nor 1, so the two counts above would
    // miss them; the total does not.
    EXPECT_EQ(static_cast<std::int32_t>(bag.size()), c.Smallest + c.Second);
}

INSTANTIATE_TEST_SUITE_P(Levels, BossReleaseRulesSetUp, ::testing::ValuesIn(SetUpCases),
                         [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.Name); });

struct ReadSetUp
{
    float Interval = 0.0f;
    std::int32_t MaxVisible = 0;
    std::vector<int> Bag;
};

// Copies the bag through its iterators instead of drawing from it, so reading leaves the boss's
// bag as it was.
template <class TController>
ReadSetUp Read(const TController& boss)
{
    return {boss.SpawnInterval(), boss.MaxVisibleBallSize(),
            std::vector<int>(boss.BallLevelShuffleBag().begin(), boss.BallLevelShuffleBag().end())};
}

// The controllers read the level, the failed attempts and the cannon health tuning from the services.
TEST(BossReleaseRules, EveryBossReadsItsNumbersFromTheLevelAttemptsAndCannonTuning)
{
    Testing::BossRig rig;
    // Set before any boss exists, so the values hold however early in its set-up a controller
    // reads them.
    rig.SetLevel(100, 3, 2);
    const ReadSetUp eight = Read(rig.MakeBoss<BossEightBallController>(BossTemplates::BossEightPath, BallType::BossEight));
    const ReadSetUp floater = Read(rig.MakeBoss<BossFloatBallController>(BossTemplates::BossFloatPath, BallType::BossFloat));
    auto& roller = rig.MakeBoss<BossRollBallController>(BossTemplates::BossRollPath, BallType::BossRoll);
    const ReadSetUp roll = Read(roller);

    EXPECT_FLOAT_EQ(eight.Interval, 4.0f);  // 3.5 - 1 + 1.5
    EXPECT_EQ(eight.MaxVisible, 8);         // 2 + 6
    // 4 - 1 for level 100, + 1.5 for three attempts; the limit below is 5 + 2.
    EXPECT_FLOAT_EQ(floater.Interval, 4.5f);
    EXPECT_EQ(floater.MaxVisible, 7);
    EXPECT_FLOAT_EQ(roll.Interval, 4.5f);
    // The rolling boss waits only half an interval before its first ball: 4.5 / 2.
    EXPECT_FLOAT_EQ(roller.FirstSpawnDelay(), 2.25f);
    EXPECT_EQ(roll.MaxVisible, 7);
    for (const ReadSetUp* read : {&eight, &floater, &roll})
    {
        EXPECT_EQ(std::count(read->Bag.begin(), read->Bag.end(), 0), 20);
        EXPECT_EQ(std::count(read->Bag.begin(), read->Bag.end(), 1), 50);
    }
}

// Shares no base class with the real spawner. TryRelease accepts it for its methods alone, so
// their names and signatures must keep matching what the rule calls.
class FakeSpawner
{
public:
    std::int32_t GetVisibleTotalBallSize() const { return Visible; }
    void SpawnBallFromBoss(Platform::Vector3 position, std::int32_t level)
    {
        Positions.push_back(position);
        Levels.push_back(level);
    }
    std::int32_t Visible = 0;
    std::vector<Platform::Vector3> Positions;
    std::vector<std::int32_t> Levels;
};

struct ReleaseCase
{
    std::int32_t Visible;
    std::int32_t MaxVisible;
    bool Releases;
};

// The boss is one of the size units in play: with a limit of 1 it releases while it is alone or one
// smallest ball is out, and waits once a second one (or a larger ball) is.
const ReleaseCase ReleaseCases[] = {
    {1, 1, true},
    {2, 1, true},
    {3, 1, false},
    {5, 1, false},
    {7, 6, true},
    {8, 6, false},
};

TEST(BossReleaseRules, ReleasesOnlyWhileTheSizeUnitsInPlayAreAtMostTheLimitPlusOne)
{
    Testing::BossRig rig;
    // Needed only for a real view with an animator. No frames run, so the boss releases nothing by
    // itself.
    auto& boss = rig.MakeBoss<BossEightBallController>(BossTemplates::BossEightPath, BallType::BossEight);
    auto* view = boss.GetSceneObject().GetComponent<BossBallView>();
    ASSERT_NE(view, nullptr);
    const Platform::Vector3 mouth{1.0f, 6.0f, 0.0f};

    for (const ReleaseCase& c : ReleaseCases)
    {
        SCOPED_TRACE(std::to_string(c.Visible) + " units, limit " + std::to_string(c.MaxVisible));
        FakeSpawner spawner;
        spawner.Visible = c.Visible;
        Utils::ShuffleBag<int> bag;
        // With a single entry the draw is certain, and the expected level is 1.
        bag.Add(1, 1);
        view->Animator->SetRecording(true);
        // The one view serves all the cases and its list of played states keeps growing, so each
        // case looks only at what was added after this count.
        const std::size_t playedBefore = view->Animator->GetPlayedStates().size();
        const bool released = BossReleaseRules::TryRelease(spawner, view, mouth, c.MaxVisible, bag);
        EXPECT_EQ(released, c.Releases);
        EXPECT_EQ(spawner.Levels, c.Releases ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{});
        if (c.Releases)
        {
            EXPECT_EQ(spawner.Positions[0], mouth);
        }
        const std::vector<std::string>& played = view->Animator->GetPlayedStates();
        const std::vector<std::string> opened(played.begin() + static_cast<std::ptrdiff_t>(playedBefore), played.end());
        // A refused release must leave the mouth shut as well as spawn nothing.
        EXPECT_EQ(opened, c.Releases ? std::vector<std::string>{BossBallView::SpawnState} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Game::Ball::Boss
