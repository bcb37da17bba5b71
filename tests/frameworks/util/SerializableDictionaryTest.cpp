/*
 * Pins down the JSON form of a dictionary that remembers insertion order and is stored as two
 * parallel lists, keys and values. Tests write dictionaries out, read texts back, and feed in
 * lists that cannot be paired up. The last one changes a dictionary through Add, Remove and
 * indexing, then checks that the order shows both in the JSON and in the public lists filled by
 * OnBeforeWrite.
 */
#include "src/frameworks/util/SerializableDictionary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Utils
{
namespace
{
// The numbers are what gets stored: the enum is written as an integer, so changing a value would
// change the meaning of saved settings.
enum class Setting
{
    Sound = 10,
    Music = 20,
    Vibration = 30,
    Notifications = 40,
    PermissionAsked = 41,
    ExtraCannon = 50,
};

using Settings = SerializableDictionary<Setting, bool>;

Settings DefaultSettings()
{
    Settings settings;
    settings.Add(Setting::Sound, true);
    settings.Add(Setting::Music, true);
    settings.Add(Setting::Vibration, true);
    settings.Add(Setting::Notifications, true);
    settings.Add(Setting::PermissionAsked, false);
    settings.Add(Setting::ExtraCannon, false);
    return settings;
}

// Copies the entries in iteration order, so that one comparison checks contents and order
// together.
template <class TDictionary>
std::vector<typename TDictionary::Entry> Pairs(const TDictionary& dictionary)
{
    return {dictionary.begin(), dictionary.end()};
}
}  // namespace

TEST(SerializableDictionary, WritesTwoParallelListsInInsertionOrder)
{
    EXPECT_EQ(nlohmann::json(DefaultSettings()).dump(),
              R"({"keys":[10,20,30,40,41,50],"values":[true,true,true,true,false,false]})");
    // The plain json type sorts object members by name while ordered_json keeps the order of
    // writing. Equal texts therefore show that keys is also written before values.
    EXPECT_EQ(nlohmann::ordered_json(DefaultSettings()).dump(),
              R"({"keys":[10,20,30,40,41,50],"values":[true,true,true,true,false,false]})");
    // An empty dictionary still writes both lists rather than leaving them out.
    EXPECT_EQ(nlohmann::json(Settings{}).dump(), R"({"keys":[],"values":[]})");
}

TEST(SerializableDictionary, ReadsOnlyTheStoredPairs)
{
    const Settings settings = nlohmann::json::parse(R"({"keys":[10],"values":[false]})").get<Settings>();
    EXPECT_EQ(settings.Count(), 1u);
    ASSERT_NE(settings.Find(Setting::Sound), nullptr);
    EXPECT_FALSE(*settings.Find(Setting::Sound));
    // A setting absent from the text stays absent. Reading does not fill in defaults, so callers
    // must handle the null from Find.
    EXPECT_EQ(settings.Find(Setting::Vibration), nullptr);

    EXPECT_EQ(nlohmann::json::parse("{}").get<Settings>().Count(), 0u);

    using Counts = SerializableDictionary<int, std::int64_t>;
    // Key 3 stands before key 1 to show that reading does not sort, and 9000000000 needs more than
    // 32 bits.
    const Counts counts = nlohmann::json::parse(R"({"keys":[3,1],"values":[9000000000,-2]})").get<Counts>();
    EXPECT_EQ(Pairs(counts), (std::vector<Counts::Entry>{{3, 9000000000}, {1, -2}}));
    EXPECT_EQ(nlohmann::json(counts).get<Counts>().Count(), 2u);
}

TEST(SerializableDictionary, StoredListsThatDisagreeFailWithTheirCounts)
{
    struct Case
    {
        const char* Json;
        const char* Message;
    };
    // A missing list counts as empty, hence 1 key and 0 values. The last case has equal counts, so
    // it gets past that check and fails on the repeated key instead.
    const Case cases[] = {
        {R"({"keys":[1,2,3],"values":[4,5]})",
         "there are 3 keys and 2 values after deserialization. Make sure that both key and value types are serializable."},
        {R"({"keys":[1]})",
         "there are 1 keys and 0 values after deserialization. Make sure that both key and value types are serializable."},
        {R"({"keys":[1,1],"values":[4,5]})", "An item with the same key has already been added. Key: 1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Json);
        try
        {
            (void)nlohmann::json::parse(c.Json).get<SerializableDictionary<int, int>>();
            // Reached only when nothing was thrown; without it a silent success would pass the
            // test.
            ADD_FAILURE() << "no error raised";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
    // A document that is not an object raises the runtime error, whereas a list of the wrong type
    // surfaces as the JSON library's own exception.
    EXPECT_THROW((void)nlohmann::json::parse("[1,2]").get<Settings>(), std::runtime_error);
    EXPECT_THROW((void)nlohmann::json::parse(R"({"keys":"10","values":[]})").get<Settings>(), nlohmann::json::exception);
}

TEST(SerializableDictionary, KeepsOrderAcrossRemovalAndRejectsDuplicateAdds)
{
    SerializableDictionary<int, std::string> names;
    names.Add(1, "one");
    names.Add(2, "two");
    names.Add(3, "three");
    EXPECT_TRUE(names.Remove(2));
    EXPECT_FALSE(names.Remove(2));
    // Indexing a new key appends it at the end, while indexing key 1 below replaces its value and
    // leaves its position alone.
    names[4] = "four";
    names[1] = "uno";
    // Even this read inserts: key 5 joins with an empty string and shows up in the output below.
    EXPECT_EQ(names[5], "");
    // The refused Add leaves the stored "three" untouched.
    EXPECT_THROW(names.Add(3, "again"), std::invalid_argument);
    EXPECT_EQ(nlohmann::json(names).dump(), R"({"keys":[1,3,4,5],"values":["uno","three","four",""]})");

    // Fills the two lists from the current entries, with the removed key 2 gone from both.
    names.OnBeforeWrite();
    EXPECT_EQ(names.keys, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(names.values, (std::vector<std::string>{"uno", "three", "four", ""}));
    names.Clear();
    EXPECT_EQ(names.Count(), 0u);
}

}  // namespace Game::Utils
