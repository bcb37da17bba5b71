#pragma once

#include "src/frameworks/audio/AudioDatabase.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform
{
class Resources;
}

namespace Kestrane::AudioFramework
{

/// Reads the audio database asset (JSON: "InitialAudioPoolSize" and "audioList", each record with
/// "Clip" (its name), "Volume", "TimeBetween", "MaxCount" and a "Recipe") and renders every recipe to a
/// clip. The result is validated and its lookup built.
class AudioDatabaseLoader final
{
public:
    AudioDatabaseLoader() = delete;

    /// Never null: unreadable text gives an empty database, a recipe that does not render a record
    /// without clip; both are logged as errors.
    static std::unique_ptr<AudioDatabase> FromText(std::string_view text);
    /// The text asset at `path` of the resource store; a missing asset is logged and gives an empty database.
    static std::unique_ptr<AudioDatabase> Load(const Platform::Resources& resources, const std::string& path);
};

}  // namespace Kestrane::AudioFramework
