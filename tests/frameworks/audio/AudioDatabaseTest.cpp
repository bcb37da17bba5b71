/*
 * Checks how JSON text becomes an AudioDatabase: the loader reads the records, renders each recipe
 * into a clip and builds the look-up by name. Faulty content is logged and still yields a
 * database, while a duplicate that reaches CacheLookUp directly throws. Small JSON texts stand in
 * for the asset, so no content folder is needed.
 */
#include "src/frameworks/audio/AudioDatabase.h"

#include "src/frameworks/audio/AudioDatabaseLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kestrane::AudioFramework
{
namespace
{

// Builds one record as JSON. Its 0.5, 0.25 and 3 differ from the defaults 1, 0 and 10, so a field
// that was not read shows up. The clip name goes in unescaped.
std::string Record(const std::string& clip, const std::string& recipe = R"({"Layers": [{"Duration": 0.1}]})")
{
    return R"({"Clip": ")" + clip + R"(", "Volume": 0.5, "TimeBetween": 0.25, "MaxCount": 3, "Recipe": )" + recipe + "}";
}

TEST(AudioDatabaseLoader, ReadsRecordsInOrderAndRendersTheirClips)
{
    const std::string text = R"({"InitialAudioPoolSize": 7, "_comment": "ignored", "audioList": [)" + Record("Pop") + "," +
                             Record("Hum", R"({"Loop": true, "Length": 0.3, "Layers": [{"Wave": "Saw", "Duration": 1}]})") +
                             "]}";
    std::unique_ptr<AudioDatabase> database = AudioDatabaseLoader::FromText(text);
    EXPECT_EQ(database->InitialAudioPoolSize, 7);
    ASSERT_EQ(database->audioList.size(), 2u);
    const AudioData* pop = database->GetAudioData("Pop");
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->Clip, nullptr);
    EXPECT_EQ(pop->Clip->GetName(), "Pop");
    EXPECT_FLOAT_EQ(pop->Volume, 0.5f);
    EXPECT_FLOAT_EQ(pop->TimeBetween, 0.25f);
    EXPECT_EQ(pop->MaxCount, 3);
    // The recipe's Length decides, not the layer's Duration of 1 s.
    EXPECT_NEAR(database->GetAudioData("Hum")->Clip->GetLength(), 0.3, 1e-3);
    EXPECT_EQ(database->IndexOf("Hum"), 1u);
}

TEST(AudioDatabaseLoader, MissingFieldsKeepTheirDefaults)
{
    std::unique_ptr<AudioDatabase> database =
        AudioDatabaseLoader::FromText(R"({"audioList": [{"Clip": "Pop", "Recipe": {"Layers": [{"Duration": 0.1}]}}]})");
    EXPECT_EQ(database->InitialAudioPoolSize, 20);
    const AudioData* pop = database->GetAudioData("Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_FLOAT_EQ(pop->Volume, 1.0f);
    EXPECT_FLOAT_EQ(pop->TimeBetween, 0.0f);
    EXPECT_EQ(pop->MaxCount, 10);
}

// The damage differs in reach: unreadable text or an unknown waveform spoils the whole asset,
// while a recipe without layers costs only its own clip. In each case the caller gets a database,
// not null.
TEST(AudioDatabaseLoader, BadContentIsLoggedAndLeavesNoClip)
{
    struct Case
    {
        const char* Name;
        std::string Text;
        const char* Logged;
    };
    const Case cases[] = {
        {"not JSON", "{audioList", "AudioDatabase: the asset could not be read: "},
        {"empty", "", "AudioDatabase: the asset could not be read: it is empty"},
        {"unknown waveform", R"({"audioList": [)" + Record("Pop", R"({"Layers": [{"Wave": "pulse"}]})") + "]}",
         "AudioDatabase: the asset could not be read: "},
        {"recipe without sound", R"({"audioList": [)" + Record("Pop", R"({"Layers": []})") + "]}",
         "AudioDatabase: the clip 'Pop' could not be made: "},
    };
    for (const Case& c : cases)
    {
        Platform::LogCapture log;
        std::unique_ptr<AudioDatabase> database = AudioDatabaseLoader::FromText(c.Text);
        ASSERT_NE(database, nullptr) << c.Name;
        EXPECT_EQ(database->IndexOf("Pop"), std::nullopt) << c.Name;
        bool found = false;
        // Only the start is compared, because the cause of the failure follows it.
        for (const Platform::LogLine& line : log.Lines())
            found = found || (line.Level == Platform::LogLevel::Error && line.Text.starts_with(c.Logged));
        EXPECT_TRUE(found) << c.Name;
    }
}

// The first record wins. The later one stays in the list, so the positions of other records do not
// move, but it loses its clip and gets a MaxCount of 0 rather than the default 10.
TEST(AudioDatabase, ALaterRecordOfTheSameClipIsEmptied)
{
    Platform::LogCapture log;
    std::unique_ptr<AudioDatabase> database =
        AudioDatabaseLoader::FromText(R"({"audioList": [)" + Record("Pop") + "," + Record("Pop") + "]}");
    ASSERT_EQ(database->audioList.size(), 2u);
    EXPECT_NE(database->audioList[0].Clip, nullptr);
    EXPECT_EQ(database->audioList[1].Clip, nullptr);
    EXPECT_FLOAT_EQ(database->audioList[1].Volume, 1.0f);
    EXPECT_FLOAT_EQ(database->audioList[1].TimeBetween, 0.0f);
    EXPECT_EQ(database->audioList[1].MaxCount, 0);
    EXPECT_EQ(database->IndexOf("Pop"), 0u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "AudioDatabase: a second record of the clip 'Pop' was emptied"));
}

// The loader empties duplicates before they get this far, so the list is filled by hand. AdoptClip
// hands ownership to the database and returns a plain pointer, which is what the records hold.
TEST(AudioDatabase, CachingALookUpOverTwoRecordsOfOneClipIsAFault)
{
    AudioDatabase database;
    const Platform::AudioClip* first = database.AdoptClip(std::make_unique<Platform::AudioClip>("Pop", 1000, std::vector<float>(10)));
    const Platform::AudioClip* second = database.AdoptClip(std::make_unique<Platform::AudioClip>("Pop", 1000, std::vector<float>(10)));
    database.audioList = {AudioData{.Clip = first}, AudioData{.Clip = second}};
    EXPECT_THROW(database.CacheLookUp(), std::logic_error);
}

// GetAudioData reports an unknown name as an error; IndexOf is the silent way to ask whether a
// clip exists.
TEST(AudioDatabase, AnUnknownNameIsLogged)
{
    AudioDatabase database;
    Platform::LogCapture log;
    EXPECT_EQ(database.GetAudioData("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "AudioClip not found in database: Nope"));
    log.Clear();
    EXPECT_EQ(database.IndexOf("Nope"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Kestrane::AudioFramework
