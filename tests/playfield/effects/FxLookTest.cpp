/*
 * Renders the effects into an offscreen picture and checks a few properties of what was drawn. The
 * fixture builds a backdrop, starts the rig, and each test then triggers effects on the manager,
 * runs some frames and calls Draw. Draw renders into the device's target, which PixelAt reads, so
 * a pixel check has to follow a Draw. Most pictures serve for looking at; only the burst
 * brightness and the placing of floating texts are asserted.
 */
#include "tests/playfield/effects/FxRig.h"
#include "tests/support/PictureChecks.h"

#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/BallView.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"

#include "src/playfield/effects/FloaterFxComponent.h"

#include "src/frameworks/pooling/FxObject.h"

#include "platform/physics/CircleCollider.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpritePrimitive.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Fx::Testing
{
namespace
{

using Platform::Color;
using Platform::Vector3;

/// The effects drawn over a sky in the theme's colours through the scene pass into a 1080x1920 target, as
/// the player sees them. With ORBBURST_SNAPSHOT_DIR set each picture is kept there as <name>.png.
class FxLookTest : public ::testing::Test
{
protected:
    // The fonts and the frame renderer are registered as services before anything is created in
    // the scene, and the backdrop exists before the rig starts.
    FxLookTest()
    {
        rig.runtime().SetService(&fonts);
        rig.runtime().SetService<Platform::FrameRenderer>(&frames);
        BuildBackdrop();
        rig.Start();
    }
    // This body runs before the members are destroyed, so the runtime drops its pointer to the
    // fonts while both are still alive.
    ~FxLookTest() override { rig.runtime().SetService<Platform::FontLibrary>(nullptr); }

    // One shape holds both the sky and the ground. The ground strip is centred at -775 with height
    // 150, so it spans -850 to -700 and ends exactly on the lower edge of the 1700-high sky.
    void BuildBackdrop()
    {
        const ThemeInfo& theme = rig.theme.Info;
        auto sky = std::make_shared<Platform::SpriteShape>();
        sky->Width = 900.0f;
        sky->Height = 1700.0f;
        Platform::SpritePrimitive gradient;
        gradient.Kind = Platform::SpritePrimitiveKind::Rect;
        gradient.Size = {900.0f, 1700.0f};
        gradient.Fill = theme.BackgroundBottomColor;
        gradient.GradientTo = theme.BackgroundTopColor;
        Platform::SpritePrimitive ground;
        ground.Kind = Platform::SpritePrimitiveKind::Rect;
        ground.Center = {0.0f, -775.0f};
        ground.Size = {900.0f, 150.0f};
        ground.Fill = theme.GroundColor;
        sky->Primitives = {gradient, ground};
        Platform::SceneObject& backdrop = rig.runtime().Scenes().GetPersistentScene().CreateObject("Backdrop");
        backdrop.GetTransform().SetPosition({0.0f, 6.5f, 0.0f});
        backdrop.AddComponent<Platform::SpriteRenderer>(sky).SetSortingLayerName("Background");
    }

    /// A numbered ball as the play field shows one: a disc of the theme's colour with its value on it.
    Ball::BallView& AddBall(Vector3 at, std::int32_t level, Color color, const char* value)
    {
        // The factors 1, 1.5, 2.25 and 3 give the size for levels 0, 1, 2 and anything else. Level
        // 2 gives 0.5632 * 2.25 = 1.2672, which sets the collider radius, a disc scale of 2.5344
        // and a font size of about 1.01.
        const float radius = 0.5632f * (level == 0 ? 1.0f : level == 1 ? 1.5f : level == 2 ? 2.25f : 3.0f);
        auto disc = std::make_shared<Platform::SpriteShape>();
        Platform::SpritePrimitive circle;
        circle.Kind = Platform::SpritePrimitiveKind::Circle;
        circle.Radius = 50.0f;
        disc->Primitives = {circle};
        Platform::SceneObject& object = rig.runtime().Scenes().GetPersistentScene().CreateObject("Ball");
        object.GetTransform().SetPosition(at);
        auto& collider = object.AddComponent<Platform::CircleCollider>();
        collider.SetRadius(radius);
        auto& view = object.AddComponent<Ball::BallView>();
        view.CircleCollider2D = &collider;
        Platform::SceneObject& discObject = object.CreateChild("Disc");
        discObject.GetTransform().SetLocalScale({2.0f * radius, 2.0f * radius, 1.0f});
        view.SpriteRenderer = &discObject.AddComponent<Platform::SpriteRenderer>(disc);
        view.SpriteRenderer->SetColor(color);
        view.SpriteRenderer->SetSortingLayerName("Balls");
        auto& label = object.CreateChild("Label").AddComponent<Platform::WorldText>();
        label.SetText(value);
        label.SetFontSize(radius * 0.8f);
        label.SetSortingLayerName("Balls");
        // The label shares the disc's sorting layer, so its order is what puts the value in front
        // of the disc.
        label.SetSortingOrder(1);
        return view;
    }

    // Renders the current state without advancing time; the caller chooses the moment with
    // RunFrames.
    void Draw(const std::string& name)
    {
        frames.Render(device);
        EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), name + ".png"));
    }

    /// The drawn pixel at a world point.
    Platform::Color32 PixelAt(Vector3 world) const
    {
        // Screen y grows upwards while picture rows count down from the top, so the row is
        // flipped: screen y 0 is row 1919, the last of 1920.
        const Vector3 screen = rig.camera->WorldToScreenPoint(world);
        return device.Target().PixelAt(Platform::Mathf::TruncToInt32(screen.x),
                                       1919 - Platform::Mathf::TruncToInt32(screen.y));
    }

    Platform::FontLibrary fonts;  // before the rig: the runtime keeps it as a service until it goes
    FxRig rig;
    Platform::FrameRenderer frames;
    Platform::SceneRenderer sceneRenderer{frames};
    Platform::OffscreenDevice device{fonts, 1080, 1920};
};

