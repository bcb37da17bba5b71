/*
 * Builds the theme environment from its templates and follows a theme from the announcing signal
 * to sprite colours and at last to drawn pixels. The fixture's tests read components to cover
 * structure, repainting, missing services and allocation; the plain test at the end renders the
 * scene on several screens and samples the image. Order matters: services start first, then the
 * environment is created and injects itself, then two frames fit and place the camera.
 */
#include "src/core/camera/EnvironmentTemplates.h"

#include "tests/core/camera/EnvironmentRig.h"
#include "tests/support/AllocationCounter.h"

#include "src/core/camera/EnvironmentCameraFitter.h"
#include "src/core/camera/EnvironmentPalette.h"
#include "src/core/camera/EnvironmentThemePainter.h"
#include "src/core/camera/RandomCloudSpawner.h"
#include "src/core/camera/SharkAnimationComponent.h"

#include "platform/core/Log.h"
#include "platform/render/Color32.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Game::Environment
{
namespace
{

using GameStates::GameState;
using Platform::Color;
using Platform::Color32;
using Platform::SpriteRenderer;

// Compares after conversion to whole-number channels, each on its own, and ignores alpha. With
// tolerance 2, an expected 100 accepts 98 to 102.
bool Near(Color32 actual, const Color& expected, int tolerance)
{
    const Color32 e = Color32::From(expected);
    return std::abs(actual.R - e.R) <= tolerance && std::abs(actual.G - e.G) <= tolerance &&
           std::abs(actual.B - e.B) <= tolerance;
}

std::string Describe(Color32 c)
{
    return "(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ")";
}

// Also has to reach objects that are switched off, which the check on the hidden shark depends on.
SpriteRenderer& Sprite(const Platform::SceneObject& root, const char* name)
{
    SpriteRenderer* found = Platform::Renderer::FindByObjectName<SpriteRenderer>(root, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

struct ThemeEnvironment : ::testing::Test
{
    Testing::EnvironmentRig env;
    Platform::SceneObject* environment = nullptr;

    // Start comes first because the environment takes its services from the project container; the
    // test of missing services skips this method for that reason.
    void Create(const ThemeInfo* theme)
    {
        env.Start();
        environment = &env.CreateEnvironment(theme);
    }
    std::vector<SpriteRenderer*> Clouds() const
    {
        std::vector<SpriteRenderer*> puffs;
        // Entries whose object is gone are passed over, so the size of the result counts living
        // clouds.
        for (const auto& cloud : environment->GetComponentInChildren<Animations::RandomCloudSpawner>()->Clouds())
            if (cloud.Get() != nullptr)
                puffs.push_back(&Sprite(*cloud.Get(), "CloudPuffs"));
        return puffs;
    }
};

TEST_F(ThemeEnvironment, IsBuiltWithItsSkyAnimationsAndCameraFit)
{
    Create(nullptr);
    Platform::Resources& resources = env.rig.runtime.GetResources();
    ASSERT_NE(resources.LoadTemplate(EnvironmentTemplates::CloudPath), nullptr);

    EXPECT_NE(environment->GetComponent<EnvironmentCameraFitter>(), nullptr);
    EXPECT_NE(environment->GetComponent<EnvironmentThemePainter>(), nullptr);
    const auto* spawner = environment->GetComponentInChildren<Animations::RandomCloudSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->CloudTemplate, resources.LoadTemplate(EnvironmentTemplates::CloudPath));
    // Checked before a frame runs: the clouds come with the environment's creation.
    EXPECT_EQ(Clouds().size(), 5u);

    const auto* sharkAnimation = environment->GetComponentInChildren<Animations::SharkAnimationComponent>();
    ASSERT_NE(sharkAnimation, nullptr);
    ASSERT_NE(sharkAnimation->Shark.Get(), nullptr);
    // The shark is an object apart from the one carrying the animation, so it can be hidden
    // without switching off the component that brings it up.
    EXPECT_NE(sharkAnimation->Shark.Get(), &sharkAnimation->GetSceneObject());
    EXPECT_FALSE(sharkAnimation->Shark.Get()->IsActiveInHierarchy()) << "hidden until it first surfaces";

    std::vector<SpriteRenderer*> sprites;
    // The true asks for inactive objects as well, so the hidden shark's sprites have their layer
    // checked too.
    environment->GetComponentsInChildren(sprites, true);
    EXPECT_GT(sprites.size(), 10u);
    for (const SpriteRenderer* sprite : sprites)
        EXPECT_EQ(sprite->GetSortingLayerName(), "Background") << sprite->GetSceneObject().GetName();

    // The fitter was injected from the project container: one frame to fit, one to place.
    env.rig.runtime.RunFrames(2);
    EXPECT_NEAR(env.rig.camera->GetOrthographicSize(), 8.0f, 1e-4f);
    ASSERT_TRUE(env.rig.position.IsInitialized());
    EXPECT_NEAR(env.rig.CameraPosition().y, env.rig.position.IdlePosY(), 1e-5f);
}

TEST_F(ThemeEnvironment, PaintsItselfWithEachThemeAnnounced)
{
    const ThemeInfo village = env.LoadTheme("ThemeVillage");
    const ThemeInfo moon = env.LoadTheme("ThemeMoon");
    Create(&village);
    const Platform::SceneObject& shark = *environment->GetComponentInChildren<Animations::SharkAnimationComponent>()->Shark.Get();

    for (const ThemeInfo* theme : {&village, &moon})
    {
        // Create has already announced the village theme, so only the change to the moon needs a
        // signal.
        if (theme != &village)
            env.ApplyTheme(*theme);
        const EnvironmentPalette palette = EnvironmentPalette::FromTheme(*theme);
        EXPECT_EQ(Sprite(*environment, "SkyFill").GetColor(), theme->BackgroundTopColor);
        EXPECT_EQ(Sprite(*environment, "SkyFade").GetColor(), theme->BackgroundBottomColor);
        EXPECT_EQ(Sprite(*environment, "GroundFill").GetColor(), theme->GroundColor);
        EXPECT_EQ(Sprite(shark, "FinBody").GetColor(), palette.SharkFin) << "the hidden shark too";
        for (const SpriteRenderer* cloud : Clouds())
            EXPECT_EQ(cloud->GetColor(), palette.Cloud);
    }
}

TEST_F(ThemeEnvironment, CloudsOfARebuiltSkyComeInTheCurrentTheme)
{
    const ThemeInfo moon = env.LoadTheme("ThemeMoon");
    Create(&moon);
    Platform::SceneObject& sky = environment->GetComponentInChildren<Animations::RandomCloudSpawner>()->GetSceneObject();
    // Switching the sky off and on rebuilds its clouds with no new theme signal, so their colour
    // must come from the theme announced earlier.
    sky.SetActive(false);
    sky.SetActive(true);
    const std::vector<SpriteRenderer*> clouds = Clouds();
    ASSERT_EQ(clouds.size(), 5u);
    for (const SpriteRenderer* cloud : clouds)
        EXPECT_EQ(cloud->GetColor(), EnvironmentPalette::FromTheme(moon).Cloud);
}

TEST_F(ThemeEnvironment, AnEnvironmentWithoutItsServicesStillShowsItsDefaultColours)
{
    // Opened before the environment is created, so errors logged during creation or in the two
    // frames are caught.
    Platform::LogCapture log;
    environment = &env.CreateEnvironment();  // nothing registered in the project container
    env.rig.runtime.RunFrames(2);
    EXPECT_EQ(Sprite(*environment, "SkyFill").GetColor(), EnvironmentPalette::Default().SkyTop);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "was not given the main camera"));
    EXPECT_EQ(env.rig.CameraPosition(), Testing::CameraRig::CameraStart);
}

