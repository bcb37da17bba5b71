/*
 * Draws the cannon into an offscreen picture and judges it by the colour of single pixels at
 * chosen world points. The fixture sets up fonts, the interface pass, a two-colour backdrop and a
 * still cannon, so a test only has to change the cannon, let game time run, draw, and then sample.
 * Sampling reads the picture of the last draw, so a change shows up in the checks only after time
 * has run and Draw has been called again. Some pictures carry no pixel check and are there to be
 * looked at.
 */
#include "tests/playfield/cannon/CannonViewsRig.h"
#include "tests/support/PictureChecks.h"

#include "src/playfield/cannon/CannonInputController.h"
#include "src/screens/cannon/CannonChargeTemplates.h"
#include "src/screens/cannon/CannonChargeView.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

#include "src/playfield/cannon/templates/CannonViewParts.h"
#include "src/playfield/cannon/views/TrackView.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpritePrimitive.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/ShapePicturePainter.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Game::Cannon::Testing
{
namespace
{

using Platform::Color;
using Platform::Vector3;

/// The cannon as the player sees it, over a sky and the ground, drawn through the scene and interface passes
/// into a 1080x1920 target. Close up unless a test asks for the play camera. With ORBBURST_SNAPSHOT_DIR set
/// each picture is kept there as <name>.png.
class CannonLookTest : public ::testing::Test
{
protected:
    // IsGround compares against this same colour, so the backdrop's lower half and the check
    // cannot drift apart.
    static constexpr Color Ground{0.31f, 0.52f, 0.29f, 1.0f};

    // Leaves the cannon ready to draw: the font service and the interface pass are in place first,
    // then the backdrop and camera, and the cannon is pinned to the origin because the sample
    // points are fixed world positions.
    CannonLookTest()
    {
        cannon.rig.services.runtime.SetService(&fonts);
        // The pass builds a new UiRenderer for each render and borrows the painter. It captures
        // this, which holds because the frame renderer is a member of the same fixture.
        frames.AddPass(Platform::UI::UiRenderer::PassOrder, [this](Platform::RenderDevice& target) {
            Platform::UI::UiRenderer pass(target);
            pass.SetPicturePainter(&painter);
            pass.DrawAll();
        });
        BuildBackdrop();
        CloseUp();
        // Still, in the middle, rather than swaying as in the menu.
        cannon.Main().CannonInputController->StopIdle();
        // StopIdle comes first: a cannon still swaying would leave the middle again during the two
        // frames below.
        cannon.Main().GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        cannon.Frames(2);
    }
    // Takes the font library back out of the runtime while both are still alive. Members are
    // destroyed in reverse order after this body, the rig before the fonts.
    ~CannonLookTest() override { cannon.rig.services.runtime.SetService<Platform::FontLibrary>(nullptr); }

    // Sets the near view that the constructor starts with. PlayCamera replaces both values, so the
    // two can be switched in the middle of a test.
    void CloseUp()
    {
        cannon.rig.camera->GetTransform().SetPosition({0.0f, 1.0f, -10.0f});
        cannon.rig.camera->SetOrthographicSize(2.4f);
    }
    // Shows the wider play view: the size goes from 2.4 to 8, so the same object is drawn at 3/10
    // of its close-up size.
    void PlayCamera()
    {
        cannon.rig.camera->GetTransform().SetPosition({0.0f, 5.15f, -10.0f});
        cannon.rig.camera->SetOrthographicSize(8.0f);
    }

    // Puts sky and ground behind the cannon, meeting at height 0, the floor line. A point just
    // below that line reads as Ground unless something is drawn over it.
    void BuildBackdrop()
    {
        auto backdrop = std::make_shared<Platform::SpriteShape>();
        backdrop->Width = 1200.0f;
        backdrop->Height = 2400.0f;
        // Centre 600 and height 1200 span 0 to 1200; the ground below, centred at -600, spans
        // -1200 to 0. The two meet without overlapping, so their order in the list does not
        // matter.
        Platform::SpritePrimitive sky{.Kind = Platform::SpritePrimitiveKind::Rect, .Center = {0.0f, 600.0f}, .Size = {1200.0f, 1200.0f},
                                      .Fill = {0.74f, 0.86f, 0.95f, 1.0f}, .GradientTo = Color{0.45f, 0.70f, 0.90f, 1.0f}};
        Platform::SpritePrimitive ground{.Kind = Platform::SpritePrimitiveKind::Rect, .Center = {0.0f, -600.0f},
                                         .Size = {1200.0f, 1200.0f}, .Fill = Ground};
        backdrop->Primitives = {sky, ground};
        Platform::SceneObject& object = cannon.rig.scene->CreateObject("Backdrop");
        object.AddComponent<Platform::SpriteRenderer>(backdrop).SetSortingLayerName("Background");
    }

    // Renders a new picture into the device, which PixelAt and IsGround then read. A snapshot that
    // was asked for but cannot be written fails the test.
    void Draw(const std::string& name)
    {
        frames.Render(device);
        EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), name + ".png"));
    }

    /// The drawn pixel at a world point.
    Platform::Color32 PixelAt(Vector3 world) const
    {
        const Vector3 screen = cannon.rig.camera->WorldToScreenPoint(world);
        // Screen heights count up from the bottom and picture rows count down from the top, hence
        // the flip: screen y 0 is row 1919, and y 1919 is row 0.
        return device.Target().PixelAt(Platform::Mathf::TruncToInt32(screen.x), 1919 - Platform::Mathf::TruncToInt32(screen.y));
    }
    // Allows a difference of 6 from the ground colour, so rounding on the way to 8-bit colour does
    // not fail the check.
    bool IsGround(Vector3 world) const { return OrbBurst::Testing::PixelNear(PixelAt(world), Ground, 6); }

    Platform::FontLibrary fonts;  // before the rig: the runtime keeps it as a service until it goes
    // The cannon's full health, which is what makes 6 health read as 6 of 10 in the health bar
    // test.
    CannonViewsRig cannon{10.0f};
    Platform::FrameRenderer frames;
    Platform::SceneRenderer sceneRenderer{frames};
    Platform::UI::ShapePicturePainter painter;
    Platform::OffscreenDevice device{fonts, 1080, 1920};
};

