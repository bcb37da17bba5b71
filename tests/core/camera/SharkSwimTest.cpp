/*
 * Checks the motion of a shark's fin and mound during one showing of 3.5 seconds: up through the
 * floor, along, and down again. Show() places the shark, sets its facing and activates it, which
 * starts the swim; the tests then run frames and read world positions. SurfacedAmount() is also
 * checked on its own as a function of elapsed seconds.
 */
#include "src/core/camera/SharkSwim.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Game::Environment::Animations
{
namespace
{

// A shark as the environment builds it: hidden, its fin and mound below it, shown by the test as the
// shark animation shows it.
struct SwimmingShark : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::SceneObject* shark = nullptr;
    Platform::SceneObject* fin = nullptr;
    Platform::SceneObject* mound = nullptr;
    SharkSwim* swim = nullptr;

    void SetUp() override
    {
        shark = &runtime.Scenes().GetPersistentScene().CreateObject("Shark");
        // Hidden before the component is added, so the swim first enables in Show(), when Fin and
        // Mound are already set.
        shark->SetActive(false);
        fin = &shark->CreateChild("Fin");
        mound = &shark->CreateChild("Mound");
        swim = &shark->AddComponent<SharkSwim>();
        swim->Fin = fin;
        swim->Mound = mound;
    }
    void Show(float facing)
    {
        shark->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        // A negative x scale mirrors the shark, and the swim direction has to follow that sign.
        shark->GetTransform().SetLocalScale({0.8f * facing, 0.8f, 0.8f});
        shark->SetActive(true);
    }
    /// World height of the fin's tip (1.2 units above its base at scale 1).
    float FinTipY() const { return fin->GetTransform().TransformPoint({0.0f, 1.2f, 0.0f}).y; }
};

TEST_F(SwimmingShark, RisesGlidesAndSinksWithinOneShowing)
{
    struct Moment
    {
        float Seconds;
        float Surfaced;
    };
    // Rising and sinking take half a second each. Halfway through either the amount is 0.75, which
    // is 1 - 0.5 * 0.5, so the curve is eased and not linear. Past 3.5 seconds it stays at zero.
    constexpr Moment Moments[] = {{0.0f, 0.0f}, {0.25f, 0.75f}, {0.5f, 1.0f}, {2.0f, 1.0f}, {3.0f, 1.0f}, {3.25f, 0.75f}, {3.5f, 0.0f}, {9.0f, 0.0f}};
    for (const Moment& moment : Moments)
        EXPECT_NEAR(swim->SurfacedAmount(moment.Seconds), moment.Surfaced, 1e-5f) << moment.Seconds;
}

TEST_F(SwimmingShark, CutsUpThroughTheFloorAndSwimsTheWayItFaces)
{
    for (const float facing : {1.0f, -1.0f})
    {
        Show(facing);
        // No frame has run yet: the pose must be right from the moment of activation, or the fin
        // would flash above the floor.
        EXPECT_LT(FinTipY(), 0.0f) << "wholly under the floor when shown";
        EXPECT_EQ(mound->GetTransform().GetLocalScale().y, 0.0f);

        float previousX = fin->GetTransform().GetPosition().x;
        float highest = FinTipY();
        // One frame short of the 210 in a showing, so the fin is still moving at every check.
        for (int frame = 0; frame < 209; ++frame)
        {
            runtime.RunFrame();
            const float x = fin->GetTransform().GetPosition().x;
            // Multiplying by the facing makes forward motion positive both ways.
            EXPECT_GT((x - previousX) * facing, 0.0f) << frame;
            EXPECT_NEAR(mound->GetTransform().GetPosition().x, x, 1e-5f);
            previousX = x;
            highest = std::max(highest, FinTipY());
        }
        EXPECT_GT(highest, 0.85f) << "stands clear of the floor";
        EXPECT_LT(FinTipY(), 0.1f) << "all but under again as the showing ends";
        shark->SetActive(false);
    }
}

TEST_F(SwimmingShark, HoldsStillWhilePlayIsStopped)
{
    Show(1.0f);
    // One second in, the shark is fully up and gliding, so a swim that failed to stop would show
    // in the position.
    runtime.RunFrames(60);
    runtime.GetClock().SetTimeScale(0.0f);
    runtime.RunFrame();
    const Platform::Vector3 at = fin->GetTransform().GetPosition();
    runtime.RunFrames(60);
    EXPECT_EQ(fin->GetTransform().GetPosition(), at);
}

}  // namespace
}  // namespace Game::Environment::Animations
