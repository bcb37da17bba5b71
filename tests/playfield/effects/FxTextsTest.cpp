/*
 * Samples the two animated texts, the floating text and the praise word, at chosen moments of
 * their lives and compares scale, place, colour and tilt with the expected curve. The fixture
 * starts the effects, a test pops one text, finds its component in the running scene and steps to
 * each sample time in turn. Both texts must end inactive, back in their pools. The last test needs
 * no animation and checks the praise word's colours from the hue alone.
 */
#include "tests/playfield/effects/FxRig.h"

#include "src/playfield/effects/FloaterFxComponent.h"
#include "src/playfield/effects/WordingFxComponent.h"

#include "platform/core/Transform.h"
#include "platform/render/WorldText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Game::Fx::Testing
{
namespace
{

using Platform::Vector3;

// Takes the first match as the text just popped, which holds only while the search leaves out the
// idle instances waiting in the pools. Gives null when nothing is shown, so callers assert before
// use.
template <class T>
T* FirstShown(Platform::Runtime& runtime)
{
    std::vector<T*> found;
    runtime.FindObjectsOfType(found);
    return found.empty() ? nullptr : found.front();
}

// Turns the unit x axis by the rotation and reads its direction, which gives -180 to 180 degrees:
// a small tilt clockwise reads as -10, not 350.
float ZAngle(const Platform::Transform& transform)
{
    const Vector3 right = transform.GetLocalRotation() * Vector3::Right();
    return std::atan2(right.y, right.x) * Platform::Mathf::Rad2Deg;
}

class FxTextsTest : public ::testing::Test
{
protected:
    FxTextsTest() { rig.Start(); }

    /// Steps to `seconds` after the text was popped.
    void RunTo(double seconds)
    {
        // Only the difference is run, so times must rise from call to call: 0.5 and then 0.9 runs
        // 30 frames and then 24. The clock starts at zero with the fixture, so the text has to be
        // popped before the first call.
        rig.RunSeconds(seconds - now);
        now = seconds;
    }

    FxRig rig;
    double now = 0.0;
};

struct FloaterSample
{
    double At;
    float Rise;   // world units above where it was popped
    float Scale;
    float Flush;  // share of the red in its colour
};

TEST_F(FxTextsTest, AFloatingTextPopsInRisesThreeUnitsThenShrinksAwayFlushingRed)
{
    // The rise is 3 units a second for one second: 1.5 at 0.5 s, 2.7 at 0.9 s, then it stays at 3.
    // The shrinking starts after that and is half done at 1.05 s.
    const FloaterSample samples[] = {
        {0.5, 1.5f, 1.0f, 0.5f},
        {0.9, 2.7f, 1.0f, 0.7f},
        {1.05, 3.0f, 0.5f, 0.15f},
        {1.15, 3.0f, 0.0f, 0.45f},
    };
    rig.manager->CreateFloaterFx({1.0f, 0.5f, 0.0f}, "$8");
    FloaterFxComponent* floater = FirstShown<FloaterFxComponent>(rig.runtime());
    ASSERT_NE(floater, nullptr);
    EXPECT_EQ(floater->GetTransform().GetLocalScale().x, 0.0f) << "it starts unseen";
    for (const FloaterSample& sample : samples)
    {
        SCOPED_TRACE(sample.At);
        RunTo(sample.At);
        const Platform::Transform& transform = floater->GetTransform();
        EXPECT_NEAR(transform.GetPosition().y - 0.5f, sample.Rise, 0.06f);
        EXPECT_NEAR(transform.GetLocalScale().x, sample.Scale, 0.06f);
        const Platform::Color colour = floater->Text->GetColor();
        // Measured on green, which falls from 1 in white to the flush colour's green: 0 means
        // white, 1 the full flush.
        const float flush = (1.0f - colour.g) / (1.0f - FloaterFxComponent::FlushColor.g);
        EXPECT_NEAR(flush, sample.Flush, 0.06f);
        // The swing is ten degrees times the cosine of three times the age: about 0.7 at 0.5 s and
        // -9 at 0.9 s.
        EXPECT_NEAR(ZAngle(transform), std::cos(static_cast<float>(sample.At) * 3.0f) * 10.0f, 0.6f);
    }
    RunTo(1.3);
    EXPECT_FALSE(floater->GetSceneObject().IsActiveSelf()) << "back in its pool";
    EXPECT_FALSE(floater->IsAnimating());
}

struct WordSample
{
    double At;
    float MinScale;
    float MaxScale;
};

TEST_F(FxTextsTest, APraiseWordSpinsInGrowsHoldsTiltedAndShrinksAway)
{
    const WordSample samples[] = {
        {0.2, 0.5f, 1.2f},   // growing while it spins
        {0.6, 1.0f, 1.15f},  // held, a little bigger
        {0.9, 1.05f, 1.15f},
        {1.14, 0.0f, 0.02f},  // gone
    };
    rig.manager->CreateWordingFx({0.0f, 5.0f, 0.0f});
    WordingFxComponent* word = FirstShown<WordingFxComponent>(rig.runtime());
    ASSERT_NE(word, nullptr);
    const std::string shown = word->Text->GetText();
    EXPECT_NE(std::find(word->Keys.begin(), word->Keys.end(), shown), word->Keys.end());
    for (const Platform::WorldText* copy : word->Outline)
        EXPECT_EQ(copy->GetText(), shown);
    EXPECT_EQ(word->Text->GetColor(), word->StartColor());
    for (const WordSample& sample : samples)
    {
        SCOPED_TRACE(sample.At);
        RunTo(sample.At);
        const float scale = word->GetTransform().GetLocalScale().x;
        EXPECT_GE(scale, sample.MinScale);
        EXPECT_LE(scale, sample.MaxScale);
        // Only the samples at 0.6 and 0.9 s fall in the held phase; at 0.2 s the word is still
        // spinning and may stand at a wide angle.
        if (sample.At > 0.45 && sample.At < 0.95)
        {
            EXPECT_LE(std::fabs(ZAngle(word->GetTransform())), WordingFxComponent::MaxTiltDegrees + 5.0f);
        }
    }
    RunTo(1.4);
    EXPECT_FALSE(word->GetSceneObject().IsActiveSelf()) << "back in its pool";
}

TEST_F(FxTextsTest, APraiseWordsHueGivesADarkerStartAndALighterEnd)
{
    // Hues outside 0 to 1 wrap round: -0.25 counts as 0.75 and 1.5 as 0.5.
    const double hues[] = {0.0, 0.3, 0.999, -0.25, 1.5};
    for (double hue : hues)
    {
        SCOPED_TRACE(hue);
        Platform::Color start;
        Platform::Color end;
        WordingFxComponent::ColorsOfHue(hue, start, end);
        const double wrapped = hue - std::floor(hue);
        const Platform::Color expectedStart = Platform::Color::FromHsl(static_cast<float>(wrapped), 0.5f, 0.5f);
        EXPECT_NEAR(start.r, expectedStart.r, 1e-4f);
        EXPECT_NEAR(start.g, expectedStart.g, 1e-4f);
        EXPECT_NEAR(start.b, expectedStart.b, 1e-4f);
        EXPECT_GT(end.r + end.g + end.b, start.r + start.g + start.b);
        EXPECT_EQ(start.a, 1.0f);
    }
}

}  // namespace
}  // namespace Game::Fx::Testing