TEST_F(CannonLookTest, TheWholeCannon)
{
    Draw("cannon_whole");
    const Platform::Color32 hull = PixelAt(Vector3{0.3f, 0.5f, 0.0f});
    EXPECT_GT(hull.B, hull.R) << "the default skin's blue hull";
    EXPECT_FALSE(IsGround({0.0f, 0.21f, 0.0f})) << "the treads stand on the floor";
}

TEST_F(CannonLookTest, AHitShowsTheHealthBarAndTheLoss)
{
    cannon.Model().SetHealth(6.0f);
    // Time for the bar to appear and come down while the flush is still on it; the second picture,
    // 1.4 s later, catches it at rest.
    cannon.RunSeconds(0.45);
    Draw("cannon_health_hit");
    // Above the muzzle: the fill has come down to 6 of 10, and the emptied part is dark.
    const Platform::Color32 emptied = PixelAt({0.45f, CannonViewParts::HealthBarHeight, 0.0f});
    // The three channels are added up, so the limit of 200 out of 765 asks for a dark pixel of
    // whatever tint.
    EXPECT_LT(emptied.R + emptied.G + emptied.B, 200);
    const Platform::Color32 flushed = PixelAt({-0.45f, CannonViewParts::HealthBarHeight + 0.03f, 0.0f});
    EXPECT_GT(flushed.R, 200);
    EXPECT_LT(flushed.G, 120) << "the fill flushes red on the hit";
    cannon.RunSeconds(1.4);
    Draw("cannon_health_after");
    const Platform::Color32 fill = PixelAt({-0.45f, CannonViewParts::HealthBarHeight + 0.03f, 0.0f});
    EXPECT_GT(fill.G, fill.R) << "green again at rest";
}

TEST_F(CannonLookTest, TheShieldIsUp)
{
    cannon.Main().ActivateShield();
    cannon.RunSeconds(0.9);
    Draw("cannon_shield");
    // Samples at height 1.8 in the middle, on the top of the rim.
    const Platform::Color32 rim = PixelAt({0.0f, 0.9f + 0.9f, 0.0f});
    EXPECT_GT(rim.B, 200) << "a bright cyan rim over the cannon";
}

