/*
 * Runs whole frames and compares the callbacks they produce with an exact, ordered trace. A test
 * places overlapping or distant shapes, runs a frame, and reads the trace with TakeTrace, which
 * also empties it for the next check. Pairs are remembered from frame to frame, so what a frame
 * reports depends on the one before: Enter on first overlap, Stay while it lasts, Exit when it
 * ends. Several tests hang an Action on a recorder to destroy, enable or deactivate objects while
 * contacts are still being delivered.
 */
#include "platform/physics/ContactWorld.h"

#include "platform/core/Log.h"
#include "platform/core/WeakRef.h"
#include "tests/platform/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform
{
namespace
{

using Trace = std::vector<std::string>;

enum class Act
{
    MoveTo,
    DisableCollider,
    EnableCollider,
    Deactivate,
    Activate,
    DestroyNow,
    DestroyLater,
};

// One action on B, one frame, and the full trace that frame must leave. X is read by MoveTo alone;
// the other actions carry 0 as filler.
struct Step
{
    Act Action = Act::MoveTo;
    float X = 0.0f;
    Trace Expected;
};

// Steps share one scene and run in order, so each starts from the contact state the previous one
// left.
struct SequenceCase
{
    const char* Name;
    std::vector<Step> Steps;
};

// A's line comes first because its collider is created before B's.
const Trace Enter{"Enter A<-B", "Enter B<-A"};
const Trace Stay{"Stay A<-B", "Stay B<-A"};
const Trace Exit{"Exit A<-B", "Exit B<-A"};

// A is a ball of radius 0.5 at the origin; B a unit box on the bullet layer, moved along x: they touch
// while |x| <= 1.
const SequenceCase SequenceCases[] = {
    {"moves in, stays, leaves, returns",
     {{Act::MoveTo, 5.0f, {}}, {Act::MoveTo, 0.5f, Enter}, {Act::MoveTo, 0.6f, Stay}, {Act::MoveTo, 0.9f, Stay},
      {Act::MoveTo, 3.0f, Exit}, {Act::MoveTo, 3.0f, {}}, {Act::MoveTo, 0.0f, Enter}}},
    {"touching edge to edge counts", {{Act::MoveTo, 1.0f, Enter}, {Act::MoveTo, 1.001f, Exit}}},
    {"a disabled collider exits, enabled again it enters",
     {{Act::MoveTo, 0.0f, Enter}, {Act::DisableCollider, 0.0f, Exit}, {Act::DisableCollider, 0.0f, {}},
      {Act::EnableCollider, 0.0f, Enter}}},
    {"a deactivated object leaves; only the other side hears of it",
     {{Act::MoveTo, 0.0f, Enter}, {Act::Deactivate, 0.0f, {"Exit A<-B"}}, {Act::Activate, 0.0f, Enter},
      {Act::MoveTo, 0.0f, Stay}}},
    {"a destroyed object is reported to nobody", {{Act::MoveTo, 0.0f, Enter}, {Act::DestroyNow, 0.0f, {}}, {Act::MoveTo, 0.0f, {}}}},
    {"a deferred destroy still sees the frame out",
     {{Act::MoveTo, 0.0f, Enter}, {Act::DestroyLater, 0.0f, Stay}, {Act::MoveTo, 0.0f, {}}}},
};

struct ContactSequence : PhysicsFixture
{
};

TEST_F(ContactSequence, EnterStayExitFollowTheOverlap)
{
    for (const SequenceCase& c : SequenceCases)
    {
        SCOPED_TRACE(c.Name);
        // Loaded anew for each case, so objects of the previous case add nothing to the trace.
        scene = &runtime.Scenes().LoadScene("Field");
        Circle("A", {0.0f, 0.0f}, 0.5f);
        BoxCollider& box = Box("B", {5.0f, 0.0f}, {1.0f, 1.0f});
        // Weak, because a destroy step ends B's life: Get then returns null, and the remaining
        // steps just run a frame to show that nothing is reported.
        const WeakRef<SceneObject> b(&box.GetSceneObject());
        runtime.RunFrame();
        TakeTrace();
        for (std::size_t i = 0; i < c.Steps.size(); ++i)
        {
            const Step& step = c.Steps[i];
            SceneObject* object = b.Get();
            if (object != nullptr)
            {
                switch (step.Action)
                {
                case Act::MoveTo: object->GetTransform().SetPosition({step.X, 0.0f}); break;
                case Act::DisableCollider: object->GetComponent<BoxCollider>()->SetEnabled(false); break;
                case Act::EnableCollider: object->GetComponent<BoxCollider>()->SetEnabled(true); break;
                case Act::Deactivate: object->SetActive(false); break;
                case Act::Activate: object->SetActive(true); break;
                case Act::DestroyNow: runtime.DestroyImmediate(*object); break;
                case Act::DestroyLater: runtime.Destroy(*object); break;
                }
            }
            runtime.RunFrame();
            EXPECT_EQ(TakeTrace(), step.Expected) << "step " << i;
        }
    }
}

// One pairing of layers. A takes its layer from its object; B may carry a layer of its own that
// overrides its object's.
struct LayerCase
{
    const char* ObjectLayerA;
    const char* ObjectLayerB;
    const char* OwnLayerB;  // null: B uses its object's layer
    bool Reports;
};

TEST_F(ContactSequence, OnlyPairsTheLayerTableListsReport)
{
    const LayerCase cases[] = {
        {"Ball", "Bullet", nullptr, true},      {"Bullet", "Ball", nullptr, true},
        {"Ball", "LaserBeam", nullptr, true},   {"Bullet", "Wall", nullptr, true},
        {"Ball", "Ball", nullptr, false},       {"Ball", "Wall", nullptr, false},
        {"Default", "Ball", nullptr, false},    {"Bullet", "LaserBeam", nullptr, false},
        {"Ball", "Default", "Bullet", true},    {"Ball", "Bullet", "Wall", false},
    };
    for (const LayerCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.ObjectLayerA) + " / " + c.ObjectLayerB + (c.OwnLayerB ? std::string(" as ") + c.OwnLayerB : ""));
        scene = &runtime.Scenes().LoadScene("Field");
        Circle("A", {0.0f, 0.0f}, 0.5f, c.ObjectLayerA);
        // The centres are 0.2 apart and the radii add up to 1, so the shapes overlap in all cases
        // and the layers alone decide.
        CircleCollider& b = Circle("B", {0.2f, 0.0f}, 0.5f, c.ObjectLayerB);
        if (c.OwnLayerB != nullptr)
            b.SetLayer(Layer(c.OwnLayerB));
        runtime.RunFrame();
        EXPECT_EQ(TakeTrace(), c.Reports ? Enter : Trace{});
    }
}

