/*
 * Checks the colour arithmetic of DefaultBullet through its static functions, then what Init does
 * to a bullet instantiated from the default template. The colour tests need no scene, while the
 * Init tests share a fixture that starts the rig and loads the bullet. Init is treated as the
 * start of a life: it sets the identity, the placement and the colour, and it clears the hits of
 * the life before.
 */
#include "src/items/weapons/bullets/DefaultBullet.h"

#include "src/items/weapons/bullets/BulletTemplates.h"
#include "src/playfield/balls/BallModel.h"
#include "tests/items/weapons/WeaponsRig.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace Game::Items::Weapon::Bullet
{
namespace
{

// Compares channel by channel with a small tolerance, since the colours come out of float
// arithmetic; the text names the failing case.
void ExpectColor(const Platform::Color& actual, const Platform::Color& expected, const std::string& what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// Saturation 0.7 and lightness 0.5 give the channels 0.85 (full) and 0.15 (empty).
TEST(DefaultBullet, ValueColourStepsThroughTheHueCircleEveryTenPoints)
{
    struct Case
    {
        std::int64_t Value;
        Platform::Color Expected;
    };
    // From 2 upwards the rows fit a hue of (value + 2) / 10 with whole turns dropped: 8 gives 1.0
    // and so 0, 12 gives 1.4 and so 0.4. Values of 1 and below stay white. For value 2 the hue 0.4
    // times 6 is 2.4, so green is full and blue has risen by 0.4 of the range: 0.15 + 0.4 * 0.7 =
    // 0.43.
    const Case cases[] = {
        {-3, Platform::Color::White()},
        {0, Platform::Color::White()},
        {1, Platform::Color::White()},
        {2, {0.15f, 0.85f, 0.43f, 1.0f}},   // hue 0.4
        {3, {0.15f, 0.85f, 0.85f, 1.0f}},   // hue 0.5
        {8, {0.85f, 0.15f, 0.15f, 1.0f}},   // hue 0: red
        {18, {0.85f, 0.15f, 0.15f, 1.0f}},  // once around
        {12, {0.15f, 0.85f, 0.43f, 1.0f}},  // the colour of 2
        {5, {0.29f, 0.15f, 0.85f, 1.0f}},   // hue 0.7: into the fifth sextant
    };
    for (const Case& c : cases)
        ExpectColor(DefaultBullet::ValueColor(c.Value), c.Expected, "value " + std::to_string(c.Value));
}

// At saturation 1 and lightness 0.75 the full channel is 0.75 + 1 - 0.75 * 1 = 1 and the empty one
// 2 * 0.75 - 1 = 0.5, which makes the light red below.
TEST(DefaultBullet, ColorFromHslWrapsTheHueAndGreysWithoutLightness)
{
    ExpectColor(DefaultBullet::ColorFromHSL(1.25f, 0.7f, 0.5f), DefaultBullet::ColorFromHSL(0.25f, 0.7f, 0.5f), "hue past 1");
    ExpectColor(DefaultBullet::ColorFromHSL(-0.75f, 0.7f, 0.5f), DefaultBullet::ColorFromHSL(0.25f, 0.7f, 0.5f), "negative hue");
    ExpectColor(DefaultBullet::ColorFromHSL(0.3f, 0.7f, 0.0f, 0.5f), {0.0f, 0.0f, 0.0f, 0.5f}, "no lightness");
    // Above half lightness the brighter formula; alpha passes through.
    ExpectColor(DefaultBullet::ColorFromHSL(0.0f, 1.0f, 0.75f, 0.25f), {1.0f, 0.5f, 0.5f, 0.25f}, "light red");
    // A hue that is not a number counts as 0 and must not spread into the channels.
    ExpectColor(DefaultBullet::ColorFromHSL(std::nanf(""), 0.7f, 0.5f), DefaultBullet::ColorFromHSL(0.0f, 0.7f, 0.5f), "NaN hue");
}

// Starts the rig before loading the template, and leaves the bullet instantiated but without Init,
// so that each test picks its own arguments.
class DefaultBulletInit : public ::testing::Test
{
protected:
    DefaultBulletInit()
    {
        weapons.Start();
        const Platform::Template* source = weapons.Runtime().GetResources().LoadTemplate(BulletTemplates::DefaultBulletPath);
        object = &weapons.Runtime().Instantiate(*source, nullptr, {1.0f, 2.0f, 0.0f}, Platform::Quaternion::Identity());
        bullet = object->GetComponent<DefaultBullet>();
    }

    Weapon::Testing::WeaponsRig weapons;
    Platform::SceneObject* object = nullptr;
    DefaultBullet* bullet = nullptr;
};

TEST_F(DefaultBulletInit, PlacesScalesAndColoursTheBullet)
{
    ASSERT_NE(bullet, nullptr);
    ASSERT_NE(bullet->blankSprite, nullptr);
    ASSERT_NE(bullet->boxTrigger, nullptr);
    // In order: id, value, source x, target x, angle in degrees, scale, and the side of the square
    // trigger.
    bullet->Init(7, 3, 1.0f, 1.4f, 20.0f, 1.75f, 0.002f);

    EXPECT_EQ(bullet->Id, 7);
    EXPECT_EQ(bullet->InstanceId(), 7);
    EXPECT_EQ(bullet->Value(), 3);
    EXPECT_FLOAT_EQ(bullet->SourcePosX, 1.0f);
    EXPECT_FLOAT_EQ(bullet->TargetPosX, 1.4f);
    // 20 degrees to the left of straight up.
    EXPECT_NEAR(bullet->Direction.x, -std::sin(20.0f * Platform::Mathf::Deg2Rad), 1e-5f);
    // For 20 degrees the direction is about (-0.34, 0.94), and the object's own up axis has to
    // agree with it.
    EXPECT_NEAR(bullet->Direction.y, std::cos(20.0f * Platform::Mathf::Deg2Rad), 1e-5f);
    const Platform::Vector3 up = object->GetTransform().Up();
    EXPECT_NEAR(up.x, bullet->Direction.x, 1e-5f);
    EXPECT_NEAR(up.y, bullet->Direction.y, 1e-5f);
    EXPECT_EQ(object->GetTransform().GetLocalScale(), Platform::Vector3(1.75f, 1.75f, 1.75f));
    EXPECT_EQ(bullet->boxTrigger->GetSize(), Platform::Vector2(0.002f, 0.002f));
    EXPECT_TRUE(bullet->IsAlive());
    // Init takes no config, so a bullet set up this way has none and pushes with no force.
    EXPECT_EQ(bullet->Config(), nullptr);
    EXPECT_FLOAT_EQ(bullet->PushForce(), 0.0f);
    ExpectColor(bullet->blankSprite->GetColor(), DefaultBullet::ValueColor(3), "blank sprite");
}

TEST_F(DefaultBulletInit, ANewLifeForgetsTheBallsHitBefore)
{
    Ball::BallModel ball;
    ball.Id = 42;
    bullet->Init(1, 1, 0.0f, 0.0f, 0.0f, 1.0f, 0.001f);
    bullet->SetHit(ball);
    EXPECT_FALSE(bullet->CanHit(ball));
    // The same ball can be hit again only because this second Init empties the record of hits.
    bullet->Init(2, 1, 0.0f, 0.0f, 0.0f, 1.0f, 0.001f);
    EXPECT_TRUE(bullet->CanHit(ball));
    EXPECT_EQ(bullet->HitCount(), 0);
}

}  // namespace
}  // namespace Game::Items::Weapon::Bullet
