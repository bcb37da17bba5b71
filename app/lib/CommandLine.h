#pragma once

#include "platform/core/Log.h"
#include "platform/publisher/SimulatedAdOutcome.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace OrbBurst
{

struct CommandLine
{
    bool Headless = false;
    std::optional<double> Seconds;
    std::optional<long> Frames;
    std::filesystem::path DataDir;
    std::filesystem::path RemoteConfigDir;
    std::filesystem::path ContentDir;
    std::uint64_t Seed = 0;
    std::optional<std::filesystem::path> Screenshot;
    double ScreenshotAt = 0.0;
    Platform::LogLevel LogLevel = Platform::LogLevel::Warning;
    bool DevKeys = false;
    /// Developer aid: a built-in finger plays the game (`--autoplay`).
    bool Autoplay = false;
    /// Ends the run once this many levels were won or lost, printing one line for each (`--levels N`).
    std::optional<int> Levels;
    /// What the publisher stand-in's adverts do (`--ads complete|fail|unavailable`).
    Platform::SimulatedAdOutcome Ads = Platform::SimulatedAdOutcome::Complete;
};

enum class ParseOutcome
{
    Run,
    ExitSuccess,  // --help or --version was answered
    ExitFailure,  // the arguments were wrong; the reason is printed
};

/// Parses the arguments; fills defaults for the folders (the data folder from XDG_DATA_HOME).
ParseOutcome ParseCommandLine(int argc, const char* const* argv, CommandLine& result);

}  // namespace OrbBurst
