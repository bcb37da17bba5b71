/*
 * Aims a boss's pupils at a cannon that the tests move by hand, then reads where the pupils sit,
 * how far they lean and which blink triggers were set. MakeEightEyes has to run first in each
 * test, as it fills in the rig and the cannon object. After that a test places the cannon, lets
 * frames run and compares.
 */
#include "src/playfield/balls/boss/BossEyes.h"

#include "src/playfield/balls/boss/BossEightBallController.h"
#include "src/playfield/balls/boss/BossRollBallController.h"

#include "tests/playfield/balls/boss/BossRig.h"

#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace Game::Ball::Boss
{
namespace
{
using Platform::Vector3;

struct BossEyesFixture : ::testing::Test
{
    // Declared before the rig so that it outlives the container that is given its address.
    Testing::FakeCannon cannon;
    std::unique_ptr<Testing::BossRig> rig;
    Platform::SceneObject* cannonObject = nullptr;

    // The rig receives the cannon's address before its Transform is set, which works because the
    // pointer is filled in before the boss is made. Without a cannon the scene object still
    // exists, but no locator leads to it.
    BossEyes& MakeEightEyes(bool withCannon)
    {
        rig = std::make_unique<Testing::BossRig>(withCannon ? &cannon : nullptr);
        cannonObject = &rig->rig.runtime.Scenes().GetPersistentScene().CreateObject("Cannon");
        cannon.Transform = &cannonObject->GetTransform();
        rig->SetLevel(5, 20, 0);
        auto& boss = rig->MakeBoss<BossEightBallController>(BossTemplates::BossEightPath, BallType::BossEight);
        return *boss.GetSceneObject().GetComponent<BossEyes>();
    }
};

TEST_F(BossEyesFixture, PupilsSlideTowardTheCannonAndLeanByAFractionOfItsDirection)
{
    BossEyes& eyes = MakeEightEyes(true);
    ASSERT_TRUE(eyes._needRotate);
    rig->tweens.KillTarget(&eyes.GetTransform());  // a boss standing still, so the pupils' aim is known
    Platform::Transform& pupils = eyes._pupils->GetTransform();

    // Far to the right and below: the boss's left, seen from the player.
    cannonObject->GetTransform().SetPosition({40.0f, -20.0f, 0.0f});
    rig->RunSeconds(0.5);
    const Vector3 from = pupils.GetPosition();
    EXPECT_EQ(pupils.GetLocalPosition(), eyes._eyesLeftPos);
    // The added 90 makes straight down a lean of zero. Seen from (0, 7), a cannon at (40, -20)
    // lies at about -34 degrees, which gives (-34 + 90) / 7 = 8 degrees.
    const float direction = std::atan2(-20.0f - from.y, 40.0f - from.x) * 180.0f / std::numbers::pi_v<float>;
    EXPECT_NEAR(pupils.GetLocalEulerAngles().z, (direction + 90.0f) / 7.0f, 0.05f);

    cannonObject->GetTransform().SetPosition({-40.0f, -20.0f, 0.0f});
    rig->RunSeconds(0.5);
    EXPECT_EQ(pupils.GetLocalPosition(), eyes._eyesRightPos);
}

TEST_F(BossEyesFixture, WithNoCannonThePupilsKeepStillAndTheEyesBlinkEveryFourSeconds)
{
    BossEyes& eyes = MakeEightEyes(false);
    Platform::Transform& pupils = eyes._pupils->GetTransform();
    const Vector3 rest = pupils.GetLocalPosition();
    eyes._eyesAnimator->SetRecording(true);

    rig->RunSeconds(3.9);
    EXPECT_TRUE(eyes._eyesAnimator->GetSetTriggers().empty());
    // This brings the total to 8.1 s, just past the blinks due at 4 s and 8 s.
    rig->RunSeconds(4.2);
    EXPECT_EQ(eyes._eyesAnimator->GetSetTriggers(), (std::vector<std::string>{"Clip", "Clip"}));
    EXPECT_EQ(pupils.GetLocalPosition(), rest);
}

TEST_F(BossEyesFixture, AReusedBossStillFollowsTheCannon)
{
    BossEyes& eyes = MakeEightEyes(true);
    cannonObject->GetTransform().SetPosition({40.0f, -20.0f, 0.0f});
    rig->rig.runtime.RunFrames(3);  // a move under way
    Platform::SceneObject& boss = eyes.GetSceneObject();
    // Switching off cuts the slide short after 3 frames. If the eyes went on waiting for it to
    // end, the pupils would never cross to the other side.
    boss.SetActive(false);
    boss.SetActive(true);

    cannonObject->GetTransform().SetPosition({-40.0f, -20.0f, 0.0f});
    rig->RunSeconds(0.5);
    EXPECT_EQ(eyes._pupils->GetTransform().GetLocalPosition(), eyes._eyesRightPos);
}

}  // namespace
}  // namespace Game::Ball::Boss
