/*
 * Checks the swell that arrivals give to an icon's scale. The tests step the pulse by hand at 60
 * steps a second, so no real clock is involved, and read the result straight from the icon's
 * transform. A kick starts or feeds the swell, a step advances it, and at the end the icon must
 * have exactly the scale it started with.
 */
#include "src/screens/bursts/CounterPulse.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Game::Fx::Testing
{
namespace
{

constexpr float Frame = 1.0f / 60.0f;

class CounterPulseTest : public ::testing::Test
{
protected:
    Platform::Runtime runtime;
    Platform::SceneObject& icon = runtime.Scenes().GetPersistentScene().CreateObject("Icon");
    CounterPulse pulse;
    const Platform::Vector3 rest{0.8f, 0.8f, 1.0f};

    void SetUp() override { icon.GetTransform().SetLocalScale(rest); }

    /// The largest swell seen while stepping `seconds`, kicking every `kickEvery` frames (0: never).
    float Run(float seconds, int kickEvery = 0)
    {
        float largest = 0.0f;
        // A span of exactly one Frame runs a single step: frame 0 passes the test, frame 1 does
        // not.
        for (int frame = 0; frame * Frame < seconds; ++frame)
        {
            if (kickEvery > 0 && frame % kickEvery == 0)
                pulse.Kick(icon);
            pulse.Step(Frame);
            // Measured against the rest scale: 0.88 on a rest of 0.8 reads as 0.1.
            largest = std::max(largest, icon.GetTransform().GetLocalScale().x / rest.x - 1.0f);
        }
        return largest;
    }
};

TEST_F(CounterPulseTest, ArrivalsSwellTheIconWithinBoundsAndItSettlesBackExactly)
{
    const struct Case
    {
        const char* Name;
        float StreamSeconds;
        int KickEvery;  // frames
        float AtLeast;
    } cases[] = {
        {"one arrival", Frame, 1, 0.1f},
        {"a trickle", 0.5f, 6, 0.12f},
        {"a coin every frame", 1.0f, 1, 0.25f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const float largest = Run(c.StreamSeconds, c.KickEvery);
        // The swell may still be growing when the kicks stop, so another 0.3 seconds without kicks
        // are searched for the peak.
        EXPECT_GE(std::max(largest, Run(0.3f)), c.AtLeast);
        EXPECT_LE(largest, CounterPulse::MaxSwell + 1e-4f);
        Run(1.0f);
        EXPECT_FALSE(pulse.IsActive());
        EXPECT_EQ(icon.GetTransform().GetLocalScale(), rest);
    }
}

TEST_F(CounterPulseTest, AnotherIconGetsItsOwnRestAndTheFirstIsPutBack)
{
    Platform::SceneObject& other = runtime.Scenes().GetPersistentScene().CreateObject("Other");
    pulse.Kick(icon);
    pulse.Step(Frame * 3);
    // Kicking another icon has to restore the first one at once, with no step in between.
    pulse.Kick(other);
    EXPECT_EQ(icon.GetTransform().GetLocalScale(), rest);
    pulse.Step(Frame * 3);
    EXPECT_GT(other.GetTransform().GetLocalScale().x, 1.0f);
    pulse.Stop();
    EXPECT_EQ(other.GetTransform().GetLocalScale(), Platform::Vector3::One());
}

TEST_F(CounterPulseTest, AnIconDestroyedMidSwellEndsThePulse)
{
    pulse.Kick(icon);
    pulse.Step(Frame);
    // The fixture's icon reference is dead from here on, so its scale is not read again.
    runtime.DestroyImmediate(icon);
    pulse.Step(Frame);
    EXPECT_FALSE(pulse.IsActive());
    pulse.Stop();
}

}  // namespace
}  // namespace Game::Fx::Testing
