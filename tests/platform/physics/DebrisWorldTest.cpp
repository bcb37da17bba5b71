/*
 * Checks loose pieces driven by DebrisWorld: forces gather on a piece, and a step turns them and
 * gravity into velocity and then movement. Steps come from the frame loop when automatic stepping
 * is on and the clock runs, or from calling Step by hand, which takes its own duration and works
 * in either case. Tests that work out exact numbers call Step themselves and run no frames in
 * between.
 */
#include "platform/physics/DebrisWorld.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/DebrisBody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform
{
namespace
{

struct DebrisFixture : ::testing::Test
{
    Runtime runtime;
    DebrisWorld world{runtime};
    Scene* scene = nullptr;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Field", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Field");
    }

    // The position is a world position even under a parent: a piece at (4.5, 1) under a parent at
    // (4, 0) gets the local position (0.5, 1).
    DebrisBody& Piece(Vector3 at, SceneObject* parent = nullptr)
    {
        SceneObject& object = parent != nullptr ? parent->CreateChild("Piece") : scene->CreateObject("Piece");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<DebrisBody>();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The expected force is 10 x (1 - distance / radius) along the line from the centre (1, 1).
// Diagonal case: the offset (0.6, 0.8) is 1 long, radius 2 leaves half, 5, which gives (3, 4).
// Radius 0 switches the fading off, and on the centre, where no direction exists, up is used.
TEST_F(DebrisFixture, AnExplosionPushesEachPieceAwayFromItsCentreWeakerFurtherOut)
{
    struct Case
    {
        const char* Name;
        Vector3 At;
        float Radius;
        bool Kinematic;
        Vector3 Expected;  // pending force
    };
    const Case cases[] = {
        {"right of the centre", {2.0f, 1.0f, 0.0f}, 4.0f, false, {7.5f, 0.0f, 0.0f}},
        {"above it", {1.0f, 3.0f, 0.0f}, 4.0f, false, {0.0f, 5.0f, 0.0f}},
        {"diagonal, half way out", {1.6f, 1.8f, 0.0f}, 2.0f, false, {3.0f, 4.0f, 0.0f}},
        {"beyond the radius", {9.0f, 1.0f, 0.0f}, 4.0f, false, {}},
        {"radius 0 reaches anywhere at full force", {-9.0f, 1.0f, 0.0f}, 0.0f, false, {-10.0f, 0.0f, 0.0f}},
        {"on the centre goes straight up", {1.0f, 1.0f, 0.0f}, 4.0f, false, {0.0f, 10.0f, 0.0f}},
        {"kinematic pieces ignore it", {2.0f, 1.0f, 0.0f}, 4.0f, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        DebrisBody& piece = Piece(c.At);
        piece.SetKinematic(c.Kinematic);
        piece.AddExplosionForce(10.0f, {1.0f, 1.0f, 0.0f}, c.Radius);
        ExpectNear(piece.GetPendingForce(), c.Expected);
        EXPECT_EQ(piece.GetVelocity(), Vector3::Zero()) << "a plain force waits for the next step";
    }
}

TEST_F(DebrisFixture, AStepAppliesForceAndGravityThenMovesThePiece)
{
    DebrisBody& piece = Piece({0.0f, 0.0f, 0.0f});
    piece.SetMass(2.0f);
    piece.AddExplosionForce(40.0f, {-1.0f, 0.0f, 0.0f}, 0.0f);
    world.SetAutoStep(false);
    world.Step(0.5f);
    // velocity = (40 / 2, -9.81) x 0.5; position = velocity x 0.5
    ExpectNear(piece.GetVelocity(), {10.0f, -4.905f, 0.0f});
    ExpectNear(piece.GetTransform().GetPosition(), {5.0f, -2.4525f, 0.0f});
    EXPECT_EQ(piece.GetPendingForce(), Vector3::Zero());
    // The force was used up by the first step, so x stays at 10 while gravity takes another 4.905
    // off y.
    world.Step(0.5f);
    ExpectNear(piece.GetVelocity(), {10.0f, -9.81f, 0.0f});

    // An impulse changes the velocity at once, divided by the mass: 6 / 2 = 3, so y goes from
    // -9.81 to -6.81.
    piece.AddForce({0.0f, 6.0f, 0.0f}, ForceMode::Impulse);
    ExpectNear(piece.GetVelocity(), {10.0f, -6.81f, 0.0f});
}

TEST_F(DebrisFixture, ManualSteppingMovesPiecesWhileAutomaticSteppingIsOffOrPlayIsFrozen)
{
    DebrisBody& piece = Piece({0.0f, 10.0f, 0.0f});
    runtime.RunFrame();
    const float afterAutoStep = piece.GetTransform().GetPosition().y;
    EXPECT_LT(afterAutoStep, 10.0f) << "automatic stepping runs at the fixed step";

    world.SetAutoStep(false);
    runtime.RunFrames(3);
    EXPECT_EQ(piece.GetTransform().GetPosition().y, afterAutoStep);
    world.Step(0.1f);
    EXPECT_LT(piece.GetTransform().GetPosition().y, afterAutoStep);

    world.SetAutoStep(true);
    runtime.GetClock().SetTimeScale(0.0f);
    const float frozen = piece.GetTransform().GetPosition().y;
    runtime.RunFrames(3);
    EXPECT_EQ(piece.GetTransform().GetPosition().y, frozen) << "a stopped clock stops automatic stepping";
    world.Step(0.1f);
    EXPECT_LT(piece.GetTransform().GetPosition().y, frozen) << "stepping by hand does not care";

    // Zero, negative and NaN durations; a NaN that got into the position would stay there and fail
    // the check.
    world.Step(0.0f);
    world.Step(-1.0f);
    world.Step(std::nanf(""));
    EXPECT_TRUE(std::isfinite(piece.GetTransform().GetPosition().y));
}

TEST_F(DebrisFixture, KinematicDisabledAndInactivePiecesStayPut)
{
    DebrisBody& kinematic = Piece({0.0f, 5.0f, 0.0f});
    // Set before the body turns kinematic, which must leave it with no velocity.
    kinematic.SetVelocity({3.0f, 0.0f, 0.0f});
    kinematic.SetKinematic(true);
    DebrisBody& disabled = Piece({1.0f, 5.0f, 0.0f});
    disabled.SetEnabled(false);
    DebrisBody& inactive = Piece({2.0f, 5.0f, 0.0f});
    inactive.GetSceneObject().SetActive(false);
    DebrisBody& weightless = Piece({3.0f, 5.0f, 0.0f});
    weightless.SetUsesGravity(false);
    world.Step(1.0f);
    EXPECT_EQ(kinematic.GetVelocity(), Vector3::Zero());
    ExpectNear(kinematic.GetTransform().GetPosition(), {0.0f, 5.0f, 0.0f});
    ExpectNear(disabled.GetTransform().GetPosition(), {1.0f, 5.0f, 0.0f});
    ExpectNear(inactive.GetTransform().GetPosition(), {2.0f, 5.0f, 0.0f});
    ExpectNear(weightless.GetTransform().GetPosition(), {3.0f, 5.0f, 0.0f});
    // The kinematic and weightless pieces stay registered; the disabled and inactive ones do not
    // count.
    EXPECT_EQ(world.GetBodyCount(), 2u);
}

TEST_F(DebrisFixture, SpinTurnsThePieceAndACapturedPoseComesBack)
{
    SceneObject& cannon = scene->CreateObject("Cannon");
    cannon.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    DebrisBody& piece = Piece({4.5f, 1.0f, 0.0f}, &cannon);
    piece.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    const DebrisPose rest = piece.CaptureLocalPose();
    ExpectNear(rest.LocalPosition, {0.5f, 1.0f, 0.0f});

    piece.SetUsesGravity(false);
    // Without drag the turn is exact: 10 + 90 x 0.5 = 55 degrees. The move is 0.5 + 1 x 0.5 = 1 in
    // x.
    piece.SetAngularDrag(0.0f);
    piece.SetAngularVelocity({0.0f, 0.0f, 90.0f});
    piece.SetVelocity({1.0f, 0.0f, 0.0f});
    world.Step(0.5f);
    EXPECT_NEAR(piece.GetTransform().GetLocalEulerAngles().z, 55.0f, 1e-3f);
    ExpectNear(piece.GetTransform().GetLocalPosition(), {1.0f, 1.0f, 0.0f});

    // Goes back to the pose captured above and also clears both velocities, so the next step would
    // not carry the piece off again.
    piece.RestoreLocalPose();
    ExpectNear(piece.GetTransform().GetLocalPosition(), rest.LocalPosition);
    EXPECT_NEAR(piece.GetTransform().GetLocalEulerAngles().z, 10.0f, 1e-3f);
    EXPECT_EQ(piece.GetVelocity(), Vector3::Zero());
    EXPECT_EQ(piece.GetAngularVelocity(), Vector3::Zero());
}

TEST_F(DebrisFixture, TheWorldIsTheRuntimeServiceForItsLife)
{
    EXPECT_EQ(&runtime.GetService<DebrisWorld>(), &world);
    DebrisBody& piece = Piece({0.0f, 0.0f, 0.0f});
    {
        DebrisWorld second(runtime);
        EXPECT_EQ(runtime.TryGetService<DebrisWorld>(), &second);
        // The piece was created while world was the service; switching it off and on makes it
        // leave world and register with the current service, second.
        piece.SetEnabled(false);
        piece.SetEnabled(true);
        EXPECT_EQ(second.GetBodyCount(), 1u);
        EXPECT_EQ(world.GetBodyCount(), 0u);
    }
    // The first world does not become the service again when the second goes.
    EXPECT_EQ(runtime.TryGetService<DebrisWorld>(), nullptr);
    piece.SetEnabled(false);  // the piece outlives its world without reaching for it
}

}  // namespace
}  // namespace Platform
