/*
 * Breaks the cannon into its pieces and puts it back together, watching forces, physics state,
 * sprites and the callback that ends a restore. The first three tests go through the whole cannon:
 * SetExplodeForce, ExplodeCannon, then RestoreCannon. The LoosePieces tests use a controller of
 * their own with a hand-made list of pieces, to reach cases such as an empty list, a piece that is
 * not glided back or a restore started during another. Timing is checked by stopping shortly
 * before and shortly after the expected end.
 */
#include "tests/playfield/cannon/CannonViewsRig.h"

#include "src/frameworks/signals/catalogue/CannonSignals.h"

#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Cannon::Testing
{
namespace
{

using Platform::DebrisBody;
using Platform::Vector3;

// Looks at the enabled flag of the renderers under the view; a single enabled one is enough.
bool AnySpriteShown(const CannonView& view)
{
    std::vector<Platform::SpriteRenderer*> sprites;
    view.GetSceneObject().GetComponentsInChildren(sprites, false);
    for (const Platform::SpriteRenderer* sprite : sprites)
        if (sprite->IsEnabled())
            return true;
    return false;
}

TEST(CannonExplodeController, TheCannonBreaksIntoFreePiecesOnceUntilRestored)
{
    CannonViewsRig cannon;
    CannonExplodeController& pieces = cannon.Pieces();
    // Without a minimum the loops below would pass on an empty list.
    ASSERT_GE(pieces.parts.size(), 5u);
    for (const DebrisBody* piece : pieces.parts)
    {
        EXPECT_FALSE(piece->GetSceneObject().IsActiveSelf());
        EXPECT_TRUE(piece->IsKinematic());
    }
    // ExplodeCannon takes no argument, so the force has to be set beforehand.
    cannon.Main().SetExplodeForce(0.8f);
    cannon.Main().ExplodeCannon();
    EXPECT_TRUE(cannon.Main().IsExploded());
    EXPECT_FALSE(AnySpriteShown(cannon.View()));
    // Pending forces are read before any frame runs, while the physics has not yet used them up.
    // That also lets the second break-up be compared exactly.
    std::vector<Vector3> pushes;
    for (const DebrisBody* piece : pieces.parts)
    {
        EXPECT_TRUE(piece->GetSceneObject().IsActiveInHierarchy());
        EXPECT_FALSE(piece->IsKinematic());
        EXPECT_GT(piece->GetPendingForce().Magnitude(), 0.0f);
        pushes.push_back(piece->GetPendingForce());
    }
    // A second break-up before the restore changes nothing.
    cannon.Main().ExplodeCannon();
    for (std::size_t i = 0; i < pieces.parts.size(); ++i)
        EXPECT_EQ(pieces.parts[i]->GetPendingForce(), pushes[i]);

    // They fly apart and come down on the floor, not through it.
    const Vector3 start = pieces.parts.front()->GetTransform().GetPosition();
    cannon.RunSeconds(2.0);
    EXPECT_GT((pieces.parts.front()->GetTransform().GetPosition() - start).Magnitude(), 0.1f);
    for (const DebrisBody* piece : pieces.parts)
        EXPECT_GE(piece->GetTransform().GetPosition().y, 0.0f) << piece->GetSceneObject().GetName();
}

TEST(CannonExplodeController, TheForceGrowsWithTheSquareOfTheBallsRadius)
{
    struct Case
    {
        float Radius;
        float Force;
    };
    // The force is the area of a circle with the ball's radius: 0.5 gives pi x 0.25 and 2 gives pi
    // x 4.
    for (const Case& c : {Case{1.0f, Platform::Mathf::Pi}, Case{0.5f, Platform::Mathf::Pi / 4.0f}, Case{2.0f, 4.0f * Platform::Mathf::Pi}})
    {
        SCOPED_TRACE(c.Radius);
        // A new cannon for each case, because one that is already broken ignores a further
        // break-up.
        CannonViewsRig cannon;
        CannonExplodeController& pieces = cannon.Pieces();
        // Equal ends fix the force factor at 1, so that only the radius decides the result.
        pieces.forceFrom = 1.0f;
        pieces.forceTo = 1.0f;
        pieces.explosionRadius = 0.0f;  // full force at any distance
        cannon.Main().SetExplodeForce(c.Radius);
        cannon.Main().ExplodeCannon();
        for (const DebrisBody* piece : pieces.parts)
            EXPECT_NEAR(piece->GetPendingForce().Magnitude(), c.Force, 1e-4f);
    }
}

TEST(CannonExplodeController, TheRestoreGlidesThePiecesHomeAndReportsOnce)
{
    CannonViewsRig cannon;
    CannonExplodeController& pieces = cannon.Pieces();
    pieces.restoreMoveTime = 1.0f;
    pieces.restoreRotateTime = 0.6f;
    // Copies of the home poses, taken before the break-up, to compare with at the end.
    std::vector<PartTransformData> rest;
    for (const DebrisBody* piece : pieces.parts)
        rest.push_back(*pieces.GetPartData(*piece));
    cannon.Main().SetExplodeForce(0.7f);
    cannon.Main().ExplodeCannon();
    cannon.RunSeconds(1.0);

    int restoreSignals = 0;
    cannon.rig.services.hub.Get<Signals::CannonRestoreSignal>().AddListener(&cannon, [&restoreSignals] { ++restoreSignals; });
    int callbacks = 0;
    // Starts as true so that the check for false fails if the callback never runs.
    bool spritesShownAtCallback = true;
    Kestrane::SignalHub::SignalHub* hub = &cannon.rig.services.hub;
    // The first argument is a speed: the longer of the two glides takes 1.0 / 2 = 0.5 s. The
    // callback itself sends the restore signal, so a count of one also shows that nothing else
    // sends it.
    cannon.Main().RestoreCannon(2.0f, [&, hub] {
        ++callbacks;
        spritesShownAtCallback = AnySpriteShown(cannon.View());
        hub->Get<Signals::CannonRestoreSignal>().Dispatch();
    });
    // The cannon counts as whole from the start of the restore, not from its end.
    EXPECT_FALSE(cannon.Main().IsExploded());
    cannon.RunSeconds(0.45);
    EXPECT_EQ(callbacks, 0);
    // Kinematic during the glide, so that gravity and collisions do not pull the pieces off their
    // way home.
    for (const DebrisBody* piece : pieces.parts)
        EXPECT_TRUE(piece->IsKinematic());
    // Now 0.55 s in all, just past the expected end.
    cannon.RunSeconds(0.1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(restoreSignals, 1);
    EXPECT_FALSE(spritesShownAtCallback) << "the callback runs before the sprites come back";
    EXPECT_TRUE(AnySpriteShown(cannon.View()));
    for (std::size_t i = 0; i < pieces.parts.size(); ++i)
    {
        const DebrisBody& piece = *pieces.parts[i];
        EXPECT_FALSE(piece.GetSceneObject().IsActiveSelf());
        EXPECT_LT(Vector3::Distance(piece.GetTransform().GetLocalPosition(), rest[i].LocalPosition), 1e-3f);
    }
    cannon.RunSeconds(2.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(restoreSignals, 1);
    // The listener writes to a local variable that is destroyed before the rig, so it must not
    // stay registered.
    cannon.rig.services.hub.RemoveAllListeners(&cannon);
}

/// Pieces on an object of their own, to shape the list as a test needs.
class LoosePieces : public ::testing::Test
{
protected:
    // Moving takes longer than turning, so at speed 1 a restore lasts 1.0 s.
    LoosePieces()
    {
        root = &cannon.rig.scene->CreateObject("Loose");
        explode = &root->AddComponent<CannonExplodeController>();
        explode->restoreMoveTime = 1.0f;
        explode->restoreRotateTime = 0.5f;
    }

    // The position is set before AddPart, because AddPart records the current pose as the piece's
    // home.
    DebrisBody& AddPiece(const char* name, bool autoRestore)
    {
        Platform::SceneObject& object = root->CreateChild(name);
        object.GetTransform().SetLocalPosition({0.5f, 1.0f, 0.0f});
        DebrisBody& body = object.AddComponent<DebrisBody>();
        explode->AddPart(body, autoRestore);
        return body;
    }

    // Places the pieces by hand after the break-up, so that they are away from home at a known
    // spot without any frames run.
    void Scatter()
    {
        explode->Explode({0.0f, 0.0f, 0.0f}, 1.0f);
        for (DebrisBody* piece : explode->parts)
            piece->GetTransform().SetLocalPosition({3.0f, 2.0f, 0.0f});
    }

    CannonViewsRig cannon;
    Platform::SceneObject* root = nullptr;
    CannonExplodeController* explode = nullptr;
    int restored = 0;
};

TEST_F(LoosePieces, TheRestoreEndsWithTheLastPieceHomeWhicheverComesFirstInTheList)
{
    // The first listed piece lies where it fell (a generator that the ability snaps back itself).
    DebrisBody& generator = AddPiece("Generator", false);
    DebrisBody& gun = AddPiece("Gun", true);
    Scatter();
    explode->Restore(1.0f, [this] { ++restored; });
    cannon.RunSeconds(0.9);
    EXPECT_EQ(restored, 0);
    cannon.RunSeconds(0.2);
    EXPECT_EQ(restored, 1);
    // Its physics state is untouched, yet it is hidden with the others when the restore ends.
    EXPECT_FALSE(generator.IsKinematic()) << "not glided back: it lay where it fell";
    EXPECT_FALSE(gun.GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(generator.GetSceneObject().IsActiveSelf());
}

TEST_F(LoosePieces, WithNothingToRestoreTheRestoreEndsAtOnce)
{
    // The list is empty, and the callback must run inside the call. The same holds below, where
    // the only piece is one that is not glided back.
    explode->Restore(2.0f, [this] { ++restored; });
    EXPECT_EQ(restored, 1);
    AddPiece("Generator", false);
    Scatter();
    explode->Restore(2.0f, [this] { ++restored; });
    EXPECT_EQ(restored, 2);
    cannon.RunSeconds(1.0);
    EXPECT_EQ(restored, 2);
}

TEST_F(LoosePieces, ANewRestoreReplacesTheOneUnderWay)
{
    AddPiece("Gun", true);
    Scatter();
    int first = 0;
    explode->Restore(1.0f, [&first] { ++first; });
    cannon.RunSeconds(0.5);
    explode->Restore(1.0f, [this] { ++restored; });
    // This is 1.2 s after the first restore began, so its callback would have come at 1.0 s had it
    // survived. The second is due at 0.5 + 1.0 = 1.5 s.
    cannon.RunSeconds(0.7);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(restored, 0) << "the second restore takes its full time";
    cannon.RunSeconds(0.4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(restored, 1);
}

TEST_F(LoosePieces, APieceLeavingOrSnappedHomeDoesNotHoldUpTheRestore)
{
    struct Case
    {
        const char* Name;
        bool Remove;
    };
    for (const Case& c : {Case{"removed", true}, Case{"snapped home", false}})
    {
        SCOPED_TRACE(c.Name);
        // Loops over a copy, since RemovePart changes the list being emptied.
        for (DebrisBody* piece : std::vector<DebrisBody*>(explode->parts))
            explode->RemovePart(*piece);
        restored = 0;
        DebrisBody& early = AddPiece("Early", true);
        explode->restoreMoveTime = 1.0f;
        DebrisBody& late = AddPiece("Late", true);
        Scatter();
        explode->Restore(1.0f, [this] { ++restored; });
        // Both pieces are still gliding at 0.3 s of 1.0 s.
        cannon.RunSeconds(0.3);
        if (c.Remove)
        {
            explode->RemovePart(late);
            explode->RemovePart(early);
        }
        else
        {
            explode->RestorePartImmediately(late);
            explode->RestorePartImmediately(early);
        }
        // No frame has run since the last piece was dealt with, so that call itself must end the
        // restore, and only once.
        EXPECT_EQ(restored, 1);
    }
}

TEST_F(LoosePieces, UnknownAndListedPiecesAreLeftAlone)
{
    DebrisBody& gun = AddPiece("Gun", true);
    // Moved away from home first, so that adding it again would visibly overwrite the recorded
    // pose.
    gun.GetTransform().SetLocalPosition({2.0f, 2.0f, 0.0f});
    explode->AddPart(gun, false);  // already listed
    ASSERT_NE(explode->GetPartData(gun), nullptr);
    EXPECT_TRUE(explode->GetPartData(gun)->AutoRestore);
    EXPECT_EQ(explode->GetPartData(gun)->LocalPosition, (Vector3{0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(explode->parts.size(), 1u);

    DebrisBody& stranger = root->CreateChild("Stranger").AddComponent<DebrisBody>();
    stranger.GetTransform().SetLocalPosition({4.0f, 0.0f, 0.0f});
    explode->RestorePartImmediately(stranger);
    EXPECT_EQ(stranger.GetTransform().GetLocalPosition(), (Vector3{4.0f, 0.0f, 0.0f}));

    // Works without a break-up or a running restore, and takes effect within the call.
    explode->RestorePartImmediately(gun);
    EXPECT_EQ(gun.GetTransform().GetLocalPosition(), (Vector3{0.5f, 1.0f, 0.0f}));
    EXPECT_TRUE(gun.IsKinematic());
}

}  // namespace
}  // namespace Game::Cannon::Testing
