/*
 * Checks the power-up ball's view, whose picture, size and drawing order follow the share of the
 * starting value that has been lost. Show begins a ball with Init; HitTo then lowers the model's
 * value, refreshes the view and reports the hit, in that order. Light damage answers a hit with a
 * short pulse, heavy damage with a tremble that goes on until the ball is reused. The spawner
 * hands out drawing orders and keeps count between refreshes, so the number of refreshes matters
 * in those expectations.
 */
#include "src/playfield/balls/PowerUpBallView.h"

#include "src/playfield/spawn/BallSpawnManager.h"

#include "tests/playfield/balls/BallViewRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Game::Ball
{
namespace
{
using Platform::Color;
using Platform::Vector3;
using Testing::BallViewRig;

// The tolerance covers rounding in colours read while a tween is running or has just ended.
void ExpectColorNear(const Color& actual, const Color& expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

struct PowerUpBallViewFixture : ::testing::Test
{
    BallViewRig rig;
    Spawn::BallSpawnManager* spawner = nullptr;
    PowerUpBallView* view = nullptr;
    Platform::SceneObject* root = nullptr;
    Platform::SpriteRenderer* sprite = nullptr;
    BallModel model;

    void SetUp() override
    {
        // Only its drawing-order slots are used: a spawner that was never started hands them out too.
        spawner = &rig.scene->CreateObject("BallSpawnManager").AddComponent<Spawn::BallSpawnManager>();
        // Registered before the view is injected, so that the container can supply the spawner
        // when the view asks for it.
        rig.Container().RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*spawner));

        root = &rig.scene->CreateObject("PowerUpBall");
        auto& collider = root->AddComponent<Platform::CircleCollider>();
        collider.SetRadius(1.5f);
        view = &root->AddComponent<PowerUpBallView>();
        sprite = &root->CreateChild("Picture").AddComponent<Platform::SpriteRenderer>();
        view->CircleCollider2D = &collider;
        view->SpriteRenderer = sprite;
        // One picture per damage stage, in order: the index in Sprites is the stage number that
        // ShownStage reports.
        for (int stage = 0; stage < 4; ++stage)
            view->Sprites.push_back(Testing::PictureOfWidth(300.0f, "Stage" + std::to_string(stage)));
        rig.Container().Inject(view);
    }

    void Show(std::int64_t value)
    {
        model = BallViewRig::Model(BallType::PowerUp, 0, value);
        // Init takes the value given here as the whole, and later shares are measured against it.
        view->Init(&model, 0);
    }
    void HitTo(std::int64_t value)
    {
        // The value must change before Refresh, which reads it, and the hit comes last so that it
        // meets the stage just reached.
        model.Value = value;
        view->Refresh();
        view->ShakeOnHit();
    }
    float Scale() const { return root->GetTransform().GetLocalScale().x; }
    int ShownStage() const
    {
        // Finds the stage by comparing picture handles, not names; -1 means that none of the stage
        // pictures is shown.
        for (std::size_t i = 0; i < view->Sprites.size(); ++i)
            if (sprite->GetSprite() == view->Sprites[i])
                return static_cast<int>(i);
        return -1;
    }
    int SpriteTransformTweens() const
    {
        std::vector<Platform::Tween> tweens;
        // Counts tweens on the sprite's transform, where pulse and tremble run. The colour blink
        // targets the sprite itself and is not included.
        rig.tweens.FindByTarget(&sprite->GetTransform(), tweens);
        return static_cast<int>(tweens.size());
    }
};

TEST_F(PowerUpBallViewFixture, PictureAndScaleFollowTheShareOfTheValueLost)
{
    struct Case
    {
        std::int64_t Value;
        int Stage;
        float Scale;
    };
    // The scale is 0.44 + 0.66 * share lost: at 74 the share is 0.26, giving 0.6116. A stage
    // begins only past its quarter, so 75 still shows stage 0 and 74 shows stage 1. Below zero
    // both stay at their last values.
    const Case cases[] = {
        {100, 0, 0.44f},  {75, 0, 0.605f}, {74, 1, 0.6116f}, {50, 1, 0.77f}, {49, 2, 0.7766f},
        {25, 2, 0.935f},  {24, 3, 0.9416f}, {20, 3, 0.968f},  {0, 3, 1.1f},  {-30, 3, 1.1f},
    };
    for (const Case& c : cases)
    {
        // Starts again from a whole ball for each case, so no result depends on the case before
        // it.
        Show(100);
        model.Value = c.Value;
        view->Refresh();
        EXPECT_EQ(ShownStage(), c.Stage) << "value " << c.Value;
        EXPECT_NEAR(Scale(), c.Scale, 1e-5f) << "value " << c.Value;
    }
}

TEST_F(PowerUpBallViewFixture, HitDownTo20ItShowsTheLastPictureAtScale0968AndTremblesWithoutEnd)
{
    Show(100);
    HitTo(80);
    EXPECT_TRUE(view->IsPulsing()) << "a pulse below three quarters lost";
    rig.RunFrames(10);
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_NEAR(sprite->GetTransform().GetLocalScale().x, 1.0f, 1e-5f) << "out and back";
    HitTo(60);
    rig.RunFrames(10);
    HitTo(40);
    rig.RunFrames(10);
    // At 40 the loss is 60 %, which is stage 2: still a pulse and no tremble.
    EXPECT_FALSE(view->IsShaking());

    HitTo(20);
    EXPECT_EQ(ShownStage(), 3);
    EXPECT_NEAR(Scale(), 0.968f, 1e-5f);
    EXPECT_TRUE(view->IsShaking());
    EXPECT_FALSE(view->IsPulsing()) << "the tremble replaces the pulse";
    HitTo(10);
    EXPECT_EQ(SpriteTransformTweens(), 1) << "one tremble, however many hits";

    float farthest = 0.0f;
    for (int frame = 0; frame < 600; ++frame)
    {
        rig.RunFrames(1);
        const Vector3 at = sprite->GetTransform().GetLocalPosition();
        farthest = std::max(farthest, std::sqrt(at.x * at.x + at.y * at.y));
        EXPECT_EQ(at.z, 0.0f);
    }
    EXPECT_GT(farthest, 0.1f);
    // Each axis may stray up to 0.42, so the farthest corner lies at 0.42 times the square root of
    // two, about 0.594.
    EXPECT_LE(farthest, 0.42f * std::sqrt(2.0f) + 1e-4f);
    EXPECT_TRUE(view->IsShaking());
    EXPECT_EQ(SpriteTransformTweens(), 1) << "still trembling after ten seconds";
}

TEST_F(PowerUpBallViewFixture, EveryRefreshTakesTheSpawnersNextSlotForThePicturesStage)
{
    // The spawner's slots: 12 apart within a stage, 1000 lower per stage, from 4000.
    Show(100);
    // Init has already used the first slot of stage 0, so the first hit below gets 4012.
    EXPECT_EQ(sprite->GetSortingOrder(), 4000);
    struct Step
    {
        std::int64_t Value;
        std::int32_t Order;
    };
    // Each stage counts for itself from its own start: 70 opens stage 1 at 3000 and 60 takes 3012.
    // One step uses exactly one slot, so the hit after the refresh takes none.
    const Step steps[] = {{90, 4012}, {70, 3000}, {60, 3012}, {40, 2000}, {20, 1000}, {5, 1012}};
    for (const Step& step : steps)
    {
        HitTo(step.Value);
        EXPECT_EQ(sprite->GetSortingOrder(), step.Order) << "value " << step.Value;
    }
}

TEST_F(PowerUpBallViewFixture, AReusedBallStartsWholeStillAndUnshaken)
{
    Show(100);
    HitTo(10);
    view->AnimateCannonHit();
    rig.RunFrames(7);
    ASSERT_TRUE(view->IsShaking());

    // Reused in the middle of a tremble and a blink: both must end, and the offset and tint they
    // left must be undone.
    Show(300);
    EXPECT_FALSE(view->IsShaking());
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_EQ(SpriteTransformTweens(), 0);
    EXPECT_EQ(sprite->GetTransform().GetLocalPosition(), Vector3{});
    EXPECT_EQ(sprite->GetTransform().GetLocalScale(), Vector3::One());
    EXPECT_EQ(ShownStage(), 0);
    // The smallest scale shows that 300 has replaced 100 as the whole. By the same measure 60
    // below means 80 % lost.
    EXPECT_NEAR(Scale(), 0.44f, 1e-6f);
    EXPECT_EQ(sprite->GetColor(), Color::White());

    HitTo(60);  // a stage-3 refresh after reuse trembles again
    HitTo(30);
    HitTo(20);
    EXPECT_TRUE(view->IsShaking());
}

TEST_F(PowerUpBallViewFixture, CannonHitBlinksThePictureOnRealTimeUntilARefreshOrDisable)
{
    Show(100);
    // Time stays stopped for the whole test, so all three blinks depend on real time.
    rig.Runtime().GetClock().SetTimeScale(0.0f);
    view->AnimateCannonHit();
    rig.RunFrames(12);  // 0.2 s of real time
    ExpectColorNear(sprite->GetColor(), Color{1.0f, 0.0f, 0.0f, 1.0f}, "red at the end of the first leg");
    // 109 further frames make 121, one more than the 120 of ten legs.
    rig.RunFrames(10 * 12 - 12 + 1);
    EXPECT_FALSE(rig.tweens.HasTweensOf(sprite));
    ExpectColorNear(sprite->GetColor(), Color::White(), "ten legs end white");

    view->AnimateCannonHit();
    rig.RunFrames(3);
    HitTo(90);
    EXPECT_FALSE(rig.tweens.HasTweensOf(sprite));
    EXPECT_EQ(sprite->GetColor(), Color::White());

    view->AnimateCannonHit();
    rig.RunFrames(3);
    root->SetActive(false);
    EXPECT_FALSE(rig.tweens.HasTweensOf(sprite));
}

}  // namespace
}  // namespace Game::Ball
