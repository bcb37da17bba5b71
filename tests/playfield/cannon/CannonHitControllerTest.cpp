/*
 * Checks what a cannon does when a ball or a drop touches it: which signals, shakes, sounds and
 * animations follow, and which conditions suppress them. HitRig sets up a cannon in play, a ball
 * and listeners that record the signals. Most tests inject a contact straight into the hit
 * controller and read the records at once, with no frame in between. The last test moves the ball
 * onto the cannon instead, so that the contact comes from the physics world.
 */
#include "src/playfield/cannon/CannonHitController.h"

#include "tests/playfield/cannon/CannonRig.h"

#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/ABallView.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/drops/ADrop.h"

#include "src/core/config/Configs.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/physics/CircleCollider.h"
#include "platform/physics/ContactInjector.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Cannon
{
namespace
{
using GameStates::GameState;
using Testing::CannonRig;

// Makes the abstract ball controller usable with no motion of its own: velocity and torque
// requests do nothing, and the velocity reads as zero.
class TestBallController final : public Ball::ABallController
{
public:
    void SetInitialVelocity(Platform::Vector2) override {}
    void SetInitialTorque(float) override {}
    Platform::Vector2 GetVelocity() const override { return {}; }
};

// Counts the ball's hit animation instead of playing it, so tests can tell a main cannon hit from
// a satellite hit.
class RecordingBallView final : public Ball::ABallView
{
public:
    void AnimateCannonHit() override { ++CannonHits; }
    int CannonHits = 0;
};

// Adds nothing to the drop; it gives the tests a concrete type to attach to an object.
class TestDrop final : public Drops::ADrop
{
};

// One received hit signal. The pointers are borrowed, and tests compare them by identity to see
// whose models were sent.
struct Hit
{
    CannonModel* Cannon;
    Ball::BallModel* Ball;
    float Radius;
};

/// A cannon rig in play with a ball far above the field, and the signals a contact sends.
struct HitRig
{
    /// `configure` runs before the cannons are built (the rig resets the remote records when it is made).
    explicit HitRig(void (*configure)() = nullptr)
    {
        if (configure != nullptr)
            configure();
        rig.Start(11);
        rig.EnterPlay();
        // Listening starts after play has begun, so signals sent during start-up are not recorded.
        // The this pointer passed first is the key by which the destructor removes the listeners.
        hub().Get<Signals::CannonHitSignal>().AddListener(this, [this](CannonModel* cannon, Ball::BallModel* ball, float radius) {
            Hits.push_back({cannon, ball, radius});
        });
        hub().Get<Signals::ShakeCameraSignal>().AddListener(this, [this](float duration, float power) {
            Shakes.push_back({duration, power});
        });
        hub().Get<Signals::CollectDropSignal>().AddListener(this, [this](Drops::ADrop* drop) { Collected.push_back(drop); });

        Platform::SceneObject& object = rig.scene->CreateObject("Ball");
        // Touch copies the object's layer into the contact, so the layer has to be set before a
        // contact is injected.
        object.SetLayer(rig.world->NameToLayer("Ball"));
        object.GetTransform().SetPosition({0.0f, 40.0f, 0.0f});
        object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        // A radius of 0.5 on an object scaled by 2 gives a ball of radius 1 in the world.
        auto& collider = object.AddComponent<Platform::CircleCollider>();
        collider.SetRadius(0.5f);
        ball = &object.AddComponent<TestBallController>();
        view = &object.AddComponent<RecordingBallView>();
        // The view and its collider are linked before Init, so the ball is complete by the time it
        // is initialised.
        view->CircleCollider2D = &collider;
        ball->View = view;
        ball->Init(Ball::BallModel(Ball::BallType::Normal, Ball::BallState::Normal, 2, 9), 0);
        ballObject = &object;
    }
    // The listeners capture this, so they must be gone before the record vectors are. The body
    // runs before the members are destroyed, so the hub inside rig still exists here.
    ~HitRig() { rig.services.hub.RemoveAllListeners(this); }

    Kestrane::SignalHub::SignalHub& hub() { return rig.services.hub; }
    // Reports the start of a contact to the cannon's hit controller directly. Positions play no
    // part, so the ball can stay far above the field.
    void Touch(CannonController& cannon, Platform::SceneObject& other)
    {
        Platform::ContactInjector::Enter(*cannon.CannonHitController,
                                         Platform::Contact{.OtherObject = &other, .OtherLayer = other.GetLayer()});
    }
    void TouchBall(CannonController& cannon) { Touch(cannon, *ballObject); }
    std::size_t Sounds() const { return rig.services.audioDevice.CountPlays("CannonHit"); }

    CannonRig rig;
    // Borrowed pointers to the object and components created in the rig's scene; nothing here
    // deletes them.
    TestBallController* ball = nullptr;
    RecordingBallView* view = nullptr;
    Platform::SceneObject* ballObject = nullptr;
    std::vector<Hit> Hits;
    std::vector<std::pair<float, float>> Shakes;
    std::vector<Drops::ADrop*> Collected;
};

TEST(CannonHitController, ABallOnTheMainCannonInPlaySendsTheHitShakesAndSounds)
{
    HitRig hits;
    hits.TouchBall(hits.rig.Main());
    ASSERT_EQ(hits.Hits.size(), 1u);
    EXPECT_EQ(hits.Hits[0].Cannon, hits.rig.Main().GetCannonModel());
    // Compares addresses: the signal must carry the ball's own model, not a copy of it.
    EXPECT_EQ(hits.Hits[0].Ball, &hits.ball->Model());
    EXPECT_FLOAT_EQ(hits.Hits[0].Radius, 1.0f);  // the collider's 0.5 at scale 2
    // Comparing the whole list also proves that there was exactly one shake.
    EXPECT_EQ(hits.Shakes, (std::vector<std::pair<float, float>>{{0.75f, 6.0f}}));
    EXPECT_EQ(hits.view->CannonHits, 1);
    EXPECT_EQ(hits.Sounds(), 1u);
}

TEST(CannonHitController, ABallIsIgnoredOutsidePlayOnAGhostOrImmuneCannonAndAfterTheRunEnded)
{
    struct Case
    {
        const char* Name;
        void (*Arrange)(HitRig&);
    };
    // Each row changes one condition of the set-up in which the test above gets a hit, so each
    // must block the ball by itself.
    const Case cases[] = {
        {"not playing", [](HitRig& h) { h.rig.ToState(GameState::Paused); }},
        {"ghost", [](HitRig& h) { h.rig.Main().SetGhost(false); }},
        {"immunity switch", [](HitRig& h) { h.rig.services.configManager.Configs().CANNON_IMMUNITY = true; }},
        {"run already ended on it", [](HitRig& h) { h.rig.Main().GetCannonModel()->IsHit = true; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A new rig for each row keeps a switch set by one row from hiding a failure in the next.
        HitRig hits;
        c.Arrange(hits);
        hits.TouchBall(hits.rig.Main());
        EXPECT_TRUE(hits.Hits.empty());
        EXPECT_TRUE(hits.Shakes.empty());
        EXPECT_EQ(hits.Sounds(), 0u);
    }
}

TEST(CannonHitController, ABallOnASatelliteSendsItsModelWithoutShakeOrBlink)
{
    HitRig hits;
    CannonController& satellite = *hits.rig.manager->AddSatelliteCannon(false);
    hits.TouchBall(satellite);
    ASSERT_EQ(hits.Hits.size(), 1u);
    EXPECT_EQ(hits.Hits[0].Cannon, satellite.GetCannonModel());
    // A satellite hit still sends the signal and the sound, but the camera shake and the ball's
    // animation belong to the main cannon.
    EXPECT_TRUE(hits.Shakes.empty());
    EXPECT_EQ(hits.view->CannonHits, 0);
    EXPECT_EQ(hits.Sounds(), 1u);

    // The extra-cannon booster's immortality covers satellites only.
    hits.rig.manager->SetSatelliteImmortal(true);
    hits.TouchBall(satellite);
    // The count stays at 1 for the immortal satellite and goes to 2 once the main cannon is
    // touched.
    EXPECT_EQ(hits.Hits.size(), 1u);
    hits.TouchBall(hits.rig.Main());
    EXPECT_EQ(hits.Hits.size(), 2u);
}

TEST(CannonHitController, TheShieldAbsorbsOneBallAndLeavesTheCannonGhostBriefly)
{
    HitRig hits;
    CannonHitController& mainHits = *hits.rig.Main().CannonHitController;
    mainHits.SetShieldActive(true);

    hits.TouchBall(hits.rig.Main());
    // An absorbed ball leaves no trace outside the controller: no signal, no shake and no sound.
    // Just the used and ghost flags change.
    EXPECT_TRUE(hits.Hits.empty());
    EXPECT_TRUE(hits.Shakes.empty());
    EXPECT_EQ(hits.Sounds(), 0u);
    EXPECT_TRUE(mainHits.IsShieldUsed());
    EXPECT_TRUE(mainHits.IsGhost());
    // The shield is already used up, so it is the ghost state that stops this second ball.
    hits.TouchBall(hits.rig.Main());
    EXPECT_TRUE(hits.Hits.empty());

    hits.rig.RunSeconds(0.55);  // CannonDamageImmortalityTime
    EXPECT_FALSE(mainHits.IsGhost());
    // With the ghost time over and the shield spent, nothing is left to stop the ball and the hit
    // goes through.
    hits.TouchBall(hits.rig.Main());
    EXPECT_EQ(hits.Hits.size(), 1u);

    // The next level's start of play gives the shield its ball back.
    hits.rig.ToState(GameState::LevelComplete);
    hits.rig.ToState(GameState::Waiting);
    hits.rig.EnterPlay();
    EXPECT_FALSE(mainHits.IsShieldUsed());
}

TEST(CannonHitController, ADropIsCollectedInPlayAndAtLevelCompleteWhateverTheGhost)
{
    struct Case
    {
        GameState State;
        bool Collected;
    };
    // Drops follow another rule than balls: they also count at level complete, when the run of
    // play is over, but not while waiting.
    for (const Case& c : {Case{GameState::Playing, true}, Case{GameState::LevelComplete, true}, Case{GameState::Waiting, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.State));
        HitRig hits;
        Platform::SceneObject& object = hits.rig.scene->CreateObject("Drop");
        object.SetLayer(hits.rig.world->NameToLayer("Drop"));
        object.GetTransform().SetPosition({0.0f, 40.0f, 0.0f});
        auto& drop = object.AddComponent<TestDrop>();
        // The drop is built by hand here, so its dependencies have to be injected before it can be
        // collected.
        hits.rig.services.container.Inject(&drop);
        // The argument does not switch the ghost state on or off: the ball test above gets its
        // ghost cannon from SetGhost(false).
        hits.rig.Main().SetGhost(true);
        hits.rig.ToState(c.State);

        hits.Touch(hits.rig.Main(), object);
        EXPECT_EQ(hits.Collected.size(), c.Collected ? 1u : 0u);
        if (c.Collected)
        {
            EXPECT_EQ(hits.Collected[0], &drop);
        }
        // In none of the states may a drop be taken for a ball.
        EXPECT_TRUE(hits.Hits.empty());
    }
}

TEST(CannonHitController, ARevivePutsEveryCannonBackInPlayAtFullHealth)
{
    // The health records are reached through the type, not through a rig object, so a lambda
    // without captures can set them before the cannons are built.
    HitRig hits([] {
        CannonRig::Health().HealthEnabled = true;
        CannonRig::Health().FullHealth = 5;
    });
    CannonController& satellite = *hits.rig.manager->AddSatelliteCannon(false);
    hits.rig.Frames();  // the hit controllers start listening when their objects start
    CannonModel& main = *hits.rig.Main().GetCannonModel();
    // Puts both cannons into the lost state by hand, so the test does not depend on how a hit is
    // handled.
    main.SetHealth(0);
    main.IsHit = true;
    satellite.GetCannonModel()->IsHit = true;

    // A single dispatch must clear the hit flag on both cannons and refill the main one from 0 to
    // the configured 5.
    hits.hub().Get<Signals::SecondChanceUsedSignal>().Dispatch();
    EXPECT_FALSE(main.IsHit);
    EXPECT_FLOAT_EQ(main.Health(), 5);
    EXPECT_FALSE(satellite.GetCannonModel()->IsHit);
}

TEST(CannonHitController, TheTemplatesTriggerMeetsBallsThroughTheContactWorld)
{
    HitRig hits;
    // With the ball still far away the world must report nothing; otherwise the hit below would
    // prove little.
    hits.rig.Frames();
    EXPECT_TRUE(hits.Hits.empty());
    // Radius 1 at scale 2, resting on the cannon's turret.
    hits.ballObject->GetTransform().SetPosition({0.3f, 1.8f, 0.0f});
    // The ball was placed by hand, so frames have to run before the contact world can notice the
    // overlap. At a height of 1.8 with radius 1, the ball reaches down to 0.8.
    hits.rig.Frames(2);
    ASSERT_EQ(hits.Hits.size(), 1u);
    EXPECT_EQ(hits.Hits[0].Cannon, hits.rig.Main().GetCannonModel());
    // Staying on the cannon is no new hit.
    hits.rig.Frames(5);
    EXPECT_EQ(hits.Hits.size(), 1u);
}

}  // namespace
}  // namespace Game::Cannon
