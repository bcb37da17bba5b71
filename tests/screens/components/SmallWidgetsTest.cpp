// The badge, the spinner, the animation-offset randomiser and the navigation-bar button look: components
// with one small behaviour each.

#include "src/screens/components/AnimatorOffsetRandomizer.h"
#include "src/screens/components/BadgeComponent.h"
#include "src/screens/components/CustomButtonView.h"
#include "src/screens/components/RotatorComponent.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"

#include "tests/screens/components/WidgetFixture.h"

#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace UI::Components
{
namespace
{

// Euler angles read from 0 to 360 here, so a small turn the other way would look like a large one.
// Values above 180 are moved down by a full turn: 270 becomes -90 and 359.5 becomes -0.5, which
// lets the tests compare signed angles near zero.
float AngleZ(const Platform::SceneObject& object)
{
    float z = object.GetTransform().GetLocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

using BadgeComponentTest = Testing::WidgetFixture;

TEST_F(BadgeComponentTest, WigglesAfterAPauseAndIsLeftUprightWhenHidden)
{
    Platform::SceneObject& badge = MakeInactive("Badge");
    badge.AddComponent<BadgeComponent>();
    badge.SetActive(true);

    // Within the first 2 s + 0.5 s the first wiggle has begun; scan for the moment it moves.
    bool moved = false;
    // A frame is a sixtieth of a second, as the rotator test below shows by turning 90 degrees in
    // 60 frames at 90 degrees a second, so 150 frames are the 2.5 s named above. Either a tilt or
    // a change of scale counts as movement.
    for (int frame = 0; frame < 150 && !moved; ++frame)
    {
        Frames();
        moved = std::fabs(AngleZ(badge)) > 0.5f || std::fabs(badge.GetTransform().GetLocalScale().x - 1.0f) > 1e-3f;
    }
    ASSERT_TRUE(moved);
    Frames(5);  // mid-wiggle
    // Hiding in the middle of a wiggle must undo both tilt and scale at once: no frame runs
    // between this call and the two checks.
    badge.SetActive(false);
    EXPECT_NEAR(AngleZ(badge), 0.0f, 1e-3f);
    EXPECT_NEAR(badge.GetTransform().GetLocalScale().x, 1.0f, 1e-5f);
    Frames(400);
    EXPECT_NEAR(AngleZ(badge), 0.0f, 1e-3f) << "a hidden badge stays still";
}

TEST_F(BadgeComponentTest, RestsWhilePlayIsPaused)
{
    Platform::SceneObject& badge = MakeInactive("Badge");
    badge.AddComponent<BadgeComponent>();
    // Time stops before the badge wakes, so even its first pause must be counted in game time. The
    // 600 frames would be 10 s of running time, and the angle is checked after each one.
    SetTimeScale(0.0f);
    badge.SetActive(true);
    for (int frame = 0; frame < 600; ++frame)
    {
        Frames();
        ASSERT_NEAR(AngleZ(badge), 0.0f, 1e-4f);
    }
}

using RotatorComponentTest = Testing::WidgetFixture;

TEST_F(RotatorComponentTest, TurnsAtItsSpeedOfGameTimeEitherWay)
{
    struct Case
    {
        bool Clockwise;
        float Expected;
    };
    // The clockwise setting raises z and the other lowers it.
    for (const Case c : {Case{true, 90.0f}, Case{false, -90.0f}})
    {
        Platform::SceneObject& spinner = MakeInactive("Spinner");
        RotatorComponent& rotator = spinner.AddComponent<RotatorComponent>();
        rotator.angularSpeed = 90.0f;
        rotator.clockwise = c.Clockwise;
        spinner.SetActive(true);
        Frames(60);
        EXPECT_NEAR(AngleZ(spinner), c.Expected, 0.05f) << c.Clockwise;
        // If the spinner ignored the time scale, these 30 frames would add 45 degrees. The scale
        // goes back to 1 afterwards, or the second case could not turn at all.
        SetTimeScale(0.0f);
        Frames(30);
        EXPECT_NEAR(AngleZ(spinner), c.Expected, 0.05f) << "paused";
        SetTimeScale(1.0f);
    }
}

TEST_F(RotatorComponentTest, RandomStartsAreWholeAnglesAndStayUnitLength)
{
    Platform::SceneObject& spinner = MakeInactive("Spinner");
    RotatorComponent& rotator = spinner.AddComponent<RotatorComponent>();
    rotator.randomStartRotation = true;
    spinner.SetActive(true);
    // Read before any frame runs, so the angle is the random start alone, with no turning added.
    const float start = spinner.GetTransform().GetLocalEulerAngles().z;
    EXPECT_NEAR(start, std::round(start), 1e-3f);

    // 720 degrees a second is 12 per frame, so 6000 frames make 200 full turns. Rounding errors
    // that piled up in the rotation would show as a length away from 1.
    rotator.angularSpeed = 720.0f;
    Frames(6000);
    const Platform::Quaternion q = spinner.GetTransform().GetLocalRotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
}

using AnimatorOffsetRandomizerTest = Testing::WidgetFixture;

TEST_F(AnimatorOffsetRandomizerTest, DrawsANewOffsetEachTimeItIsEnabled)
{
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The default of -1 lies outside the 0 to 1 range checked below, so an offset that is never
    // written fails the test.
    controller->Parameters.push_back({.Name = "Offset", .Type = Platform::AnimatorParameterType::Float, .Default = -1.0f});
    Platform::SceneObject& object = MakeInactive("Shine");
    Platform::Animator& animator = object.AddComponent<Platform::Animator>(controller);
    object.AddComponent<AnimatorOffsetRandomizer>();
    // Starting from -1 makes the first draw count as a change too, so two equal draws in a row
    // would leave the count short of five.
    float previous = -1.0f;
    int changes = 0;
    for (int i = 0; i < 5; ++i)
    {
        object.SetActive(true);
        const float offset = animator.GetFloat("Offset");
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, 1.0f);
        changes += offset != previous ? 1 : 0;
        previous = offset;
        object.SetActive(false);
    }
    EXPECT_EQ(changes, 5);
}

struct CustomButtonViewTest : Testing::WidgetFixture
{
    // The config cache outlives a single test, so the changed flag is dropped here before it can
    // reach another one.
    void TearDown() override { Game::Config::RemoteConfigs::ResetCacheForTests(); }
};

TEST_F(CustomButtonViewTest, TakesTheNavigationBarLookOnlyWhenTheBarIsOn)
{
    auto barStates = std::make_shared<Platform::AnimatorController>();
    auto ownStates = std::make_shared<Platform::AnimatorController>();
    for (const bool useNavBar : {true, false})
    {
        Game::Config::RemoteConfigs::ResetCacheForTests();
        Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNavBar = useNavBar;
        Platform::SceneObject& object = MakeInactive("StoreButton");
        Platform::UI::Image& image = object.AddComponent<Platform::UI::Image>();
        image.SetPicture("OldButton");
        image.SetColor({0.2f, 0.3f, 0.4f, 1.0f});
        Platform::Animator& animator = object.AddComponent<Platform::Animator>(ownStates);
        CustomButtonView& view = object.AddComponent<CustomButtonView>();
        view.buttonSprite = "NavBarButton";
        view.animatorController = barStates;  // image and animator are left for it to find
        object.SetActive(true);

        EXPECT_EQ(image.GetPicture(), useNavBar ? "NavBarButton" : "OldButton");
        // With the bar on, the old tint must give way to white. With it off, picture, colour and
        // controller all keep what they were given.
        const Platform::Color expected = useNavBar ? Platform::Color::White() : Platform::Color{0.2f, 0.3f, 0.4f, 1.0f};
        EXPECT_EQ(image.GetColor(), expected);
        EXPECT_EQ(animator.GetController(), useNavBar ? barStates : ownStates);
    }
}

}  // namespace
}  // namespace UI::Components
