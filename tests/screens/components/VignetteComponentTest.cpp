/*
 * Checks how a VignetteComponent pulses one image: its colour, its swing between two alphas and
 * the moment it is hidden again. Each test starts a pulse with a Show call, runs frames of 1/60 s
 * and reads the image's active flag and alpha. The waits assume swings of 0.4 s, so a preset of n
 * loops ends after 0.4 * n seconds.
 */
#include "src/screens/components/VignetteComponent.h"

#include "tests/screens/components/WidgetFixture.h"

#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace UI::Components
{
namespace
{

struct VignetteFixture : Testing::WidgetFixture
{
    VignetteComponent* vignette = nullptr;
    Platform::UI::Image* image = nullptr;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        Platform::SceneObject& holder = canvas->CreateChild("Vignette");
        vignette = &holder.AddComponent<VignetteComponent>();
        Platform::SceneObject& edge = holder.CreateChild("Edge");
        image = &edge.AddComponent<Platform::UI::Image>();
        // Hidden at first, so Showing() turns true only if a Show call activates the image.
        edge.SetActive(false);
        vignette->Image = image;
    }
    bool Showing() const { return image->GetSceneObject().IsActiveSelf(); }
};

TEST_F(VignetteFixture, EachPresetPulsesItsLoopsAndThenHides)
{
    struct Case
    {
        const char* What;
        void (*Show)(VignetteComponent&);
        Platform::Color Colour;
        int Loops;
    };
    const Case cases[] = {
        {"boss", [](VignetteComponent& v) { v.ShowBossVignette(); }, {224.0f / 255.0f, 63.0f / 255.0f, 63.0f / 255.0f, 0.2f}, 6},
        {"final ball", [](VignetteComponent& v) { v.ShowFinalBallVignette(); }, {224.0f / 255.0f, 63.0f / 255.0f, 63.0f / 255.0f, 0.2f}, 4},
        {"freeze", [](VignetteComponent& v) { v.ShowFreezeVignette(); }, {41.0f / 255.0f, 66.0f / 255.0f, 66.0f / 255.0f, 0.2f}, 28},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        c.Show(*vignette);
        EXPECT_TRUE(Showing());
        EXPECT_EQ(image->GetColor(), c.Colour);
        Seconds(0.4);
        EXPECT_NEAR(image->GetAlpha(), 0.5f, 0.01f) << "the top of the first swing";
        // Brackets the end by 0.1 s on each side: six loops last 2.4 s, so the checks fall at 2.3
        // s and 2.5 s.
        Seconds(0.4 * c.Loops - 0.5);
        EXPECT_TRUE(Showing());
        Seconds(0.2);
        EXPECT_FALSE(Showing());
        // Each loop count is even, so the last swing runs back down to the starting alpha.
        EXPECT_NEAR(image->GetAlpha(), 0.2f, 0.01f);
    }
}

TEST_F(VignetteFixture, HideEndsAPulseAtOnce)
{
    vignette->ShowFreezeVignette();
    Seconds(1.0);
    vignette->Hide();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(vignette->IsPulsing());
}

TEST_F(VignetteFixture, ANewShowReplacesTheRunningPulseAndPausingHoldsIt)
{
    vignette->ShowFinalBallVignette();  // would end after 1.6 s
    Seconds(1.2);
    vignette->ShowFreezeVignette();
    // Now 2.2 s after the first Show, past the 1.6 s at which its pulse would have hidden the
    // image.
    Seconds(1.0);
    EXPECT_TRUE(Showing()) << "the replaced pulse does not hide the new one";

    SetTimeScale(0.0f);
    const float alpha = image->GetAlpha();
    // Longer than all 28 freeze loops (11.2 s), so a pulse that ignored the time scale would have
    // ended.
    Seconds(20.0);
    EXPECT_TRUE(Showing());
    EXPECT_FLOAT_EQ(image->GetAlpha(), alpha);
}

}  // namespace
}  // namespace UI::Components
