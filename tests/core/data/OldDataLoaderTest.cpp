/*
 * Feeds old save entries from an in-memory store to the loader and checks what comes of good and
 * damaged ones. An entry is an envelope: a JSON record whose data field holds the encoded payload
 * and whose check field is computed over that encoded text. LoadAll turns a failed entry into a
 * warning and an empty optional, while LoadData throws for the one key it is asked for. The
 * helpers build envelopes that break at one chosen stage, so the wording of the warning tells
 * which stage rejected them.
 */
#include "src/core/data/OldDataLoader.h"

#include "tests/core/data/PlayerDataRig.h"

#include "platform/core/Log.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Data
{
namespace
{

using Testing::Envelope;

const char* const OfflinePayload = R"({"lastPayoutTime":{"y":2021,"m":3,"d":14,"hh":9,"mm":5,"ss":30}})";

// Takes data as it will be stored, so callers encode it first. Nothing here makes check fit data,
// which lets a test pair any two.
std::string WithCheck(std::string data, std::string check)
{
    SavedData envelope;
    envelope.data = std::move(data);
    envelope.check = std::move(check);
    return Platform::JsonRecord::ToText(envelope);
}

std::string WrongCheck()
{
    const std::string data = SavedData::Encode(OfflinePayload);
    std::string check = SavedData::CreateCheck(data);
    // The new character surely differs and the length stays the same: 'a' becomes 'b', any other
    // first character becomes 'a'.
    check[0] = check[0] == 'a' ? 'b' : 'a';
    return WithCheck(data, check);
}

struct EnvelopeCase
{
    const char* Name;
    std::string Entry;  // empty: no entry at all
    const char* Warning;  // empty: loads
};

TEST(OldDataLoader, EachEnvelopeIsCheckedAndAFailureOnlySkipsItsEntry)
{
    // Its check is computed over the bad text itself, so the check passes and decoding has to
    // fail: the warning is "not readable", not "not valid".
    const std::string notBase64 = "not base64!";
    const EnvelopeCase cases[] = {
        {"valid", Envelope(OfflinePayload), ""},
        {"missing", "", "Old data key not found: Offline"},
        {"wrong check", WrongCheck(), "Old data not valid: Offline"},
        {"no check", WithCheck(SavedData::Encode(OfflinePayload), ""), "Old data not valid: Offline"},
        {"bad base64", WithCheck(notBase64, SavedData::CreateCheck(notBase64)), "Old data not readable: Offline"},
        {"envelope not JSON", "{\"data\":", "Old data not readable: Offline"},
        {"envelope of wrong types", R"({"data":5,"check":"x"})", "Old data not readable: Offline"},
        {"payload not JSON", Envelope("{lastPayoutTime"), "Old data not readable: Offline"},
        {"payload of wrong types", Envelope(R"({"lastPayoutTime":"yesterday"})"), "Old data not readable: Offline"},
        {"payload with a date out of the calendar", Envelope(R"({"lastPayoutTime":{"y":2021,"m":2,"d":30}})"),
         "Old data not readable: Offline"},
    };
    for (const EnvelopeCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Platform::MemoryKeyValueStore store;
        if (!c.Entry.empty())
            store.Seed("Offline", c.Entry);
        // A good entry under a second key shows that loading goes on past the bad one.
        store.Seed("Missiles", Envelope(R"({"winStreakCount":2})"));
        Platform::LogCapture log;

        const OldData old = OldDataLoader(store).LoadAll();

        ASSERT_TRUE(old.Missiles.has_value());
        EXPECT_EQ(old.Missiles->winStreakCount, 2);
        EXPECT_EQ(old.Offline.has_value(), std::string(c.Warning).empty());
        // The six entries never stored warn too; every warning is a warning, none an error.
        EXPECT_EQ(log.Lines().size(), std::string(c.Warning).empty() ? 6u : 7u);
        for (const Platform::LogLine& line : log.Lines())
            EXPECT_EQ(line.Level, Platform::LogLevel::Warning) << line.Text;
        if (std::string(c.Warning).empty())
            continue;
        bool found = false;
        // Matches at position 0 only, a prefix test, so a warning may go on with details after the
        // key.
        for (const Platform::LogLine& line : log.Lines())
            found = found || line.Text.rfind(c.Warning, 0) == 0;
        EXPECT_TRUE(found) << c.Warning;
    }
}

TEST(OldDataLoader, LoadDataFailsWithTheKeyInItsMessage)
{
    Platform::MemoryKeyValueStore store;
    store.Seed("Gifts", WrongCheck());
    const OldDataLoader loader(store);
    try
    {
        loader.LoadData<GiftManager_Old>("Stats");
        // FAIL leaves the test by returning, not by throwing, so the catch below does not swallow
        // it.
        FAIL() << "a missing entry must fail";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "Old data key not found: Stats");
    }
    // This entry exists but its check is wrong; it fails with the same exception type as a missing
    // one.
    EXPECT_THROW(loader.LoadData<GiftManager_Old>("Gifts"), std::runtime_error);
}

TEST(OldDataLoader, PayloadReadsDatesOfNumbersOrNumericTextAndIgnoresUnknownKeys)
{
    Platform::MemoryKeyValueStore store;
    store.Seed("Gifts", Envelope(R"({"gifts":{"Daily":{"state":0},"FreeChest":{"state":1,"nrOfGiftsClaimed":"4",)"
                                 R"("nextGiftTime":{"y":"2022","m":"12","d":"31","hh":"23","mm":"59","ss":"58"},"extra":true}},"v":2})"));
    store.Seed("Upgrades", Envelope(R"({"upgrades":{"Freeze_Time":3,"Ghost_Time":1}})"));
    // The time of day is left out, and the date must then equal FromParts(2020, 1, 2).
    store.Seed("Stats", Envelope(R"({"gamesPlayed":5,"lastPlayedDate":{"y":2020,"m":1,"d":2}})"));

    const OldData old = OldDataLoader(store).LoadAll();

    ASSERT_TRUE(old.Gifts.has_value());
    const GiftData* chest = old.Gifts->gifts.Find("FreeChest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->state, GiftStates::Waiting);
    EXPECT_EQ(chest->nrOfGiftsClaimed, 4);
    ASSERT_TRUE(chest->nextGiftTime.has_value());
    EXPECT_EQ(chest->nextGiftTime->Value, Platform::DateTime::FromParts(2022, 12, 31, 23, 59, 58));
    ASSERT_TRUE(old.Upgrades.has_value());
    EXPECT_EQ(*old.Upgrades->upgrades.Find("Freeze_Time"), 3);
    ASSERT_TRUE(old.Stats.has_value());
    EXPECT_EQ(old.Stats->currentLevel, 1);  // not stored: the old default
    EXPECT_EQ(old.Stats->consecutiveDays, 1);
    EXPECT_EQ(old.Stats->lastPlayedDate->Value, Platform::DateTime::FromParts(2020, 1, 2));
    EXPECT_FALSE(old.Stats->firstPlayedDate.has_value());
}

}  // namespace
}  // namespace Game::Data