// Pairs are ordered by their older collider, then by the younger. Numbering b1, ball1, b2, ball2
// as 0 to 3, the reporting pairs are (0,1), (0,3), (1,2), (2,3), two lines each; (0,2) and (1,3)
// share a layer and stay silent.
TEST_F(ContactSequence, ContactsGoOutInColliderCreationOrderOlderSideFirst)
{
    // Tree order differs from creation order on purpose: only creation order may show.
    SceneObject& holder = scene->CreateObject("Holder");
    Box("b1", {0.0f, 0.0f}, {1.0f, 1.0f});
    Circle("ball1", {0.1f, 0.0f}, 0.5f);
    Box("b2", {0.0f, 0.1f}, {1.0f, 1.0f});
    CircleCollider& ball2 = Circle("ball2", {0.1f, 0.1f}, 0.5f);
    ball2.GetSceneObject().SetParent(&holder);
    holder.SetAsFirstSibling();
    runtime.RunFrame();
    const Trace expected{"Enter b1<-ball1", "Enter ball1<-b1", "Enter b1<-ball2", "Enter ball2<-b1",
                         "Enter ball1<-b2", "Enter b2<-ball1", "Enter b2<-ball2", "Enter ball2<-b2"};
    EXPECT_EQ(TakeTrace(), expected);
}