// The four bursts stand well apart, so the pixel read at one centre is not lit by a neighbour.
TEST_F(FxLookTest, BurstsOfEveryBallSize)
{
    const Vector3 at[4] = {{-2.6f, 11.0f, 0.0f}, {2.2f, 10.5f, 0.0f}, {-1.8f, 5.0f, 0.0f}, {1.6f, 3.5f, 0.0f}};
    for (int level = 0; level < 4; ++level)
        rig.manager->CreateOrbBurstFx(at[level], level);
    rig.runtime().RunFrames(5);
    Draw("fx_bursts");
    // The pop is bright where the ball was.
    for (const Vector3& centre : at)
    {
        // The three channels add up to at most 765, so more than 600 means an average above 200:
        // close to white, not merely the sky or a strong tint.
        const Platform::Color32 pixel = PixelAt(centre);
        EXPECT_GT(pixel.R + pixel.G + pixel.B, 600) << centre.x << ", " << centre.y;
    }
    // Twenty frames after the start only the picture is taken; the brightness is not expected to
    // last.
    rig.runtime().RunFrames(15);
    Draw("fx_bursts_later");
}

// The three hits on the ball come from below, lower left and lower right, so their effects land on
// separate parts of the outline. Close together, the pool would refuse the later ones.
TEST_F(FxLookTest, BulletHitsOnABallAndABoss)
{
    const ThemeInfo& theme = rig.theme.Info;
    Ball::BallView& ball = AddBall({-1.5f, 6.0f, 0.0f}, 2, theme.BallColorStep2, "128");
    Ball::BallModel model(Ball::BallType::Normal, Ball::BallState::Normal, 2, 128);
    Ball::BallModel boss(Ball::BallType::BossEight, Ball::BallState::Normal, 0, 900);
    Ball::BallView& bossView = AddBall({2.0f, 10.0f, 0.0f}, 3, theme.BallColorStep1, "900");
    // The boss effect depends on the level being played, so the level is set before the first hit.
    rig.SetLevel(5);
    const Vector3 hits[3] = {{-1.5f, 3.0f, 0.0f}, {-3.5f, 4.0f, 0.0f}, {0.5f, 4.0f, 0.0f}};
    for (const Vector3& hit : hits)
        rig.manager->OnBulletHit({.BallModel = &model, .HitPosition = hit, .BallPosition = {-1.5f, 6.0f, 0.0f}, .BallView = &ball});
    rig.manager->OnBulletHit({.BallModel = &boss, .HitPosition = {2.0f, 6.0f, 0.0f}, .BallPosition = {2.0f, 10.0f, 0.0f},
                              .BallView = &bossView});
    rig.runtime().RunFrames(3);
    Draw("fx_hits");
}

