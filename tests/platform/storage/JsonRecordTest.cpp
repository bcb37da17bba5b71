/*
 * Checks how plain structs become JSON text and back. A record describes itself through a static
 * Fields function that hands its members to a visitor, and the same function serves writing and
 * reading. Reading starts from a default-constructed record and overwrites what the text contains;
 * a member that does not fit turns the whole result into an error that names its path. A type
 * without Fields can take part through a JsonField specialization, which has to be declared before
 * the tests that use it. The sample types cover short keys, nesting, optionals, lists and
 * enumerations.
 */
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform
{
namespace
{
// The fixed underlying type makes every 32-bit number a valid value of the enumeration, so numbers
// without an enumerator can be stored and compared too.
enum class SampleMode : std::int32_t
{
    Random = 0,
    Straight = 1,
    Wide = 768,
};

struct SampleSpread
{
    float Angle = 0.0f;
    SampleMode Mode = SampleMode::Random;
    bool operator==(const SampleSpread&) const = default;

    // Self is deduced as const when a record is written and as non-const when it is read, so one
    // list of fields serves both directions. The third argument, where given, replaces the name as
    // the key in the text.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Angle", self.Angle, "A");
        visit("Mode", self.Mode, "M");
    }
};

struct SampleMove
{
    std::int32_t RicochetsCount = 0;
    std::string ConfigText;
    bool operator==(const SampleMove&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("RicochetsCount", self.RicochetsCount, "R");
        visit("ConfigText", self.ConfigText, "C");
    }
};

// A remote record: stored under short keys, with a nested record its constructor fills in.
struct SampleBullet
{
    std::int32_t Id = 0;
    std::string ViewId = "bullet_view_default";
    float BaseDamage = 1.0f;
    // Differs from the defaults of SampleMove itself, which lets the tests see whether a partly
    // given nested record keeps what this record assigned or starts from its own type.
    SampleMove MoveMode{.RicochetsCount = 0, .ConfigText = "{'S':30.0}"};
    // Empty by default and written as null, unlike MoveMode, which is always present.
    std::optional<SampleSpread> Spread;
    std::vector<std::int32_t> UpgradeCosts{100, 300, 600, 1125};
    bool operator==(const SampleBullet&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Id", self.Id, "I");
        visit("ViewId", self.ViewId, "V");
        visit("BaseDamage", self.BaseDamage, "D");
        visit("MoveMode", self.MoveMode, "M");
        visit("Spread", self.Spread, "P");
        visit("UpgradeCosts", self.UpgradeCosts, "UC");
    }
};

// A saved record: stored by field name.
struct SampleSave
{
    std::string LastPlayedVersion;
    bool IsMigrated = false;
    std::int64_t Coins = 0;
    double LastPayoutTime = 0.0;
    float TimeWithoutInters = 0.0f;
    // A non-empty default shows whether reading an array replaces the list or appends to it.
    std::vector<std::int32_t> UnlockedIds{0};
    SampleMode Mode = SampleMode::Wide;
    std::vector<SampleBullet> Bullets;
    bool operator==(const SampleSave&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("LastPlayedVersion", self.LastPlayedVersion);
        visit("IsMigrated", self.IsMigrated);
        visit("Coins", self.Coins);
        visit("LastPayoutTime", self.LastPayoutTime);
        visit("TimeWithoutInters", self.TimeWithoutInters);
        visit("UnlockedIds", self.UnlockedIds);
        visit("Mode", self.Mode);
        visit("Bullets", self.Bullets);
    }
};

// A type with a saved form of its own, the way a dictionary keeps itself as two parallel lists.
struct SampleFlags
{
    std::map<SampleMode, bool> Values;
    bool operator==(const SampleFlags&) const = default;
};

struct SampleSettings
{
    SampleFlags Flags;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Flags", self.Flags);
    }
};
}  // namespace

// The unnamed namespace is closed above because a specialization must be declared in the namespace
// of its template.
template <>
struct JsonField<SampleFlags>
{
    static JsonValue Write(const SampleFlags& flags)
    {
        JsonValue keys = JsonValue::array();
        JsonValue values = JsonValue::array();
        // The map iterates in ascending key order, so the text is the same whatever order the
        // flags were set in. Both lists grow together, which keeps a key and its value at the same
        // index.
        for (const auto& [key, value] : flags.Values)
        {
            keys.push_back(JsonField<SampleMode>::Write(key));
            values.push_back(value);
        }
        return JsonValue{{"keys", keys}, {"values", values}};
    }
    static bool Read(const JsonValue& json, SampleFlags& flags, std::string&)
    {
        // A missing key or an element of the wrong type makes these calls throw. Nothing catches
        // that here; the reader that calls this function turns it into an error result, so the
        // error parameter stays unused.
        const auto keys = json.at("keys").get<std::vector<std::int32_t>>();
        const auto values = json.at("values").get<std::vector<bool>>();
        // Checked before the flags are cleared and before values is indexed with positions taken
        // from keys: a shorter value list would otherwise be read past its end.
        if (keys.size() != values.size())
            throw std::runtime_error("keys and values differ in length");
        flags.Values.clear();
        // If a key occurs twice, the later entry wins.
        for (std::size_t i = 0; i < keys.size(); ++i)
            flags.Values[static_cast<SampleMode>(keys[i])] = values[i];
        return true;
    }
};

