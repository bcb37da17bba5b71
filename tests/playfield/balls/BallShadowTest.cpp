/*
 * Checks how a ball's shadow is placed, sized and faded from the ball's transform and collider.
 * The fixture builds a ball with a shadow child, and PlaceBall moves the ball and runs one frame
 * so that the shadow catches up. Each test then reads the shadow's world transform or colour,
 * never setting them itself.
 */
#include "src/playfield/balls/BallShadow.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Game::Ball
{
namespace
{
using Platform::Vector3;

struct BallShadowFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::SceneObject* ball = nullptr;
    Platform::SceneObject* shadowObject = nullptr;
    Platform::SpriteRenderer* shadowSprite = nullptr;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Field", [](Platform::Scene&) {});
        Platform::Scene& scene = runtime.Scenes().LoadScene("Field");
        ball = &scene.CreateObject("Ball");
        auto& collider = ball->AddComponent<Platform::CircleCollider>();
        collider.SetRadius(2.56f);
        shadowObject = &ball->CreateChild("Shadow");
        shadowSprite = &shadowObject->AddComponent<Platform::SpriteRenderer>();
        auto& shadow = shadowObject->AddComponent<BallShadow>();
        // Both references are set by hand before any frame runs, as the shadow takes its width
        // from the collider and writes its fade to the renderer.
        shadow.CircleCollider2D = &collider;
        shadow.SpriteRenderer = shadowSprite;
    }

    void PlaceBall(Vector3 position, float scale, float spinDegrees)
    {
        ball->GetTransform().SetPosition(position);
        ball->GetTransform().SetLocalScale({scale, scale, scale});
        ball->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, spinDegrees});
        // The shadow follows during a frame, so without this the checks would read its previous
        // pose.
        runtime.RunFrames(1);
    }
};

TEST_F(BallShadowFixture, FadesWithTheBallsHeightAboveTheFloorLine)
{
    constexpr float Floor = 48.0f / 255.0f;
    struct Case
    {
        float Height;
        float Alpha;
    };
    // Alpha falls in a straight line from Floor at height 0 to nothing at 6, on either side of the
    // line. Height 1.5 keeps 1 - 1.5 / 6 = 0.75 of it; 9 would give -0.5 and must be held at 0.
    const Case cases[] = {{0.0f, Floor}, {3.0f, 0.5f * Floor}, {-3.0f, 0.5f * Floor}, {1.5f, 0.75f * Floor},
                          {6.0f, 0.0f},  {9.0f, 0.0f}};
    for (const Case& c : cases)
    {
        PlaceBall({1.0f, c.Height, 0.0f}, 0.5f, 0.0f);
        const Platform::Color color = shadowSprite->GetColor();
        EXPECT_NEAR(color.a, c.Alpha, 1e-6f) << "height " << c.Height;
        EXPECT_EQ(color.r + color.g + color.b, 0.0f) << "black";
    }
}

TEST_F(BallShadowFixture, LiesFlatOnTheFloorUnderTheBallAsWideAsTheBallWhateverItsSpin)
{
    PlaceBall({-2.0f, 4.0f, 0.0f}, 0.66f, 37.0f);
    const Platform::Transform& shadow = shadowObject->GetTransform();
    const Vector3 position = shadow.GetPosition();
    EXPECT_NEAR(position.x, -2.0f, 1e-5f);
    EXPECT_NEAR(position.y, 0.0f, 1e-5f);
    EXPECT_NEAR(position.z, 0.0f, 1e-5f);
    const Vector3 scale = shadow.GetLossyScale();
    // World width is the ball's diameter, 2 * 2.56 * 0.66 = 3.3792. The height of 0.132 is 0.2 *
    // 0.66, so it too follows the ball's scale.
    EXPECT_NEAR(scale.x, 2.0f * 2.56f * 0.66f, 1e-5f);
    EXPECT_NEAR(scale.y, 0.132f, 1e-6f);
    EXPECT_NEAR(scale.z, 1.0f, 1e-6f);
    // The ball is turned by 37 degrees and the shadow is its child, so the shadow has to cancel
    // the inherited turn.
    EXPECT_NEAR(shadow.Right().x, 1.0f, 1e-5f) << "no turn";
    // The picture's right edge lies exactly one ball radius to the right, on the floor.
    const Vector3 edge = shadow.TransformPoint({0.5f, 0.0f, 0.0f});
    EXPECT_NEAR(edge.x, -2.0f + 2.56f * 0.66f, 1e-4f);
    EXPECT_NEAR(edge.y, 0.0f, 1e-4f);
    EXPECT_EQ(shadowObject->GetParent(), ball) << "still the ball's child";
}

}  // namespace
}  // namespace Game::Ball