// The words start 20 frames apart, so the one picture shows them 70, 50 and 30 frames old. The two
// floating texts are 30 frames old.
TEST_F(FxLookTest, PraiseWordsAndPickUpTexts)
{
    rig.manager->CreateWordingFx({-1.5f, 11.0f, 0.0f});
    rig.runtime().RunFrames(20);
    rig.manager->CreateWordingFx({1.5f, 7.0f, 0.0f});
    rig.runtime().RunFrames(20);
    rig.manager->CreateWordingFx({-0.5f, 3.0f, 0.0f});
    rig.manager->CreateFloaterFx({2.5f, 1.0f, 0.0f}, "$120");
    rig.manager->CreateFloaterFx({-3.0f, 0.5f, 0.0f}, "EXTRA CANNON");
    rig.runtime().RunFrames(30);
    Draw("fx_words");
    // Texts popped near a wall slide inside the field rather than run off the screen.
    std::vector<FloaterFxComponent*> floaters;
    rig.runtime().FindObjectsOfType(floaters);
    // A missing text would leave the loop below with less to check, so the count is fixed first.
    ASSERT_EQ(floaters.size(), 2u);
    for (const FloaterFxComponent* floater : floaters)
    {
        // The limits are the side edges of the view, 4.5 either way from the middle. The bounds
        // cover the whole text, so a centre inside the field is not enough.
        const Platform::Bounds bounds = floater->Text->GetBounds();
        EXPECT_GE(bounds.Min.x, -4.5f) << floater->Text->GetText();
        EXPECT_LE(bounds.Max.x, 4.5f) << floater->Text->GetText();
    }
}

// With a time scale of 0 game time does not move, so whatever changes between the two pictures has
// to run on real time.
TEST_F(FxLookTest, TheCannonBlowingUpWhilePlayStandsStill)
{
    rig.runtime().GetClock().SetTimeScale(0.0f);
    rig.manager->ShowCannonDestroyFx({0.0f, 0.6f, 0.0f});
    rig.runtime().RunFrames(8);
    Draw("fx_cannon_destroy");
    rig.runtime().RunFrames(20);
    Draw("fx_cannon_destroy_later");
    rig.runtime().GetClock().SetTimeScale(1.0f);
}

// The charge and release effects take the cannon's transform rather than a point, because they
// hang on the cannon. Twelve frames are 0.2 s, well inside the first two seconds in which the
// full-screen glow is shown.
TEST_F(FxLookTest, TheFullChargeAroundTheCannon)
{
    Platform::SceneObject& cannon = rig.runtime().Scenes().GetPersistentScene().CreateObject("Cannon");
    cannon.GetTransform().SetPosition({0.0f, 0.3f, 0.0f});
    rig.manager->ShowChargeEffect(&cannon.GetTransform());
    rig.manager->ShowReleaseEffect(&cannon.GetTransform());
    rig.manager->ShowChargedFullScreenEffect();
    rig.manager->DestroyBossFx({0.0f, 9.0f, 0.0f});
    rig.manager->ShowMissileUpgrade({2.5f, 0.6f, 0.0f});
    rig.runtime().RunFrames(12);
    Draw("fx_charged");
}

}  // namespace
}  // namespace Game::Fx::Testing
