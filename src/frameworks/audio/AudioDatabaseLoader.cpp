/*
 * Builds a ready audio database from JSON text. The text is parsed into plain entry structs, each
 * entry is rendered into a clip that the database adopts, and the records are then validated and
 * indexed. The JsonField specialisation stands ahead of the JsonRecord.h include because a
 * specialisation must be declared before any use that would instantiate the general template.
 */
#include "src/frameworks/audio/AudioDatabaseLoader.h"

#include "platform/audio/SoundRecipe.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/JsonField.h"

namespace Platform
{

// Waveforms are written by name in the asset ("square"), not as numbers.
template <>
struct JsonField<Waveform>
{
    static JsonValue Write(Waveform wave) { return std::string(WaveformName(wave)); }
    // On failure the waveform is left untouched and the reason goes into the error text.
    static bool Read(const JsonValue& json, Waveform& wave, std::string& error)
    {
        if (json.is_string())
            if (std::optional<Waveform> parsed = ParseWaveform(json.get<std::string>()))
            {
                wave = *parsed;
                return true;
            }
        error = "expected one of \"sine\", \"square\", \"triangle\", \"saw\", \"noise\"";
        return false;
    }
};

}  // namespace Platform

#include "platform/storage/JsonRecord.h"

namespace Kestrane::AudioFramework
{
namespace
{

struct AudioDataEntry
{
    std::string Clip;
    float Volume = 1.0f;
    float TimeBetween = 0.0f;
    std::int32_t MaxCount = 10;
    Platform::SoundRecipe Recipe;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Clip", self.Clip);
        visit("Volume", self.Volume);
        visit("TimeBetween", self.TimeBetween);
        visit("MaxCount", self.MaxCount);
        visit("Recipe", self.Recipe);
    }
};

struct AudioDatabaseEntry
{
    std::int32_t InitialAudioPoolSize = 20;
    std::vector<AudioDataEntry> audioList;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("InitialAudioPoolSize", self.InitialAudioPoolSize);
        visit("audioList", self.audioList);
    }
};

AudioData MakeRecord(AudioDatabase& database, const AudioDataEntry& entry)
{
    AudioData record{.Clip = nullptr, .Volume = entry.Volume, .TimeBetween = entry.TimeBetween, .MaxCount = entry.MaxCount};
    // An entry without a name is kept as a silent record: nothing is rendered or logged, and its
    // other values still carry over.
    if (entry.Clip.empty())
        return record;
    std::string error;
    std::unique_ptr<Platform::AudioClip> clip = Platform::SoundSynth::Render(entry.Clip, entry.Recipe, error);
    if (clip == nullptr)
        Platform::Log::Error("AudioDatabase: the clip '" + entry.Clip + "' could not be made: " + error);
    else
        record.Clip = database.AdoptClip(std::move(clip));
    return record;
}

}  // namespace

std::unique_ptr<AudioDatabase> AudioDatabaseLoader::FromText(std::string_view text)
{
    auto database = std::make_unique<AudioDatabase>();
    Platform::JsonResult<AudioDatabaseEntry> parsed = Platform::JsonRecord::FromText<AudioDatabaseEntry>(text);
    if (!parsed.HasValue())
    {
        Platform::Log::Error("AudioDatabase: the asset could not be read: " +
                             (parsed.IsAbsent() ? std::string("it is empty") : parsed.Error));
        // No lookup is built on this path; the database has no records, so each name search simply
        // misses.
        return database;
    }
    database->InitialAudioPoolSize = parsed.Value.InitialAudioPoolSize;
    database->audioList.reserve(parsed.Value.audioList.size());
    // Failed entries are added too, so a record's index matches its place in the asset.
    for (const AudioDataEntry& entry : parsed.Value.audioList)
        database->audioList.push_back(MakeRecord(*database, entry));
    // This must run before CacheLookUp, which throws on a repeated name. Records without a clip
    // are skipped: if the first of two "a" entries fails to render, the second keeps its clip; if
    // both render, the second is emptied.
    for (const std::string& name : database->Validate())
        Platform::Log::Warning("AudioDatabase: a second record of the clip '" + name + "' was emptied");
    database->CacheLookUp();
    return database;
}

std::unique_ptr<AudioDatabase> AudioDatabaseLoader::Load(const Platform::Resources& resources, const std::string& path)
{
    std::optional<std::string> text = resources.LoadText(path);
    if (!text.has_value())
    {
        Platform::Log::Error("AudioDatabase: no asset at '" + path + "'");
        return std::make_unique<AudioDatabase>();
    }
    return FromText(*text);
}

}  // namespace Kestrane::AudioFramework