TEST_F(ContactSequence, ImmediateDestroyInsideACallbackSilencesEverythingOfTheDestroyed)
{
    CircleCollider& a = Circle("A", {0.0f, 0.0f}, 0.5f);
    BoxCollider& b = Box("B", {0.5f, 0.0f}, {1.0f, 1.0f});
    Circle("C", {1.0f, 0.0f}, 0.5f);
    SceneObject* target = &b.GetSceneObject();
    RecorderOf(a).Action = [&](ContactPhase, const Contact&) {
        if (target != nullptr)
            runtime.DestroyImmediate(*std::exchange(target, nullptr));
    };
    // A's line is written before its Action destroys B. B's own side and the whole B-C pair, still
    // waiting in the same step, are then dropped; A and C are both balls and never pair.
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Trace{"Enter A<-B"});
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Trace{});
    EXPECT_EQ(world->GetContactCount(), 0u);
}

TEST_F(ContactSequence, AReceiverDestroyingItsOwnObjectStopsItsOtherComponents)
{
    CircleCollider& a = Circle("A", {0.0f, 0.0f}, 0.5f);
    a.GetSceneObject().AddComponent<ContactRecorder>(trace);  // a second receiver on A
    Box("B", {0.5f, 0.0f}, {1.0f, 1.0f});
    // Runs in the recorder Circle added, ahead of the second one. Once A is gone, neither A's
    // second recorder nor B hears of the pair.
    RecorderOf(a).Action = [&](ContactPhase, const Contact&) { runtime.DestroyImmediate(a.GetSceneObject()); };
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Trace{"Enter A<-B"});
}

TEST_F(ContactSequence, DeferredDestroyInsideACallbackLetsTheStepFinish)
{
    CircleCollider& a = Circle("A", {0.0f, 0.0f}, 0.5f);
    BoxCollider& b = Box("B", {0.5f, 0.0f}, {1.0f, 1.0f});
    Circle("C", {1.0f, 0.0f}, 0.5f);
    const WeakRef<BoxCollider> destroyed(&b);
    // OtherObject is B here. Destroy leaves it alive for the rest of the step, so B still receives
    // its own Enter and its pair with C is delivered in full.
    RecorderOf(a).Action = [&](ContactPhase, const Contact& contact) { runtime.Destroy(*contact.OtherObject); };
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), (Trace{"Enter A<-B", "Enter B<-A", "Enter B<-C", "Enter C<-B"}));
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Trace{});
    EXPECT_FALSE(destroyed.IsAlive());
}

// Three touching pairs stand too far apart to mix. C is disabled and E's object inactive, so at
// first A-B alone reports.
TEST_F(ContactSequence, WhatACallbackSwitchesOnEntersAtTheNextStep)
{
    CircleCollider& a = Circle("A", {0.0f, 0.0f}, 0.5f);
    Box("B", {0.5f, 0.0f}, {1.0f, 1.0f});
    CircleCollider& c = Circle("C", {10.0f, 0.0f}, 0.5f);
    Box("D", {10.5f, 0.0f}, {1.0f, 1.0f});
    CircleCollider& e = Circle("E", {20.0f, 0.0f}, 0.5f);
    Box("F", {20.5f, 0.0f}, {1.0f, 1.0f});
    c.SetEnabled(false);
    e.GetSceneObject().SetActive(false);
    runtime.RunFrame();
    TakeTrace();
    // Ends the A-B contact, so that switching A on again gives a new Enter to trigger the Action
    // below.
    a.GetSceneObject().SetActive(false);
    runtime.RunFrame();
    TakeTrace();

    RecorderOf(a).Action = [&](ContactPhase phase, const Contact&) {
        if (phase != ContactPhase::Enter)
            return;
        // C-D and E-F overlap already, but the step under way does not pick them up; they enter
        // one frame later.
        c.SetEnabled(true);
        e.GetSceneObject().SetActive(true);
    };
    a.GetSceneObject().SetActive(true);
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Enter);
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), (Trace{"Stay A<-B", "Stay B<-A", "Enter C<-D", "Enter D<-C", "Enter E<-F", "Enter F<-E"}));
}

