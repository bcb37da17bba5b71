/*
 * Checks that ConfigStorage turns a config text into a record once and then hands out the same
 * record for that text. A counting source stands behind the storage, so the parse count tells a
 * cached answer from a fresh one, and comparing addresses shows that a record is shared and stays
 * where it is. Captured log lines show how often a broken text is reported.
 */
#include "src/items/weapons/config/ConfigStorage.h"

#include "src/core/config/weapons/DirectionalBulletModeConfig.h"
#include "src/items/weapons/config/JsonConvertConfigSource.h"

#include "tests/support/AllocationCounter.h"

#include "platform/core/Log.h"
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Items::Weapon::Config
{
namespace
{

using Bullet::DirectionalBulletModeConfig;

// The game's reader, counting how often it is asked.
class CountingSource final : public IConfigSource
{
public:
    int ParseCount = 0;

protected:
    // Parses with the size and depth limits of JsonConvertConfigSource, so the texts here are read
    // under the same bounds.
    Platform::JsonResult<Platform::JsonValue> Parse(std::string_view text) override
    {
        ++ParseCount;
        Platform::JsonReadOptions options;
        options.MaxBytes = JsonConvertConfigSource::MaxTextBytes;
        options.MaxDepth = JsonConvertConfigSource::MaxTextDepth;
        return Platform::Json::ParseLenient(text, options);
    }
};

struct ConfigStorageFixture : ::testing::Test
{
    CountingSource source;
    // Built on the source, so it has to be declared after it: members are constructed in order of
    // declaration.
    ConfigStorage<DirectionalBulletModeConfig> storage{source};
    Platform::LogCapture log;
};

TEST_F(ConfigStorageFixture, EachTextIsParsedOnceAndSharedAfterwards)
{
    const DirectionalBulletModeConfig& first = storage.Get("{'S':25.0}");
    EXPECT_EQ(first.Speed, 25.0f);
    // A separate string with the same characters has to find the record, so the key is the content
    // and not the address of the text.
    const DirectionalBulletModeConfig& again = storage.Get(std::string("{'S':25.0}"));
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(source.ParseCount, 1);

    // The cache is keyed by the exact text: the same value written otherwise is another entry.
    const DirectionalBulletModeConfig& spaced = storage.Get("{ 'S': 25.0 }");
    EXPECT_NE(&spaced, &first);
    EXPECT_EQ(spaced.Speed, 25.0f);
    const DirectionalBulletModeConfig& other = storage.Get("{'S':50.0}");
    EXPECT_EQ(other.Speed, 50.0f);
    // Three different texts were asked for up to here, which makes three parses; the repeated one
    // added none.
    EXPECT_EQ(source.ParseCount, 3);
    // Earlier records survive later insertions.
    EXPECT_EQ(&storage.Get("{'S':25.0}"), &first);
    EXPECT_EQ(first.Speed, 25.0f);
    EXPECT_EQ(source.ParseCount, 3);
}

// Bullets read their move text through the storage on every step.
TEST_F(ConfigStorageFixture, ReadingAKnownTextAllocatesNothing)
{
    const std::string text = "{'S':30.0}";
    // The first read parses and stores the record, so it has to happen before the counting starts.
    storage.Get(text);
    float speed = 0.0f;
    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count([&] {
        for (int step = 0; step < 100; ++step)
            speed += storage.Get(text).Speed;
    });
    EXPECT_EQ(allocations, 0u);
    // 100 reads of 30 each, which a float sums exactly.
    EXPECT_EQ(speed, 3000.0f);
}

TEST_F(ConfigStorageFixture, BrokenTextKeepsItsDefaultsAndIsLoggedOnce)
{
    const DirectionalBulletModeConfig& broken = storage.Get("{'S':");
    EXPECT_EQ(broken.Speed, 1.0f);
    // The defaults are cached like any other record, so a broken text is neither parsed nor
    // reported again.
    EXPECT_EQ(&storage.Get("{'S':"), &broken);
    EXPECT_EQ(source.ParseCount, 1);
    EXPECT_EQ(log.Count("[ConfigSource] The DirectionalBulletModeConfig text \"{'S':\" could not be read"), 1u);
    // An empty text also gives the defaults but is no error, so the log stays at one line.
    EXPECT_EQ(storage.Get("").Speed, 1.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ConfigStorageFixture, StoragesOfOneSourceDoNotShareRecords)
{
    ConfigStorage<DirectionalBulletModeConfig> second{source};
    // Each storage parses the text for itself, hence two parses for one text.
    EXPECT_NE(&second.Get("{'S':25.0}"), &storage.Get("{'S':25.0}"));
    EXPECT_EQ(source.ParseCount, 2);
}

}  // namespace
}  // namespace Game::Items::Weapon::Config
