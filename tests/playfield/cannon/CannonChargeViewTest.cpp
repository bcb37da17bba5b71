/*
 * Puts the cannon's charge screen through its calls and reads the widgets back: percentage text,
 * fill, glow, screen alpha and height in the world. The fixture instantiates the view from its
 * registered template, injects it with a signal hub and then calls InitScreen, so each test starts
 * with a view ready for use. Only the glow test needs frames to run; the other effects are
 * expected within the call itself.
 */
#include "src/screens/cannon/CannonChargeTemplates.h"
#include "src/screens/cannon/CannonChargeView.h"

#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Game::Cannon
{
namespace
{

class CannonChargeViewTest : public ::testing::Test
{
protected:
    CannonChargeViewTest()
    {
        CannonChargeTemplates::Register(runtime.GetResources());
        // A scene with an empty builder, loaded so that the view has a current scene to be created
        // in.
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        runtime.Scenes().LoadScene("Play");
        const Platform::Template* source = runtime.GetResources().LoadTemplate(CannonChargeTemplates::ChargeViewPath);
        view = runtime.Instantiate(*source).GetComponent<CannonChargeView>();
        // The hub must be registered before the view is injected, and the view injected before
        // InitScreen. The camera test depends on the view listening to this same hub.
        container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(hub));
        container.Inject(view);
        view->InitScreen();
    }

    Platform::Runtime runtime;
    // Takes the runtime, so it has to be declared after it; it is also destroyed before it.
    Platform::TweenManager tweens{runtime};
    Kestrane::SignalHub::SignalHub hub;
    Kestrane::InjectionFramework::DiContainer container;
    CannonChargeView* view = nullptr;
};

TEST_F(CannonChargeViewTest, TheFillShowsTheChargeFromYellowToRed)
{
    struct Case
    {
        float Charge;
        const char* Text;
        float Fill;
        Platform::Color Colour;
    };
    // Green and blue fall in a straight line from yellow to red: at 0.29 green is 235/255 x 0.71 =
    // 0.6543 and blue 4/255 x 0.71 = 0.0111. As a float 0.29 is slightly too small, so a
    // percentage cut off instead of rounded could show 28. The space after the number is part of
    // the text.
    const Case cases[] = {
        {0.0f, "0 ", 0.0f, {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
        {0.29f, "29 ", 0.29f, {1.0f, 0.6543f, 0.0111f, 1.0f}},
        {0.5f, "50 ", 0.5f, {1.0f, 0.4608f, 0.0078f, 1.0f}},
        {1.0f, "100 ", 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {1.25f, "125 ", 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},  // an overfull charge keeps the full look
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        view->SetProgress(c.Charge);
        EXPECT_EQ(view->chargePercentText->GetText(), c.Text);
        EXPECT_FLOAT_EQ(view->healthBarFillImage->GetFillAmount(), c.Fill);
        const Platform::Color colour = view->healthBarFillImage->GetColor();
        EXPECT_NEAR(colour.r, c.Colour.r, 1e-3f);
        EXPECT_NEAR(colour.g, c.Colour.g, 1e-3f);
        EXPECT_NEAR(colour.b, c.Colour.b, 1e-3f);
    }
    // The last case left the bar overfull, so a reset that did nothing would show here.
    view->Reset();
    EXPECT_EQ(view->chargePercentText->GetText(), "0 ");
    EXPECT_EQ(view->healthBarFillImage->GetFillAmount(), 0.0f);
}

TEST_F(CannonChargeViewTest, ShowAndHideFadeTheWholeScreen)
{
    view->Hide();
    // No frame runs between the call and the check, so the alpha has to change at once.
    EXPECT_EQ(view->canvasGroup.Get()->GetAlpha(), 0.0f);
    view->Show();
    EXPECT_EQ(view->canvasGroup.Get()->GetAlpha(), 1.0f);
}

TEST_F(CannonChargeViewTest, AFullChargeGlowsUntilItIsHidden)
{
    Platform::UI::Image& glow = *view->chargedImage;
    EXPECT_FALSE(glow.GetSceneObject().IsActiveSelf());
    view->ShowCharged();
    EXPECT_TRUE(glow.GetSceneObject().IsActiveSelf());
    runtime.RunFrames(33);  // one fade of 0.55 s
    // The glow fades down to chargeFadePower and back up, 33 frames each way. The tolerance allows
    // for a frame more or less.
    EXPECT_NEAR(glow.GetAlpha(), view->chargeFadePower, 0.03f);
    runtime.RunFrames(33);
    EXPECT_NEAR(glow.GetAlpha(), 1.0f, 0.03f) << "and back";

    // Imitates a view caught in the middle of a scale change; HideCharged has to bring it back to
    // one.
    view->GetTransform().SetLocalScale({1.2f, 1.2f, 1.2f});
    view->HideCharged();
    EXPECT_FALSE(glow.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(glow.GetAlpha(), 1.0f);
    EXPECT_EQ(view->GetTransform().GetLocalScale(), Platform::Vector3::One());
    // Twenty frames are more than half a fade, so a tween still running would have pulled the
    // alpha well below 1.
    runtime.RunFrames(20);
    EXPECT_EQ(glow.GetAlpha(), 1.0f) << "the fade was stopped";
}

TEST_F(CannonChargeViewTest, TheBarKeepsItsHeightInTheWorldAsTheCameraGlides)
{
    view->GetTransform().SetPosition({0.0f, 5.0f, 3.0f});
    // Neither the view's old height of 5 nor the camera's 2 may show in the result; only y is set,
    // and z stays.
    hub.Get<Signals::CameraMoveSignal>().Dispatch({0.0f, 2.0f, -10.0f});
    EXPECT_FLOAT_EQ(view->GetTransform().GetPosition().y, CannonChargeView::WorldHeight);
    EXPECT_FLOAT_EQ(view->GetTransform().GetPosition().z, 3.0f);
}

}  // namespace
}  // namespace Game::Cannon
