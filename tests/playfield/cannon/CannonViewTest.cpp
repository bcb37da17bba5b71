/*
 * Plays the cannon's visible reactions on the full rig and reads sprite colours, scales and shield
 * materials at chosen moments. A test lets a frame run, notes the resting look, triggers the
 * change through the model, the signal hub or the controller, then advances time and compares.
 * Checks made partway show that an effect has started, and checks after its end show that it put
 * back exactly what it found. The shield tests also cover interrupted effects.
 */
#include "tests/playfield/cannon/CannonViewsRig.h"

#include "src/frameworks/signals/catalogue/CannonSignals.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Cannon::Testing
{
namespace
{

using Platform::Color;

TEST(CannonView, AHitFlashesTheCannonRedButNotItsShadow)
{
    struct Case
    {
        const char* Name;
        float NewHealth;     // the main cannon's health after the ball; -1: a hit signal only
        double RedForSeconds;  // until the flash is over
    };
    // The flash has two triggers: the hit signal by itself, and a change of health. Starting from
    // 10, the last two rows lose 4 and all 10, and health gone is given the longest time to
    // settle. Each row builds its own rig, so no flash runs on into the next.
    for (const Case& c : {Case{"a hit", -1.0f, 0.5}, Case{"health lost", 6.0f, 0.5}, Case{"health gone", 0.0f, 1.5}})
    {
        SCOPED_TRACE(c.Name);
        CannonViewsRig cannon(10.0f);
        // One frame passes before the resting colours are read, so they are those of a view
        // already up and running.
        cannon.Frames();
        Platform::SpriteRenderer& hull = cannon.Sprite("Hull");
        Platform::SpriteRenderer& shadow = cannon.Sprite("Shadow");
        const Color hullRest = hull.GetColor();
        const Color shadowRest = shadow.GetColor();
        if (c.NewHealth < 0.0f)
            cannon.rig.services.hub.Get<Signals::CannonHitSignal>().Dispatch(&cannon.Model(), nullptr, 0.5f);
        else
            cannon.Model().SetHealth(c.NewHealth);
        cannon.RunSeconds(0.1);
        // Turning red lowers the green channel, so green under 80% of its resting value marks the
        // flash: from 0.5 it must fall below 0.4.
        EXPECT_LT(hull.GetColor().g, hullRest.g * 0.8f) << "towards red";
        EXPECT_EQ(shadow.GetColor(), shadowRest);
        cannon.RunSeconds(c.RedForSeconds);
        // Compared exactly: the flash must restore the noted colour and not merely come close to
        // it.
        EXPECT_EQ(hull.GetColor(), hullRest);
    }
}

TEST(CannonView, AnotherCannonsHitLeavesThisOneAlone)
{
    CannonViewsRig cannon(10.0f);
    CannonController* satellite = cannon.rig.manager->AddSatelliteCannon(false);
    cannon.Frames();
    const Color rest = cannon.Sprite("Hull").GetColor();
    // The signal goes out on a hub shared by all cannons and carries the model that was hit. A
    // view has to compare that model with its own, or every cannon would flash together.
    cannon.rig.services.hub.Get<Signals::CannonHitSignal>().Dispatch(satellite->GetCannonModel(), nullptr, 0.5f);
    cannon.RunSeconds(0.1);
    EXPECT_EQ(cannon.Sprite("Hull").GetColor(), rest);
    EXPECT_FLOAT_EQ(satellite->View->GetTransform().GetLocalScale().x, CannonView::SatelliteScale);
    EXPECT_FLOAT_EQ(cannon.View().GetTransform().GetLocalScale().x, 1.0f);
}

TEST(CannonView, TheGhostIsSeeThroughShadowIncludedAndBlinksBeforeItEnds)
{
    CannonViewsRig cannon;
    cannon.Frames();
    Platform::SpriteRenderer& hull = cannon.Sprite("Hull");
    Platform::SpriteRenderer& shadow = cannon.Sprite("Shadow");
    const Color hullRest = hull.GetColor();
    const Color shadowRest = shadow.GetColor();
    cannon.Main().SetGhost(true);
    // Read without running a frame, so the ghost look must be applied inside SetGhost itself.
    EXPECT_FLOAT_EQ(hull.GetColor().a, CannonView::GhostAlpha);
    EXPECT_FLOAT_EQ(shadow.GetColor().a, CannonView::GhostAlpha);
    EXPECT_EQ(hull.GetColor().r, hullRest.r);

    cannon.Main().SetGhostEnd();
    std::vector<float> alphas;
    // Samples 36 frames, or 0.6 s, and looks only at the extremes. The blink has to come near both
    // clear and solid in that time, and its exact rhythm stays free to change.
    for (int frame = 0; frame < 36; ++frame)
    {
        cannon.Frames();
        alphas.push_back(hull.GetColor().a);
    }
    EXPECT_LT(*std::min_element(alphas.begin(), alphas.end()), 0.1f);
    EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()), 0.9f);

    cannon.Main().UnSetGhost();
    // Leaves time for the sprites to settle before the exact comparison with the resting colours.
    cannon.RunSeconds(0.5);
    EXPECT_EQ(hull.GetColor(), hullRest);
    EXPECT_EQ(shadow.GetColor(), shadowRest);

    // Without the look only the rule changes.
    cannon.Main().SetGhost(false);
    // The flag says whether to show the look. With false the cannon counts as a ghost while its
    // sprites keep their resting colours.
    EXPECT_TRUE(cannon.Main().IsGhost());
    EXPECT_EQ(hull.GetColor(), hullRest);
}

