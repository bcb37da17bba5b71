/*
 * Turns the program's arguments into a filled CommandLine and tells the caller whether to run the
 * game or to exit. Simple options are bound straight to the result's fields; the others land in
 * locals and are converted, or given a default, only after the parse has succeeded. Folder
 * defaults come from environment variables, with a fixed fallback at the end of each chain.
 */
#include "app/lib/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace OrbBurst
{
namespace
{
// Takes the first variable that is set and not blank. With HOME=/home/u and no XDG_DATA_HOME the
// result is /home/u/.local/share/orbburst.
std::filesystem::path DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "orbburst";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "orbburst";
    // A relative path: with neither variable set, the data folder depends on the directory the
    // program was started in.
    return std::filesystem::path(".orbburst");
}

std::filesystem::path DefaultContentDir()
{
    if (const char* fromEnv = std::getenv("ORBBURST_CONTENT_DIR"); fromEnv != nullptr && *fromEnv != '\0')
        return fromEnv;
    return ORBBURST_CONTENT_DIR;
}
}  // namespace

ParseOutcome ParseCommandLine(int argc, const char* const* argv, CommandLine& result)
{
    CLI::App app{"OrbBurst: a one-finger arcade shooter"};
    app.set_version_flag("--version", std::string("orbburst ") + ORBBURST_VERSION);
    std::string logLevel = "warning";
    std::string dataDir;
    std::string remoteDir;
    std::string contentDir;
    std::string screenshot;
    std::string ads = "complete";
    double seconds = 0.0;
    long frames = 0;
    int levels = 0;

    app.add_flag("--headless", result.Headless, "Run without a window or audio device, on virtual clocks");
    auto* secondsOption = app.add_option("--seconds", seconds, "Stop after this many seconds of game time")->check(CLI::PositiveNumber);
    auto* framesOption = app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    // Giving both limits is a parse error, so at most one of them is set from the command line.
    secondsOption->excludes(framesOption);
    app.add_option("--data-dir", dataDir, "Folder of the saved data and the analytics log");
    app.add_option("--remote-config", remoteDir, "Folder of the remote-configuration texts (<Class>.json)");
    app.add_option("--content", contentDir, "Folder of the game's content");
    app.add_option("--seed", result.Seed, "Seed of every random source");
    auto* shotOption = app.add_option("--screenshot", screenshot, "Write a PNG of one frame (headless)");
    auto* atOption = app.add_option("--at", result.ScreenshotAt, "Game seconds at which --screenshot is taken")->check(CLI::NonNegativeNumber);
    atOption->needs(shotOption);
    app.add_option("--log-level", logLevel, "Lowest level printed")->check(CLI::IsMember({"debug", "warning", "error"}));
    app.add_flag("--dev-keys", result.DevKeys, "Developer aid: switch the developer keyboard on");
    app.add_flag("--autoplay", result.Autoplay, "Developer aid: a built-in finger plays the game, headless or windowed");
    auto* levelsOption = app.add_option("--levels", levels, "End after N levels were won or lost, printing a line for each")
                             ->check(CLI::PositiveNumber);
    app.add_option("--ads", ads, "What the simulated adverts do: play to their end, fail to show, or never load")
        ->check(CLI::IsMember({"complete", "fail", "unavailable"}));

    try
    {
        // CLI11 also throws for --help and --version, so those successful exits pass through the
        // catch as well.
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        const int code = app.exit(error);
        return code == 0 ? ParseOutcome::ExitSuccess : ParseOutcome::ExitFailure;
    }

    // count() tells whether the option was given. Without it the optional stays empty, which later
    // means no limit.
    if (secondsOption->count() > 0)
        result.Seconds = seconds;
    if (framesOption->count() > 0)
        result.Frames = frames;
    if (levelsOption->count() > 0)
        result.Levels = levels;
    if (shotOption->count() > 0)
        result.Screenshot = screenshot;
    // The IsMember check has already narrowed the text to three names, so the outcome of this call
    // is not looked at.
    Platform::Log::TryParseLevel(logLevel, result.LogLevel);
    result.Ads = Platform::ParseSimulatedAdOutcome(ads).value_or(Platform::SimulatedAdOutcome::Complete);
    result.DataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    result.ContentDir = contentDir.empty() ? DefaultContentDir() : std::filesystem::path(contentDir);
    // Has to follow the content folder, because the default lies inside it: --content /g gives
    // /g/remote_config.
    result.RemoteConfigDir = remoteDir.empty() ? result.ContentDir / "remote_config" : std::filesystem::path(remoteDir);
    return ParseOutcome::Run;
}

}  // namespace OrbBurst