TEST_F(CannonLookTest, TheCannonBreaksApart)
{
    // A ball of the second size (radius 0.84) ends the run.
    std::vector<Vector3> before;
    // Keeps the resting places before the explosion, in the order of parts, so that index i below
    // means the same piece in both lists.
    for (const Platform::DebrisBody* piece : cannon.Pieces().parts)
        before.push_back(piece->GetTransform().GetPosition());
    // The force is set before the explosion starts, since ExplodeCannon takes no force of its own.
    cannon.Main().SetExplodeForce(0.84f);
    cannon.Main().ExplodeCannon();
    cannon.RunSeconds(0.1);
    Draw("cannon_explosion");
    EXPECT_TRUE(IsGround({0.0f, -0.1f, 0.0f}));
    // Which way each piece flies is the explosion's draw; that every piece has left its place is the rule.
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        const Vector3 moved = cannon.Pieces().parts[i]->GetTransform().GetPosition() - before[i];
        // Compares squared lengths, which needs no root: a move of 0.06 along x gives 0.0036
        // against 0.0025 and passes, one of 0.04 gives 0.0016 and fails. Depth is left out.
        EXPECT_GT(moved.x * moved.x + moved.y * moved.y, 0.05f * 0.05f) << "piece " << i << " has not left its place";
    }

    PlayCamera();
    cannon.RunSeconds(0.3);
    Draw("cannon_explosion_play");
    // Brings the time since the explosion to 3.9 s, by which every piece must have come to lie
    // between heights 0 and 0.5.
    cannon.RunSeconds(3.5);
    Draw("cannon_explosion_landed");
    for (const Platform::DebrisBody* piece : cannon.Pieces().parts)
    {
        const Vector3 at = piece->GetTransform().GetPosition();
        EXPECT_GE(at.y, 0.0f) << piece->GetSceneObject().GetName() << " lies on the floor, not under it";
        EXPECT_LT(at.y, 0.5f) << piece->GetSceneObject().GetName() << " has come down";
    }

    cannon.Main().RestoreCannon(2.0f, nullptr);
    cannon.RunSeconds(0.25);
    Draw("cannon_restoring");
    cannon.RunSeconds(0.5);
    Draw("cannon_restored");
    EXPECT_FALSE(IsGround({0.0f, 0.21f, 0.0f})) << "whole again on its treads";
}

TEST_F(CannonLookTest, TheChargeBarUnderThePlayingCannon)
{
    PlayCamera();
    // The screens' canvas, as the frame sets it up: in front of the play camera, scaled from 1080x1920.
    Platform::SceneObject& frame = cannon.rig.scene->CreateObject("Frame");
    auto& canvas = frame.AddComponent<Platform::UI::Canvas>();
    canvas.SetRenderMode(Platform::UI::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetCamera(cannon.rig.camera);
    // The camera stands at z -10, so a plane 10 in front of it passes through z 0, where the
    // cannon stands.
    canvas.SetPlaneDistance(10.0f);
    auto& scaler = frame.AddComponent<Platform::UI::CanvasScaler>();
    scaler.SetScaleMode(Platform::UI::CanvasScaleMode::ScaleWithScreenSize);
    // The target is also 1080x1920, so the scale comes out as 1 and the bar is drawn at its
    // designed size.
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    scaler.SetScreenMatchMode(Platform::UI::ScreenMatchMode::Expand);
    Platform::Resources& resources = cannon.rig.services.runtime.GetResources();
    // Registering comes before LoadTemplate, whose result is dereferenced straight away.
    CannonChargeTemplates::Register(resources);
    CannonChargeView& bar = *cannon.rig.services.runtime.Instantiate(*resources.LoadTemplate(CannonChargeTemplates::ChargeViewPath), &frame)
                                 .GetComponent<CannonChargeView>();
    Platform::UI::Canvas::ForceUpdateCanvases();
    bar.GetSceneObject().SetActive(false);  // as the frame keeps a screen until it opens it
    bar.Open(nullptr, nullptr);
    bar.Show();
    bar.SetProgress(0.62f);
    cannon.Frames(2);
    Draw("cannon_charge_bar");
    // At 0.62 the fill has gone 62% of the way from the empty to the full colour. The point lies
    // left of the middle, in the part already filled.
    EXPECT_TRUE(OrbBurst::Testing::PixelNear(PixelAt({-0.5f, CannonChargeView::WorldHeight, 0.0f}),
                                             Color::Lerp(CannonChargeView::EmptyColor, CannonChargeView::FullColor, 0.62f), 12))
        << "the fill, under the cannon in the ground";
    bar.SetProgress(1.0f);
    bar.ShowCharged();
    cannon.RunSeconds(0.3);
    Draw("cannon_charge_bar_full");
}

TEST_F(CannonLookTest, EveryGun)
{
    for (const char* id : {"weapon_view_default", "weapon_view_minigun", "weapon_view_bfg", "weapon_view_shotgun", "weapon_view_saw"})
    {
        // The view changes by id, and the frame below lets it take effect before the picture is
        // drawn. The id also names the picture, for example cannon_weapon_view_saw.
        cannon.Guns().SetCurrentWeapon(id);
        cannon.Frames();
        Draw(std::string("cannon_") + id);
    }
}

}  // namespace
}  // namespace Game::Cannon::Testing
