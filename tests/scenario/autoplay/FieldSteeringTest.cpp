/*
 * Checks the autoplay steering on hand-made fields, without booting the game: from the balls seen
 * and the cannon's place, ChooseTargetX picks where the cannon should go. One table covers aiming
 * under the lowest ball, the other stepping out of the way of a ball about to land. Those cases
 * each get a fresh steering object, so none depends on an earlier one, while the allocation test
 * reuses a single object on purpose.
 */
#include "app/lib/autoplay/FieldSteering.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace OrbBurst::Autoplay
{
namespace
{

// A ball of radius 0.56 (the smallest size) and the cannon's default hit box.
constexpr float SmallBall = 0.56f;

// Everything but the cannon's place keeps its default, including the travel limits and the
// cannon's half width that the tests read back.
SeenField FieldWithCannonAt(float x)
{
    SeenField field;
    field.CannonX = x;
    return field;
}

TEST(FieldSteering, FiresUnderTheLowestBallUnlessABallIsComingDownOnTheCannon)
{
    struct Case
    {
        const char* Name;
        std::vector<SeenBall> Balls;
        float CannonX;
        // A range leaves room for tuning, and equal bounds demand an exact result. The rolling
        // ball at x 0 with speed 2 must be led by 0.2 to 0.4, which is 0.1 to 0.2 seconds of its
        // travel.
        float MinTarget;
        float MaxTarget;
    };
    const Case cases[] = {
        {"no ball: the cannon stays", {}, 1.5f, 1.5f, 1.5f},
        {"one ball high up: right under it", {{{-2.0f, 7.0f}, {0.0f, 0.0f}, SmallBall}}, 2.0f, -2.05f, -1.95f},
        {"the lower of two balls is the aim",
         {{{3.0f, 9.0f}, {0.0f, 0.0f}, SmallBall}, {{-1.0f, 7.0f}, {0.0f, 0.0f}, SmallBall}},
         0.0f, -1.05f, -0.95f},
        {"a rolling ball is led a little", {{{0.0f, 7.0f}, {2.0f, 0.0f}, SmallBall}}, 0.0f, 0.2f, 0.4f},
        {"an aim past the cannon's travel stops at its end", {{{4.3f, 6.0f}, {0.0f, 0.0f}, 0.2f}}, 0.0f, 3.9f, 4.0f},
    };
    for (const Case& c : cases)
    {
        FieldSteering steering;
        const float target = steering.ChooseTargetX(c.Balls, FieldWithCannonAt(c.CannonX));
        EXPECT_GE(target, c.MinTarget) << c.Name;
        EXPECT_LE(target, c.MaxTarget) << c.Name;
    }
}

TEST(FieldSteering, StepsOutFromUnderABallAboutToLandOnTheCannon)
{
    struct Case
    {
        const char* Name;
        SeenBall Ball;
        float CannonX;
    };
    // Near a wall there is one way out. For the right one, 3.4 + 1.27 = 4.67 lies past the end of
    // the cannon's travel, so the target has to be on the inner side of the ball.
    const Case cases[] = {
        {"straight down on it", {{0.0f, 2.2f}, {0.0f, -4.0f}, SmallBall}, 0.0f},
        {"rolling along the floor towards it", {{-2.0f, SmallBall}, {3.0f, 0.0f}, SmallBall}, 0.0f},
        {"a big ball down near the left wall", {{-3.4f, 2.5f}, {0.0f, -3.0f}, 1.27f}, -3.6f},
        {"a big ball down near the right wall", {{3.4f, 2.5f}, {0.0f, -3.0f}, 1.27f}, 3.6f},
    };
    for (const Case& c : cases)
    {
        FieldSteering steering;
        const SeenField field = FieldWithCannonAt(c.CannonX);
        const float target = steering.ChooseTargetX(std::vector<SeenBall>{c.Ball}, field);
        EXPECT_GE(target, field.MinX) << c.Name;
        EXPECT_LE(target, field.MaxX) << c.Name;
        // Where the ball reaches cannon height, the cannon must not be: clear by its own width and the ball's.
        const float landingX = c.Ball.Position.x + c.Ball.Velocity.x * 0.3f;
        // For the rolling ball the landing point is -2 + 3 * 0.3 = -1.1, so the target must be
        // more than 0.56 plus the cannon's half width away from it, on either side.
        EXPECT_GT(std::fabs(target - landingX), c.Ball.Radius + field.CannonHalfWidth) << c.Name << ": target " << target;
    }
}

TEST(FieldSteering, AllocatesNothingOnceItHasSeenAFieldThatBig)
{
    std::vector<SeenBall> balls;
    // Thirty balls spread from x -4 to 3.83 and from y 1 to 6.8, all moving right and down.
    for (int i = 0; i < 30; ++i)
        balls.push_back({{-4.0f + 0.27f * static_cast<float>(i), 1.0f + 0.2f * static_cast<float>(i)}, {1.0f, -2.0f}, SmallBall});
    FieldSteering steering;
    const SeenField field = FieldWithCannonAt(0.0f);
    // An uncounted first call lets the steering grow whatever storage it keeps; the same field is
    // then measured.
    steering.ChooseTargetX(balls, field);
    EXPECT_EQ(Testing::AllocationCounter::Count([&] { steering.ChooseTargetX(balls, field); }), 0u);
}

}  // namespace
}  // namespace OrbBurst::Autoplay
