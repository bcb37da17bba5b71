/*
 * Sends health requests to a cannon model through its setter and through RestoreHealth, and
 * compares both the stored value and the change events with hand-worked results. The recorder sets
 * the starting health before it attaches its listener, so the list holds only what the test itself
 * causes. The debug line is checked separately, through a recording publisher that is registered
 * with a runtime before the model is touched.
 */
#include "src/playfield/cannon/CannonModel.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace Game::Cannon
{
namespace
{

// The defaulted equality compares floats exactly, so the expected numbers are ones a float holds
// exactly, such as 0.5 and 3.5.
struct HealthChange
{
    float Old;
    float New;
    float Full;
    bool operator==(const HealthChange&) const = default;
};

struct RecordedModel
{
    CannonModel Model;
    std::vector<HealthChange> Changes;

    RecordedModel(float full, float health) : Model(CannonType::Main, 0, full)
    {
        Model.SetHealth(health);
        // The lambda keeps this pointer, so a record must stay where it was built; a copy would go
        // on reporting into the first one's list.
        Model.OnHealthChanged.AddListener([this](float old, float now, float fullHealth) { Changes.push_back({old, now, fullHealth}); });
    }
};

struct SetterCase
{
    const char* Name;
    float Full;
    float Health;
    float Request;
    float Stored;
    std::vector<HealthChange> Raised;
};

TEST(CannonModel, HealthSetterClampsAndRaisesForEveryRequestThatDiffers)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The setter compares the raw request with the stored health before it clamps. At health 0 a
    // request of -1 therefore raises {0, 0, 2} although the value does not move. NaN compares
    // unequal to everything, so comparison alone would let it through, and the last row pins that
    // it is dropped.
    const SetterCase cases[] = {
        {"the same value raises nothing", 2, 2, 2, 2, {}},
        {"below 0 stores 0", 2, 2, -1, 0, {{2, 0, 2}}},
        {"below 0 at 0 still raises: the request differs", 2, 0, -1, 0, {{0, 0, 2}}},
        {"above full stores full", 4, 2, 9, 4, {{2, 4, 4}}},
        {"inside the range is kept", 4, 2, 3.5f, 3.5f, {{2, 3.5f, 4}}},
        {"not a number is ignored", 4, 2, nan, 2, {}},
    };
    for (const SetterCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        RecordedModel recorded(c.Full, c.Health);
        recorded.Model.SetHealth(c.Request);
        EXPECT_FLOAT_EQ(recorded.Model.Health(), c.Stored);
        EXPECT_EQ(recorded.Changes, c.Raised);
    }
}

TEST(CannonModel, RestoreHealthGoesThroughTheSetterOnlyWithTheEvent)
{
    RecordedModel withEvent(6, 1);
    // The argument is a share of full health: 1 + 0.5 * 6 = 4. The second call asks for 4 + 6 =
    // 10, which the setter clamps to 6.
    withEvent.Model.RestoreHealth(0.5f, true);
    EXPECT_FLOAT_EQ(withEvent.Model.Health(), 4);
    withEvent.Model.RestoreHealth(1.0f, true);
    EXPECT_FLOAT_EQ(withEvent.Model.Health(), 6);
    EXPECT_EQ(withEvent.Changes, (std::vector<HealthChange>{{1, 4, 6}, {4, 6, 6}}));
    EXPECT_FALSE(withEvent.Model.IsDamaged());

    // Stored as it is: above full, and nobody told.
    RecordedModel silent(6, 1);
    // 1 + 1.0 * 6 = 7, kept above the full 6 because the clamp belongs to the setter, which this
    // path skips.
    silent.Model.RestoreHealth(1.0f, false);
    EXPECT_FLOAT_EQ(silent.Model.Health(), 7);
    EXPECT_TRUE(silent.Changes.empty());
}

TEST(CannonModel, HealthChangesWriteADebugLineUnderHealth)
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    runtime.SetService<Platform::PublisherService>(&publisher);
    CannonModel model(CannonType::Main, 0, 2);
    model.SetHealth(0.5f);
    // Repeats the stored value on purpose: the count of one below shows that an unchanged request
    // writes no line.
    model.SetHealth(0.5f);

    ASSERT_EQ(publisher.CallCount("DebugLog"), 1u);
    const auto line = std::find_if(publisher.Calls().begin(), publisher.Calls().end(),
                                   [](const Platform::PublisherCall& call) { return call.Name == "DebugLog"; });
    ASSERT_NE(line, publisher.Calls().end());
    EXPECT_EQ(line->Arguments, (std::vector<std::string>{"Health", "HP: 2 -> 0.5 (-1.5)"}));
    EXPECT_TRUE(model.IsDamaged());
}

}  // namespace
}  // namespace Game::Cannon