TEST_F(ContactSequence, APairSwitchedOffBeforeItsEnterWasDeliveredEntersAfreshLater)
{
    CircleCollider& a = Circle("A", {0.0f, 0.0f}, 0.5f);
    Box("B", {0.5f, 0.0f}, {1.0f, 1.0f});
    CircleCollider& c = Circle("C", {10.0f, 0.0f}, 0.5f);
    Box("D", {10.5f, 0.0f}, {1.0f, 1.0f});
    // A-B is delivered before C-D because its colliders are older, so C goes inactive while the
    // C-D Enter is still waiting.
    RecorderOf(a).Action = [&](ContactPhase phase, const Contact&) {
        if (phase == ContactPhase::Enter)
            c.GetSceneObject().SetActive(false);
    };
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Enter);
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Stay);  // no exit for the C-D pair nobody heard of
    // Since no Enter went out, the pair counts as new and reports Enter rather than Stay.
    c.GetSceneObject().SetActive(true);
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), (Trace{"Stay A<-B", "Stay B<-A", "Enter C<-D", "Enter D<-C"}));
}

TEST_F(ContactSequence, NoContactsWhileTheTimeScaleIsZero)
{
    Circle("A", {0.0f, 0.0f}, 0.5f);
    BoxCollider& b = Box("B", {5.0f, 0.0f}, {1.0f, 1.0f});
    runtime.GetClock().SetTimeScale(0.0f);
    b.GetTransform().SetPosition({0.5f, 0.0f});
    // B already overlaps A, but with the clock stopped frames pass without a contact step.
    runtime.RunFrames(3);
    EXPECT_EQ(TakeTrace(), Trace{});
    runtime.GetClock().SetTimeScale(1.0f);
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Enter);
    runtime.GetClock().SetTimeScale(0.0f);
    b.GetTransform().SetPosition({5.0f, 0.0f});
    // The contact is held while frozen: B has left, yet the Exit waits until time runs again, here
    // at half speed.
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Trace{});
    runtime.GetClock().SetTimeScale(0.5f);
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Exit);
}

// Fails in Enter but not in Stay, so the second frame of the test runs without a throw.
class Thrower final : public Component
{
public:
    void OnContactEnter(const Contact&) override { throw std::runtime_error("boom"); }
};

TEST_F(ContactSequence, AnExceptionFromACallbackIsLoggedAndDeliveryGoesOn)
{
    CircleCollider& a = Circle("A", {0.0f, 0.0f}, 0.5f);
    SceneObject& owner = a.GetSceneObject();
    // Circle has already added one recorder, so the thrower sits between two: one hears the
    // contact before the throw, the other after it.
    owner.AddComponent<Thrower>();
    owner.AddComponent<ContactRecorder>(trace);
    Box("B", {0.5f, 0.0f}, {1.0f, 1.0f});
    LogCapture log;
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), (Trace{"Enter A<-B", "Enter A<-B", "Enter B<-A"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in OnContactEnter of Thrower on 'A': boom"));
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), (Trace{"Stay A<-B", "Stay A<-B", "Stay B<-A"}));
}