namespace
{
TEST(JsonRecord, WritesFieldsInDeclarationOrderUnderTheirKeys)
{
    // Fields at their default are written too, so a record's text always has the same keys.
    // Floating-point members keep a decimal point even at zero, while the enumeration is a bare
    // integer.
    EXPECT_EQ(JsonRecord::ToText(SampleSave{}),
              R"({"LastPlayedVersion":"","IsMigrated":false,"Coins":0,"LastPayoutTime":0.0,)"
              R"("TimeWithoutInters":0.0,"UnlockedIds":[0],"Mode":768,"Bullets":[]})");
    EXPECT_EQ(JsonRecord::ToText(SampleBullet{}),
              R"({"I":0,"V":"bullet_view_default","D":1.0,"M":{"R":0,"C":"{'S':30.0}"},"P":null,"UC":[100,300,600,1125]})");
}

TEST(JsonRecord, ReadingStartsFromTheConstructorValues)
{
    // Each expected value below is this default record with just the named members changed, so a
    // comparison also catches members that changed without being asked to.
    const SampleBullet defaults;
    struct Case
    {
        const char* Name;
        const char* Text;
        SampleBullet Expected;
    };
    const Case cases[] = {
        {"empty object keeps every default", "{}", defaults},
        {"unknown keys are ignored", R"({"Nope":1,"Id":9,"I":4})", SampleBullet{.Id = 4}},
        {"only the short key is read", R"({"BaseDamage":9,"D":5})", SampleBullet{.BaseDamage = 5.0f}},
        {"the field name alone is not read", R"({"BaseDamage":9})", defaults},
        {"arrays are replaced whole", R"({"UC":[7]})", SampleBullet{.UpgradeCosts = {7}}},
        {"a nested record keeps what the constructor gave it", R"({"M":{"R":3}})",
         SampleBullet{.MoveMode = {.RicochetsCount = 3, .ConfigText = "{'S':30.0}"}}},
        {"an optional record absent by default starts from its type", R"({"P":{"A":45}})",
         SampleBullet{.Spread = SampleSpread{.Angle = 45.0f}}},
        {"enumerations are integers", R"({"P":{"M":1}})", SampleBullet{.Spread = SampleSpread{.Mode = SampleMode::Straight}}},
        {"null clears an optional record", R"({"P":null})", defaults},
        {"numeric text reads as a number", R"({"I":"12","D":"2.5"})", SampleBullet{.Id = 12, .BaseDamage = 2.5f}},
    };
    // For {"M":{"R":3}} the reader enters the existing MoveMode and changes RicochetsCount alone.
    // For {"P":{"A":45}} there is no Spread yet, so one is created with the defaults of
    // SampleSpread and then gets its angle.
    for (const Case& c : cases)
    {
        const JsonResult<SampleBullet> read = JsonRecord::FromText<SampleBullet>(c.Text);
        ASSERT_TRUE(read.HasValue()) << c.Name << ": " << read.Error;
        EXPECT_EQ(read.Value, c.Expected) << c.Name;
    }
}

TEST(JsonRecord, ListsOfRecordsStartEachElementFromItsType)
{
    const JsonResult<SampleSave> read = JsonRecord::FromText<SampleSave>(R"({"UnlockedIds":[3],"Bullets":[{"I":2}]})");
    ASSERT_TRUE(read.HasValue()) << read.Error;
    // The single 3 shows that the default entry 0 was replaced and not kept in front of it.
    EXPECT_EQ(read.Value.UnlockedIds, std::vector<std::int32_t>{3});
    ASSERT_EQ(read.Value.Bullets.size(), 1u);
    // New elements have no earlier value to start from, so members missing in the text come from
    // the constructor of SampleBullet.
    EXPECT_EQ(read.Value.Bullets[0], SampleBullet{.Id = 2});
}

TEST(JsonRecord, RoundTripsEveryFieldExactly)
{
    // The values are chosen to show losses: the quotes need escaping, a 32-bit integer cannot hold
    // Coins, and a float could not hold the fraction of LastPayoutTime. The comparison is exact,
    // with no tolerance for floating-point members.
    SampleSave save{
        .LastPlayedVersion = "1.4.0 \"beta\"",
        .IsMigrated = true,
        .Coins = 1152921504606846976,
        .LastPayoutTime = 1700000000.125,
        .TimeWithoutInters = 0.1f,
        .UnlockedIds = {0, 3, 5},
        .Mode = static_cast<SampleMode>(42),  // numbers without a name survive too
        .Bullets = {SampleBullet{.Id = 7, .Spread = SampleSpread{.Angle = 60.0f, .Mode = SampleMode::Straight}}},
    };
    const JsonResult<SampleSave> read = JsonRecord::FromText<SampleSave>(JsonRecord::ToText(save));
    ASSERT_TRUE(read.HasValue()) << read.Error;
    EXPECT_EQ(read.Value, save);
}

TEST(JsonRecord, AFieldThatDoesNotReadFailsTheWholeRecordWithItsPath)
{
    struct Case
    {
        const char* Text;
        const char* Error;
    };
    // Paths use the keys of the text, so the damage of the second bullet is Bullets[1].D and not
    // BaseDamage. 4294967296 is 2^32, which would wrap to 0 and pass for Random if it were
    // narrowed without a range check. A failure at the root has no path in front.
    const Case cases[] = {
        {R"({"Coins":"lots"})", "Coins: expected a whole number in range"},
        {R"({"Coins":1.5})", "Coins: expected a whole number in range"},
        {R"({"IsMigrated":1})", "IsMigrated: expected true or false"},
        {R"({"LastPlayedVersion":3})", "LastPlayedVersion: expected a text"},
        {R"({"UnlockedIds":{"a":1}})", "UnlockedIds: expected an array"},
        {R"({"UnlockedIds":[1,"x"]})", "UnlockedIds[1]: expected a whole number in range"},
        {R"({"Bullets":[{"I":1},{"D":"big"}]})", "Bullets[1].D: expected a number"},
        {R"({"Bullets":[{"M":5}]})", "Bullets[0].M: expected an object"},
        {R"({"Mode":4294967296})", "Mode: expected a whole number in range"},
        {"[1,2]", "expected an object"},
    };
    for (const Case& c : cases)
    {
        const JsonResult<SampleSave> read = JsonRecord::FromText<SampleSave>(c.Text);
        ASSERT_TRUE(read.IsError()) << c.Text;
        EXPECT_EQ(read.Error, c.Error) << c.Text;
    }

    // IsMigrated is visited before Coins and reads well, so it would already be true here if
    // members were stored one by one. The target must change only once the whole record has been
    // read.
    SampleSave kept{.Coins = 5};
    std::string error;
    EXPECT_FALSE(JsonRecord::Read(JsonValue::parse(R"({"IsMigrated":true,"Coins":"lots"})"), kept, error));
    EXPECT_EQ(kept, SampleSave{.Coins = 5});  // not half read
}

TEST(JsonRecord, BlankOrNullTextIsAbsentAndBadTextAnError)
{
    // Absent is kept apart from an error, so a caller can tell that nothing was stored from a text
    // that is damaged.
    EXPECT_TRUE(JsonRecord::FromText<SampleSave>("").IsAbsent());
    EXPECT_TRUE(JsonRecord::FromText<SampleSave>("  ").IsAbsent());
    EXPECT_TRUE(JsonRecord::FromText<SampleSave>("null").IsAbsent());
    EXPECT_TRUE(JsonRecord::FromText<SampleSave>("{\"Coins\":").IsError());
}

TEST(JsonRecord, NestedRuleTextsReadThroughTheLenientReader)
{
    // Single quotes have to be allowed explicitly through the options; the other rules stay the
    // same, so the unknown key is still ignored.
    const JsonResult<SampleSpread> read =
        JsonRecord::FromText<SampleSpread>("{'A':5.0,'Unknown':'x'}", {.AllowSingleQuotes = true});
    ASSERT_TRUE(read.HasValue()) << read.Error;
    EXPECT_EQ(read.Value, SampleSpread{.Angle = 5.0f});
}

TEST(JsonRecord, ListsOfRecordsAreDocumentsToo)
{
    const JsonResult<std::vector<SampleSpread>> read = JsonRecord::FromText<std::vector<SampleSpread>>(R"([{"A":1},{}])");
    ASSERT_TRUE(read.HasValue()) << read.Error;
    // The empty object still counts as an element and yields a default SampleSpread.
    EXPECT_EQ(read.Value, (std::vector<SampleSpread>{{.Angle = 1.0f}, {}}));
}

TEST(JsonRecord, CustomFieldTypesWriteTheirOwnFormAndTheirExceptionsBecomeErrors)
{
    SampleSettings settings;
    settings.Flags.Values = {{SampleMode::Random, true}, {SampleMode::Wide, false}};
    EXPECT_EQ(JsonRecord::ToText(settings), R"({"Flags":{"keys":[0,768],"values":[true,false]}})");

    const JsonResult<SampleSettings> read = JsonRecord::FromText<SampleSettings>(R"({"Flags":{"keys":[1],"values":[true]}})");
    ASSERT_TRUE(read.HasValue()) << read.Error;
    EXPECT_EQ(read.Value.Flags.Values, (std::map<SampleMode, bool>{{SampleMode::Straight, true}}));

    const JsonResult<SampleSettings> uneven = JsonRecord::FromText<SampleSettings>(R"({"Flags":{"keys":[1],"values":[]}})");
    ASSERT_TRUE(uneven.IsError());
    // The message of the exception arrives unchanged, without the path that the built-in checks
    // put in front.
    EXPECT_EQ(uneven.Error, "keys and values differ in length");
    EXPECT_TRUE(JsonRecord::FromText<SampleSettings>(R"({"Flags":{"keys":[1]}})").IsError());
}
}  // namespace
}  // namespace Platform
