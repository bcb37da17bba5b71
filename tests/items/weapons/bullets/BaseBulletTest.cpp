/*
 * Follows a single bullet from Init through hits and wall contacts to Destroy, then checks the
 * small event type that announces those moments. The fixture makes the bullet from a shipped
 * template but does not initialise it, so a test can attach listeners or advance the clock first.
 * Contacts are handed straight to the bullet instead of coming from the physics step, which makes
 * each turn and each ricochet countable. The trail test relies on the same hit event, and the last
 * two tests pin down what listeners may do during a raise and what they may cost.
 */
#include "src/items/weapons/bullets/BaseBullet.h"

#include "src/items/weapons/bullets/BulletEvent.h"
#include "src/items/weapons/bullets/BulletTemplates.h"
#include "src/items/weapons/bullets/BulletTraceHitColorChanger.h"
#include "src/core/config/weapons/BulletConfig.h"
#include "src/playfield/balls/BallModel.h"
#include "tests/items/weapons/WeaponsRig.h"
#include "tests/support/AllocationCounter.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::Items::Weapon::Bullet
{
namespace
{
using OrbBurst::Testing::AllocationCounter;

// Sets just the id, which is what makes one ball differ from another in these tests.
Ball::BallModel BallWithId(std::uint64_t id)
{
    Ball::BallModel ball;
    ball.Id = id;
    return ball;
}

class BaseBulletTest : public ::testing::Test
{
protected:
    // The rig registers the bullet templates in its own constructor, so the template can be loaded
    // here. Two ricochets are enough for the wall test to use them up and then check a third
    // contact.
    BaseBulletTest()
    {
        weapons.Start();
        config.MoveMode.RicochetsCount = 2;
        config.PushForce = 0.12f;
        const Platform::Template* source = weapons.Runtime().GetResources().LoadTemplate(BulletTemplates::BfgBulletPath);
        object = &weapons.Runtime().Instantiate(*source, nullptr, {0.5f, 3.0f, 0.0f}, Platform::Quaternion::Identity());
        bullet = object->GetComponent<BaseBullet>();
    }

    /// A wall whose up direction is `normal`.
    Platform::SceneObject& MakeWall(Platform::Vector2 normal)
    {
        // The wall's up axis serves as its surface normal, so {-1, 0} makes a wall on the right
        // that faces left. The layer is looked up by name in the project's table, which must be
        // loaded by then.
        Platform::SceneObject& wall = weapons.MakeObject("Wall");
        wall.SetLayer(weapons.world->NameToLayer("Wall"));
        BaseBullet::SetUpDirection(wall.GetTransform(), normal);
        wall.AddComponent<Platform::BoxCollider>();
        return wall;
    }
    // Delivers exactly one contact per call, whatever the distance between the two objects. The
    // layer is copied from the other object, so it has to be set before the touch.
    void Touch(Platform::SceneObject& other)
    {
        bullet->OnContactEnter(Platform::Contact{.Self = bullet->Trigger(),
                                                 .Other = other.GetComponent<Platform::Collider>(),
                                                 .OtherObject = &other,
                                                 .OtherLayer = other.GetLayer(),
                                                 .OtherTag = {},
                                                 .Point = {}});
    }
    // A bullet flies along its object's up axis, so this is the flight direction in the plane.
    Platform::Vector2 Up() const { return object->GetTransform().Up().XY(); }

    Weapon::Testing::WeaponsRig weapons;
    BulletConfig config;
    // The runtime owns the instantiated object and its components; these are plain pointers into
    // it.
    Platform::SceneObject* object = nullptr;
    BaseBullet* bullet = nullptr;
};

TEST_F(BaseBulletTest, InitStartsALifeFromTheConfigurationAndTheObject)
{
    // Moves the clock off zero, so that the spawn time can be told apart from a field that was
    // never set.
    weapons.Runtime().RunFrames(6);
    int inits = 0;
    bullet->OnInit.AddListener([&] { ++inits; });
    bullet->Init(11, 25, &config, 0.4f);

    EXPECT_EQ(bullet->InstanceId(), 11);
    EXPECT_EQ(bullet->Value(), 25);
    // The bullet keeps the address of the configuration, so the caller must keep it alive while
    // the bullet uses it.
    EXPECT_EQ(bullet->Config(), &config);
    EXPECT_FLOAT_EQ(bullet->PushForce(), 0.12f);
    EXPECT_EQ(bullet->SpawnPosition(), Platform::Vector2(0.5f, 3.0f));
    EXPECT_FLOAT_EQ(bullet->SpawnTime(), static_cast<float>(weapons.Runtime().GetClock().Time()));
    EXPECT_GT(bullet->SpawnTime(), 0.0f);
    EXPECT_FLOAT_EQ(bullet->Lifetime(), 0.4f);
    EXPECT_TRUE(bullet->IsAlive());
    EXPECT_EQ(bullet->RicochetsLeft(), 2);
    EXPECT_NE(bullet->Trigger(), nullptr);
    EXPECT_FLOAT_EQ(bullet->Size(), 0.2f);  // the orb's circle radius
    EXPECT_EQ(bullet->ViewTypeId(), "bullet_view_bfg");
    EXPECT_EQ(inits, 1);
}

TEST_F(BaseBulletTest, SizeIsTheLargerSideOfABoxTrigger)
{
    Platform::SceneObject& boxed = weapons.MakeObject("Boxed");
    boxed.AddComponent<Platform::BoxCollider>().SetSize({0.3f, 0.7f});
    BaseBullet& other = boxed.AddComponent<BaseBullet>();
    // A deliberately wrong size set beforehand: Init has to replace 9 with 0.7, the larger of 0.3
    // and 0.7. The object without a trigger below must keep its 9.
    other.SetSize(9.0f);
    other.Init(1, 1, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(other.Size(), 0.7f);
    EXPECT_EQ(other.RicochetsLeft(), 0);  // no configuration, no ricochets

    Platform::SceneObject& bare = weapons.MakeObject("Bare");
    BaseBullet& untriggered = bare.AddComponent<BaseBullet>();
    untriggered.SetSize(9.0f);
    untriggered.Init(2, 1, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(untriggered.Size(), 9.0f);  // no trigger: the size stays
    EXPECT_EQ(untriggered.Trigger(), nullptr);
}

TEST_F(BaseBulletTest, EachBallIsHitOnceAndOnlyWhileAlive)
{
    bullet->Init(1, 5, &config, 0.0f);
    int hits = 0;
    bullet->OnHit.AddListener([&] { ++hits; });
    const Ball::BallModel first = BallWithId(10);
    const Ball::BallModel second = BallWithId(11);

    EXPECT_TRUE(bullet->CanHit(first));
    bullet->SetHit(first);
    EXPECT_FALSE(bullet->CanHit(first));  // a ricochet back into it, or a second contact
    EXPECT_TRUE(bullet->CanHit(second));  // a piercing bullet goes on to the next
    bullet->SetHit(second);
    EXPECT_EQ(bullet->HitCount(), 2);
    EXPECT_EQ(hits, 2);
    // A pooled ball back with a new model is a new ball.
    EXPECT_TRUE(bullet->CanHit(BallWithId(12)));

    // Ball 12 could be hit just before this call, so the refusal afterwards comes from the
    // bullet's end and not from an earlier hit.
    bullet->Destroy();
    EXPECT_FALSE(bullet->CanHit(BallWithId(12)));
}

TEST_F(BaseBulletTest, DestroyAnnouncesTheEndAndStopsTheTweensOfTheBody)
{
    bullet->Init(1, 5, &config, 0.0f);
    int ends = 0;
    bool wasAliveWhenTold = false;
    // Reads the state inside the handler, because Destroy raises the event first and marks the
    // bullet dead afterwards. Listeners may therefore still treat it as alive.
    bullet->OnBulletDestroyed.AddListener([&] {
        ++ends;
        wasAliveWhenTold = bullet->IsAlive();
    });
    // The tween lasts a second and no frame is run, so it cannot finish by itself; if it is gone
    // after Destroy, then Destroy stopped it.
    Platform::TransformTweens::Move(object->GetTransform(), {3.0f, 3.0f, 0.0f}, 1.0f);
    ASSERT_TRUE(weapons.tweens->HasTweensOf(static_cast<const void*>(&object->GetTransform())));

    bullet->Destroy();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(wasAliveWhenTold);
    EXPECT_FALSE(bullet->IsAlive());
    EXPECT_FALSE(weapons.tweens->HasTweensOf(static_cast<const void*>(&object->GetTransform())));
}

TEST_F(BaseBulletTest, AWallTurnsTheFlightWhileRicochetsLast)
{
    bullet->Init(1, 5, &config, 0.0f);
    // The flight starts up and to the right, at about (0.707, 0.707), so a turn at a side wall
    // changes the sign of x and leaves y alone.
    BaseBullet::SetUpDirection(object->GetTransform(), Platform::Vector2(1.0f, 1.0f).Normalized());
    Platform::SceneObject& rightWall = MakeWall({-1.0f, 0.0f});
    Platform::SceneObject& leftWall = MakeWall({1.0f, 0.0f});
    Platform::SceneObject& notAWall = weapons.MakeObject("Ball");
    notAWall.SetLayer(weapons.world->NameToLayer("Ball"));

    // An object on another layer neither turns the bullet nor costs it a ricochet.
    Touch(notAWall);
    EXPECT_NEAR(Up().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(bullet->RicochetsLeft(), 2);

    // Reflection is d - 2(d·n)n. With n = (-1, 0), d·n is -0.707, so x becomes 0.707 - 1.414 =
    // -0.707 and y stays 0.707.
    Touch(rightWall);
    EXPECT_NEAR(Up().x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(Up().y, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(bullet->RicochetsLeft(), 1);
    // The turn must stay in the plane, as a tilt in z would carry the bullet out of the playfield.
    EXPECT_NEAR(object->GetTransform().Up().z, 0.0f, 1e-6f);

    // The normal (1, 0) gives d·n = -0.707 again, so x goes from -0.707 back to 0.707 and the last
    // ricochet is spent.
    Touch(leftWall);
    EXPECT_NEAR(Up().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(bullet->RicochetsLeft(), 0);

    Touch(rightWall);  // none left: it flies on into the wall
    EXPECT_NEAR(Up().x, std::sqrt(0.5f), 1e-5f);
}

TEST_F(BaseBulletTest, TheTrailTintsFurtherAtEveryHitAndStartsAfreshFromThePool)
{
    auto* trail = object->GetComponent<Platform::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(object->GetComponent<BulletTraceHitColorChanger>(), nullptr);
    // The template's colours are taken before any hit, as the base for each expected tint and for
    // the reset at the end.
    const Platform::Color start = trail->GetStartColor();
    const Platform::Color end = trail->GetEndColor();
    bullet->Init(1, 5, &config, 0.0f);

    bullet->SetHit(BallWithId(1));
    EXPECT_EQ(trail->GetStartColor(), Platform::MultiplyColors(start, {0.25f, 1.0f, 0.25f, 5.0f}));
    bullet->SetHit(BallWithId(2));
    // The tint builds on the present colour, so two hits are two nested multiplications; the
    // expected value repeats them step by step.
    EXPECT_EQ(trail->GetStartColor(),
              Platform::MultiplyColors(Platform::MultiplyColors(start, {0.25f, 1.0f, 0.25f, 5.0f}), {0.25f, 1.0f, 0.25f, 5.0f}));
    EXPECT_EQ(trail->GetEndColor(),
              Platform::MultiplyColors(Platform::MultiplyColors(end, {0.25f, 1.0f, 0.25f, 5.0f}), {0.25f, 1.0f, 0.25f, 5.0f}));

    // Back in the pool and out again.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(trail->GetStartColor(), start);
    EXPECT_EQ(trail->GetEndColor(), end);
    // If the first activation had left its subscription behind, this one hit would tint the trail
    // twice and miss the colour expected below.
    bullet->SetHit(BallWithId(3));
    EXPECT_EQ(trail->GetStartColor(), Platform::MultiplyColors(start, {0.25f, 1.0f, 0.25f, 5.0f}));  // subscribed once
}

TEST(BulletEvent, AHandlerRemovedDuringTheRaiseIsNotCalledAgain)
{
    BulletEvent event;
    int first = 0;
    int second = 0;
    // Captured by reference because the second listener does not exist yet when the first is
    // added; the token is read when the event is raised.
    BulletEvent::Token secondToken = 0;
    event.AddListener([&] {
        ++first;
        event.RemoveListener(secondToken);
    });
    secondToken = event.AddListener([&] { ++second; });
    // Listeners run in the order they were added, so the first removes the second before its turn
    // comes, within this same raise. The next raise removes the same token again, which must do no
    // harm.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(BulletEvent, SubscribingRaisingAndLeavingAllocateNothingOnceWarm)
{
    BulletEvent event;
    int calls = 0;
    // Each cycle takes out the listener it put in, so the event returns to empty and the next
    // cycle can reuse its storage.
    auto cycle = [&] {
        const BulletEvent::Token token = event.AddListener([&calls] { ++calls; });
        event.Invoke();
        event.RemoveListener(token);
    };
    // Runs once outside the count, so that storage set up at first use is not charged to the
    // hundred cycles measured.
    cycle();
    EXPECT_EQ(AllocationCounter::Count([&] {
                  for (int i = 0; i < 100; ++i)
                      cycle();
              }),
              0u);
    // One warm-up call plus 100 counted ones. A listener left behind by any cycle would be called
    // again in later ones and push the total above 101.
    EXPECT_EQ(calls, 101);
}

}  // namespace
}  // namespace Game::Items::Weapon::Bullet