TEST_F(ThemeEnvironment, RunsWithoutAllocatingOnceWarm)
{
    const ThemeInfo village = env.LoadTheme("ThemeVillage");
    Create(&village);
    // These 2400 frames, 40 seconds at 60 a second, let one-time allocations happen first; the
    // 1200 counted frames must then add none.
    env.rig.runtime.RunFrames(60 * 40);  // clouds have come round and the shark has surfaced a few times
    const std::size_t allocations =
        OrbBurst::Testing::AllocationCounter::Count([&] { env.rig.runtime.RunFrames(60 * 20); });
    EXPECT_EQ(allocations, 0u);
}

struct ScreenCase
{
    int Width;
    int Height;
};

// What the player sees, drawn through the scene pass: the theme's sky from the horizon colour to the top
// colour at the top of the play view, the ground's top soil under the floor, and nothing of the camera's
// clear colour anywhere, in the menu and in play, on short and tall screens.
TEST(ThemeEnvironmentLook, TheSkyAndTheGroundFillTheViewAtBothHeights)
{
    constexpr ScreenCase Screens[] = {{1080, 1920}, {1080, 2640}, {1440, 1920}};
    for (const ScreenCase& screen : Screens)
    {
        SCOPED_TRACE(std::to_string(screen.Width) + "x" + std::to_string(screen.Height));
        Testing::EnvironmentRig env;
        // Set before Start and the first Render: the off-screen target takes its size then and
        // keeps it, so each screen needs a rig of its own.
        env.rig.SetScreen(screen.Width, screen.Height);
        env.Start();
        const ThemeInfo theme = env.LoadTheme("ThemeVillage");
        Platform::SceneObject& environment = env.CreateEnvironment(&theme);
        env.rig.runtime.RunFrames(2);
        // The drifting clouds would cover the sampled points by chance.
        environment.GetComponentInChildren<Animations::RandomCloudSpawner>()->GetSceneObject().SetActive(false);
        const EnvironmentPalette palette = EnvironmentPalette::FromTheme(theme);
        const Color clear = env.rig.camera->GetBackgroundColor();

        for (const GameState state : {GameState::Waiting, GameState::Playing})
        {
            SCOPED_TRACE(state == GameState::Waiting ? "menu" : "play");
            env.rig.states.ChangeGameState(state);
            // Gives the glide between the two heights time to finish, so the samples come from a
            // camera at rest.
            env.rig.runtime.RunFrames(40);
            const Platform::RenderTexture& shot = env.Render();
            // Pictures are written only when the variable is set; the checks do not depend on
            // them.
            if (const char* folder = std::getenv("ORBBURST_SNAPSHOT_DIR"))
                shot.WritePng(std::string(folder) + "/environment-" + std::to_string(screen.Width) + "x" +
                              std::to_string(screen.Height) + (state == GameState::Waiting ? "-menu" : "-play") + ".png");

            // A sample every 48 pixels both ways makes 23 columns by 40 rows at 1080 by 1920; the
            // first one showing the clear colour ends the test.
            for (int y = 0; y < shot.Height(); y += 48)
                for (int x = 0; x < shot.Width(); x += 48)
                    ASSERT_FALSE(Near(shot.PixelAt(x, y), clear, 1)) << "clear colour at " << x << "," << y;
            // Both ground samples lie just below height 0: the rim at -0.03, the lip deeper at
            // -0.17.
            const Color32 lip = env.PixelAtWorld({-3.0f, -0.17f});
            EXPECT_TRUE(Near(lip, palette.GroundLip, 2)) << Describe(lip);
            const Color32 rim = env.PixelAtWorld({-3.0f, -0.03f});
            EXPECT_TRUE(Near(rim, palette.GroundRim, 2)) << Describe(rim);
            // Half-way up the fade, the two sky colours are mixed by height.
            const float y = 6.0f;
            // The mix runs from the bottom colour at height 0 to the top colour at 13; at 6 the
            // share of the bottom colour is 1 - 6 / 13, about 0.54.
            const Color expected = Color::Lerp(theme.BackgroundTopColor, theme.BackgroundBottomColor, 1.0f - y / 13.0f);
            const Color32 sky = env.PixelAtWorld({-4.0f, y});
            EXPECT_TRUE(Near(sky, expected, 3)) << Describe(sky);
        }
        // In play the top of a 9:16 or taller screen has reached the top colour; a squatter screen stops short
        // of it.
        const Platform::Bounds view = env.rig.camera->ViewBounds();
        // Reads the play image, the last one rendered. At size 8 a unit is 120 pixels, so 0.02
        // below the edge keeps the sample about two pixels inside.
        const Color32 top = env.PixelAtWorld({-4.0f, view.Max.y - 0.02f});
        // Whole-number test for 9:16 or taller: 1080 * 16 equals 1920 * 9, so that screen must
        // reach the top colour, while 1440 * 16 = 23040 exceeds 17280 and that one must not.
        EXPECT_EQ(Near(top, theme.BackgroundTopColor, 3), screen.Width * 16 <= screen.Height * 9) << Describe(top);
    }
}

}  // namespace
}  // namespace Game::Environment