TEST_F(ContactSequence, AContactCarriesBothCollidersTheOthersLayerTagObjectAndNearestPoint)
{
    CircleCollider& ball = Circle("Ball", {0.0f, 0.0f}, 0.5f);
    BoxCollider& beam = Box("Beam", {1.0f, 0.25f}, {1.0f, 1.0f}, "LaserBeam");
    beam.SetTag("MiniLaserBeam");
    // Reaches from x = -0.8 to -0.4 and so overlaps the ball's left edge at -0.5. Created last, it
    // arrives as the second contact.
    CircleCollider& bullet = Circle("Bullet", {-0.6f, 0.0f}, 0.2f, "Bullet");
    bullet.GetSceneObject().SetTag("JediLaserBeam");  // an untagged collider reads its object's tag
    runtime.RunFrame();

    const std::vector<Contact>& received = RecorderOf(ball).Received;
    ASSERT_EQ(received.size(), 2u);
    const Contact& fromBeam = received[0];
    EXPECT_EQ(fromBeam.Self, &ball);
    EXPECT_EQ(fromBeam.Other, &beam);
    EXPECT_EQ(fromBeam.OtherObject, &beam.GetSceneObject());
    EXPECT_EQ(fromBeam.OtherLayer, Layer("LaserBeam"));
    EXPECT_EQ(fromBeam.OtherTag, "MiniLaserBeam");
    EXPECT_FLOAT_EQ(fromBeam.Point.x, 0.5f);  // the beam's side nearest the ball's centre
    EXPECT_FLOAT_EQ(fromBeam.Point.y, 0.0f);
    EXPECT_EQ(received[1].OtherTag, "JediLaserBeam");
    EXPECT_EQ(received[1].OtherLayer, Layer("Bullet"));

    const Contact& ballSide = RecorderOf(beam).Received.at(0);
    EXPECT_EQ(ballSide.OtherLayer, Layer("Ball"));
    EXPECT_TRUE(ballSide.OtherTag.empty());
    // The ball's surface towards the beam's centre (1, 0.25).
    EXPECT_NEAR(ballSide.Point.x, 0.4850713f, 1e-5f);
    // The vector (1, 0.25) is 1.0307764 long; scaled to the radius 0.5 it becomes (0.4850713,
    // 0.1212678).
    EXPECT_NEAR(ballSide.Point.y, 0.1212678f, 1e-5f);

    // The tag a contact carried stays readable after its collider is retagged.
    beam.SetTag("Something");
    EXPECT_EQ(fromBeam.OtherTag, "MiniLaserBeam");
}

TEST_F(ContactSequence, CollidersOnOneObjectNeverTouchEachOther)
{
    CircleCollider& a = Circle("A", {0.0f, 0.0f}, 0.5f);
    a.SetLayer(Layer("Ball"));
    BoxCollider& second = a.GetSceneObject().AddComponent<BoxCollider>();
    // Ball and Bullet would report on separate objects, so sharing the object is what keeps them
    // silent.
    second.SetLayer(Layer("Bullet"));
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Trace{});
}

TEST_F(ContactSequence, AWorldMadeLaterAdoptsTheCollidersAlreadyEnabled)
{
    // Looked up first, because Layer asks the world that is about to be reset. For the same reason
    // the objects are built by hand below: Place, Circle and Box call Layer too.
    const int ball = Layer("Ball");
    const int bullet = Layer("Bullet");
    world.reset();
    SceneObject& a = scene->CreateObject("A");
    a.SetLayer(ball);
    a.AddComponent<CircleCollider>();
    a.AddComponent<ContactRecorder>(trace);
    SceneObject& b = scene->CreateObject("B");
    b.SetLayer(bullet);
    b.AddComponent<BoxCollider>();
    b.AddComponent<ContactRecorder>(trace);
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Trace{});
    // Built while both colliders are already enabled; it must find them itself, and the overlap
    // that went unreported without a world then starts with Enter.
    world = std::make_unique<ContactWorld>(runtime);
    EXPECT_EQ(&runtime.GetService<ContactWorld>(), world.get());
    EXPECT_EQ(world->GetColliderCount(), 2u);
    runtime.RunFrame();
    EXPECT_EQ(TakeTrace(), Enter);
    world.reset();
    EXPECT_EQ(runtime.TryGetService<ContactWorld>(), nullptr);
    runtime.RunFrame();  // the colliders outlive the world without reaching for it
    EXPECT_EQ(TakeTrace(), Trace{});
}

}  // namespace
}  // namespace Platform