TEST(CannonView, SpritesHiddenForTheBreakUpComeBackAsTheyWere)
{
    CannonViewsRig cannon;
    cannon.Frames();
    Platform::SpriteRenderer& hull = cannon.Sprite("Hull");
    Platform::SpriteRenderer& turret = cannon.Sprite("Turret");
    // ShowSprites must bring back what HideSprites found. If it simply enabled every sprite, the
    // turret would wrongly appear.
    turret.SetEnabled(false);  // hidden by something else before the break-up
    cannon.View().HideSprites();
    EXPECT_FALSE(hull.IsEnabled());
    cannon.View().ShowSprites();
    EXPECT_TRUE(hull.IsEnabled());
    EXPECT_FALSE(turret.IsEnabled());
}

TEST(CannonShield, TheShieldGoesUpSpinsAndBreaksAway)
{
    CannonViewsRig cannon;
    CannonShieldController& shield = cannon.Shield();
    // Fatal, because front() is taken next and the loops below would check nothing on an empty
    // list.
    ASSERT_FALSE(shield.meshRenderData.empty());
    const MeshData& shell = shield.meshRenderData.front();
    // A reference to the material that the renderer shares, not a copy, so the last colour check
    // sees what the shield wrote to it.
    Platform::Material& material = *shell.MeshRenderer->GetSharedMaterial();
    EXPECT_FALSE(shield.IsActive());
    EXPECT_FALSE(shell.MeshRenderer->GetSceneObject().IsActiveSelf());

    cannon.Main().ActivateShield();
    EXPECT_TRUE(shield.IsActive());
    // Long enough for the raising to finish: by now scale, colour and specular size must all have
    // arrived at their defaults.
    cannon.RunSeconds(0.8);
    for (const MeshData& mesh : shield.meshRenderData)
    {
        EXPECT_TRUE(mesh.MeshRenderer->GetSceneObject().IsActiveInHierarchy());
        EXPECT_NEAR(mesh.MeshRenderer->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(mesh.MeshRenderer->GetSharedMaterial()->GetColor(mesh.ColorFieldName), mesh.DefaultColor);
        EXPECT_NEAR(mesh.MeshRenderer->GetSharedMaterial()->GetFloat(CannonShieldController::SpecularSizeProperty),
                    mesh.DefaultSpecularSize, 1e-5f);
    }
    // Copied by value, so the later comparison is with the old rotation and not with the live one.
    const Platform::Quaternion turned = shield.GetTransform().GetRotation();
    cannon.RunSeconds(0.5);
    EXPECT_NE(shield.GetTransform().GetRotation(), turned) << "it spins while up";

    // Showing a shield that is up changes nothing; raising it again grows it anew.
    shield.Show();
    EXPECT_NEAR(shell.MeshRenderer->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
    cannon.Main().ActivateShield();
    EXPECT_TRUE(shield.IsActive());
    cannon.RunSeconds(0.8);
    EXPECT_NEAR(shell.MeshRenderer->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);

    // Breaking happens in two stages: the particles start at once, while the shells need time to
    // shrink. The shield therefore still counts as active straight after the call, and is down
    // when checked half a second later.
    cannon.Main().DestroyShield();
    ASSERT_NE(shield.particles, nullptr);
    EXPECT_TRUE(shield.particles->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(shield.particles->IsPlaying());
    EXPECT_TRUE(shield.IsActive()) << "up until the shells have shrunk away";
    cannon.RunSeconds(0.5);
    EXPECT_FALSE(shield.IsActive());
    for (const MeshData& mesh : shield.meshRenderData)
        EXPECT_FALSE(mesh.MeshRenderer->GetSceneObject().IsActiveSelf());
    // The break also fades the shell's colour in the shared material to fully clear, so raising
    // the shield again has to restore it.
    EXPECT_EQ(material.GetColor(shell.ColorFieldName).a, 0.0f);

    // Breaking a shield that is down only flashes the cannon.
    cannon.Main().DestroyShield();
    EXPECT_FALSE(shield.IsActive());
    EXPECT_FALSE(shell.MeshRenderer->GetSceneObject().IsActiveSelf());
}

TEST(CannonShield, RaisedAgainWhileBreakingTheShieldComesBackUp)
{
    CannonViewsRig cannon;
    CannonShieldController& shield = cannon.Shield();
    cannon.Main().ActivateShield();
    cannon.RunSeconds(0.8);
    cannon.Main().DestroyShield();
    // Three frames are 0.05 s, so the shells are still shrinking when the shield is raised again.
    cannon.Frames(3);
    cannon.Main().ActivateShield();
    // A full second outlasts both effects. If the interrupted break were still running, its end
    // would switch the shells off in this time and the checks below would fail.
    cannon.RunSeconds(1.0);
    EXPECT_TRUE(shield.IsActive());
    for (const MeshData& mesh : shield.meshRenderData)
    {
        EXPECT_TRUE(mesh.MeshRenderer->GetSceneObject().IsActiveSelf());
        EXPECT_NEAR(mesh.MeshRenderer->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
    }
}

TEST(CannonShield, TheSharedMaterialsAreLeftAsTheyWereWhenTheCannonGoes)
{
    // Shared ownership keeps the material alive after the rig is gone, and the colour is copied
    // for the same reason: the shell it is read from dies with the rig.
    std::shared_ptr<Platform::Material> material;
    Color rest;
    {
        CannonViewsRig cannon;
        const MeshData& shell = cannon.Shield().meshRenderData.front();
        material = shell.MeshRenderer->GetSharedMaterial();
        rest = shell.DefaultColor;
        cannon.Main().ActivateShield();
        cannon.RunSeconds(0.8);
        cannon.Main().DestroyShield();
        // The rig is destroyed at the end of this block with the break only 0.05 s old, when the
        // shield has already been animating the material. Teardown itself must put the colour
        // back, or the next cannon to use the material would start with a half-faded one.
        cannon.Frames(3);
    }
    EXPECT_EQ(material->GetColor(Platform::Material::MainColor), rest);
}

}  // namespace
}  // namespace Game::Cannon::Testing
