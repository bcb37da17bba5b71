#include "src/core/camera/CameraPositionController.h"

#include "tests/core/camera/CameraRig.h"
#include "tests/support/AllocationCounter.h"

#include "src/core/camera/EnvironmentCameraFitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Game::Environment
{
namespace
{

using GameStates::GameState;

// The camera fitted to the screen and placed as the fitter leaves it, ready for the state flow.
struct FittedCamera : ::testing::Test
{
    Testing::CameraRig rig;

    void SetUp() override
    {
        rig.Start();
        rig.camera->SetOrthographicSize(EnvironmentCameraFitter::FittedOrthographicSize(rig.camera->GetAspect()));
        rig.position.SetInitial();
    }
    void Change(GameState state) { rig.states.ChangeGameState(state); }
    /// Frames until the camera's tweens are done, at most `limit`.
    int RunUntilStill(int limit = 600)
    {
        int frames = 0;
        while (frames < limit && rig.tweens.HasTweensOf(&rig.CameraTransform()))
        {
            rig.runtime.RunFrame();
            ++frames;
        }
        return frames;
    }
};

struct HeightCase
{
    int Width;
    int Height;
    float SafeBottom;  // pixels
    float CameraY;     // where the scene placed the camera
    float Idle;
    float Playing;
};

// Idle is always a third of the size above the floor. At the reference 9:16 the play view's bottom is at
// y = -2.85 whatever the camera's placement; on other shapes the placement shows through, and the
// safe-area inset lowers the play height by its pixels in world units.
constexpr HeightCase Heights[] = {
    {1080, 1920, 0.0f, 0.0f, 8.0f / 3.0f, 5.15f},
    {1080, 1920, 0.0f, 4.0f, 8.0f / 3.0f, 5.15f},
    {1080, 1920, 96.0f, 0.0f, 8.0f / 3.0f, 4.35f},
    {1080, 2160, 0.0f, 0.0f, 3.0f, 8.0f - 2.85f * 8.0f / 9.0f},
    {1080, 2160, 0.0f, -5.0f, 3.0f, -5.0f + 8.0f * (5.0f - 2.85f) / 9.0f + 8.0f},
    {1440, 1920, 0.0f, 0.0f, 2.0f, 4.2f},
};

TEST(CameraPositionController, HeightsFollowTheScreenAndTheCameraPlacement)
{
    for (const HeightCase& c : Heights)
    {
        Testing::CameraRig rig;
        rig.SetScreen(c.Width, c.Height, c.SafeBottom);
        rig.Start();
        rig.CameraTransform().SetPosition({1.5f, c.CameraY, -10.0f});
        rig.camera->SetOrthographicSize(EnvironmentCameraFitter::FittedOrthographicSize(rig.camera->GetAspect()));
        rig.position.SetInitial();

        const std::string label = std::to_string(c.Width) + "x" + std::to_string(c.Height) + " safe " +
                                  std::to_string(c.SafeBottom) + " at " + std::to_string(c.CameraY);
        EXPECT_NEAR(rig.position.IdlePosY(), c.Idle, 1e-3f) << label;
        EXPECT_NEAR(rig.position.PlayingPosY(), c.Playing, 1e-3f) << label;
        const Platform::Vector3 at = rig.CameraPosition();
        EXPECT_EQ(at.x, 0.0f) << label;
        EXPECT_NEAR(at.y, c.Idle, 1e-3f) << label;
        EXPECT_EQ(at.z, -10.0f) << label;
    }
}

struct BoundsCase
{
    int Width;
    int Height;
    Platform::Rect Expected;
};

// The floor to the top edge of the play view, 9 units wide, less a largest ball's radius (1.7) all round. A
// screen so squat that nothing that large fits above the floor gives a rectangle of no height, not an
// upside-down one.
TEST(CameraPositionController, ThePlayAreaIsTheViewAboveTheFloorLessABallsRadius)
{
    constexpr BoundsCase Cases[] = {
        {1080, 1920, {-2.8f, 1.7f, 2.8f, 5.15f + 8.0f - 1.7f}},
        {1080, 2160, {-2.8f, 1.7f, 2.8f, 8.0f - 2.85f * 8.0f / 9.0f + 9.0f - 1.7f}},
        {1920, 1080, {-2.8f, 1.7f, 2.8f, 1.7f}},
    };
    for (const BoundsCase& c : Cases)
    {
        Testing::CameraRig rig;
        rig.SetScreen(c.Width, c.Height);
        rig.Start();
        EXPECT_EQ(rig.position.PlayAreaBounds(), Platform::Rect{}) << "nothing before the heights are known";
        rig.camera->SetOrthographicSize(EnvironmentCameraFitter::FittedOrthographicSize(rig.camera->GetAspect()));
        rig.position.SetInitial();

        const Platform::Rect bounds = rig.position.PlayAreaBounds();
        const std::string label = std::to_string(c.Width) + "x" + std::to_string(c.Height);
        EXPECT_NEAR(bounds.XMin, c.Expected.XMin, 1e-4f) << label;
        EXPECT_NEAR(bounds.YMin, c.Expected.YMin, 1e-4f) << label;
        EXPECT_NEAR(bounds.XMax, c.Expected.XMax, 1e-4f) << label;
        EXPECT_NEAR(bounds.YMax, c.Expected.YMax, 1e-4f) << label;
    }
}

TEST_F(FittedCamera, GlidesUpInHalfASecondSignallingEveryFrame)
{
    const float idle = rig.position.IdlePosY();
    const float playing = rig.position.PlayingPosY();
    Change(GameState::Playing);

    float highest = idle;
    float lowest = idle;
    int frames = 0;
    while (rig.tweens.HasTweensOf(&rig.CameraTransform()) && frames < 120)
    {
        rig.runtime.RunFrame();
        ++frames;
        ASSERT_EQ(rig.moves.size(), static_cast<std::size_t>(frames));
        EXPECT_EQ(rig.moves.back(), rig.CameraPosition());
        highest = std::max(highest, rig.CameraPosition().y);
        lowest = std::min(lowest, rig.CameraPosition().y);
    }
    EXPECT_EQ(frames, 30);  // 0.5 s of 1/60 s frames
    EXPECT_NEAR(rig.CameraPosition().y, playing, 1e-5f);
    // The in-out back ease dips below the start and overshoots the end.
    EXPECT_LT(lowest, idle - 0.01f);
    EXPECT_GT(highest, playing + 0.01f);
}

TEST_F(FittedCamera, GlidesDownQuicklyWithoutSignals)
{
    Change(GameState::Playing);
    RunUntilStill();
    rig.moves.clear();

    Change(GameState::GameOver);
    Change(GameState::Waiting);
    float previous = rig.CameraPosition().y;
    int frames = 0;
    while (rig.tweens.HasTweensOf(&rig.CameraTransform()) && frames < 120)
    {
        rig.runtime.RunFrame();
        ++frames;
        EXPECT_LE(rig.CameraPosition().y, previous);  // in-sine: no overshoot
        previous = rig.CameraPosition().y;
    }
    EXPECT_EQ(frames, 9);  // 0.15 s
    EXPECT_NEAR(rig.CameraPosition().y, rig.position.IdlePosY(), 1e-5f);
    EXPECT_TRUE(rig.moves.empty());
}

struct StateCase
{
    GameState Next;
    bool BoostersOffered;
    enum class Move
    {
        None,
        Up,
        Down
    } Expected;
};

TEST(CameraPositionController, EachStateChangeMovesTheCameraAsThePlayNeeds)
{
    using Move = StateCase::Move;
    constexpr StateCase Cases[] = {
        {GameState::Waiting, false, Move::Down},      {GameState::LevelComplete, false, Move::Down},
        {GameState::Playing, false, Move::Up},        {GameState::StartPlay, true, Move::Up},
        {GameState::StartPlay, false, Move::None},    {GameState::Paused, false, Move::None},
        {GameState::SecondChance, false, Move::None}, {GameState::GameOver, false, Move::None},
    };
    for (const StateCase& c : Cases)
    {
        Testing::CameraRig rig;
        rig.Start();
        rig.camera->SetOrthographicSize(8.0f);
        rig.position.SetInitial();
        // From half-way, so a move either way shows.
        const float middle = (rig.position.IdlePosY() + rig.position.PlayingPosY()) * 0.5f;
        rig.CameraTransform().SetPosition({0.0f, middle, -10.0f});
        rig.boosters.CanShow = c.BoostersOffered;

        rig.states.ChangeGameState(c.Next);
        rig.runtime.RunFrames(60);

        const float y = rig.CameraPosition().y;
        const int state = static_cast<int>(c.Next);
        switch (c.Expected)
        {
        case Move::None:
            EXPECT_EQ(y, middle) << state;
            break;
        case Move::Up:
            EXPECT_NEAR(y, rig.position.PlayingPosY(), 1e-5f) << state;
            break;
        case Move::Down:
            EXPECT_NEAR(y, rig.position.IdlePosY(), 1e-5f) << state;
            break;
        }
    }
}

TEST(CameraPositionController, DoesNotMoveBeforeTheHeightsAreKnown)
{
    Testing::CameraRig rig;
    rig.Start();
    rig.states.ChangeGameState(GameState::Playing);
    rig.runtime.RunFrames(40);
    rig.states.ChangeGameState(GameState::Waiting);
    rig.runtime.RunFrames(40);
    EXPECT_EQ(rig.CameraPosition(), Testing::CameraRig::CameraStart);
    EXPECT_TRUE(rig.moves.empty());
}

TEST_F(FittedCamera, AGlideCutShortArrivesFirst)
{
    Change(GameState::Playing);
    rig.runtime.RunFrames(10);
    rig.moves.clear();

    Change(GameState::Waiting);
    // Finishing the glide up jumps to its end and reports it, before the glide down starts.
    ASSERT_EQ(rig.moves.size(), 1u);
    EXPECT_NEAR(rig.moves.back().y, rig.position.PlayingPosY(), 1e-5f);
    EXPECT_NEAR(rig.CameraPosition().y, rig.position.PlayingPosY(), 1e-5f);
    RunUntilStill();
    EXPECT_NEAR(rig.CameraPosition().y, rig.position.IdlePosY(), 1e-5f);
}

TEST_F(FittedCamera, TheGlideRunsOnGameTime)
{
    const float idle = rig.position.IdlePosY();
    rig.runtime.GetClock().SetTimeScale(0.0f);
    Change(GameState::Playing);
    rig.runtime.RunFrames(60);
    EXPECT_EQ(rig.CameraPosition().y, idle);

    rig.runtime.GetClock().SetTimeScale(1.0f);
    EXPECT_EQ(RunUntilStill(), 30);
    EXPECT_NEAR(rig.CameraPosition().y, rig.position.PlayingPosY(), 1e-5f);
}

TEST_F(FittedCamera, GlidingAllocatesNothingOnceWarm)
{
    Change(GameState::Playing);
    RunUntilStill();
    Change(GameState::Waiting);
    RunUntilStill();
    rig.moves.reserve(200);

    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count([&] {
        Change(GameState::Playing);
        rig.runtime.RunFrames(30);
    });
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace Game::Environment
