/*
 * Boots the headless game and judges start-up by what it leaves behind: log lines, the active
 * state, stored records and the analytics file. Start-up is spread over frames, so the tests run a
 * few before looking. The language test starts the game twice with different system locales and
 * carries the store over, which tells a remembered choice from a freshly detected one.
 */
#include "tests/support/HeadlessGame.h"

#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ProjectContext.h"

#include "platform/core/Log.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace OrbBurst::Testing
{
namespace
{

// Gives the index of the first captured line containing the text, or the number of lines if there
// is none; callers must rule out that value before treating the result as a position.
std::size_t FirstLine(const Platform::LogCapture& log, const std::string& text)
{
    const auto& lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Text.find(text) != std::string::npos)
            return i;
    return lines.size();
}

TEST(Startup, BothInstallersCompleteInOrderAndTheGameEntersTheMenu)
{
    // Has to exist before the game does, or lines logged while the game is constructed would be
    // missed.
    Platform::LogCapture log;
    HeadlessGame game;
    game.RunFrames(10);

    const std::vector<std::string> order{
        "<color=yellow>ProjectInstaller</color> setup complete",
        "<color=lime>ProjectInstaller</color> injections complete",
        "<color=yellow>GameInstaller</color> setup complete in <color=aqua>Game</color>",
        "<color=lime>GameInstaller</color> injections complete",
        "[GameLoader] start-up complete",
    };
    // Positions may not go backwards: lines found at 3, 5 and 9 pass, while 3, 9 and 5 fail on the
    // third. Since the first occurrence alone would hide a step that ran twice, the count must be
    // one as well.
    std::size_t previous = 0;
    for (const std::string& line : order)
    {
        const std::size_t at = FirstLine(log, line);
        ASSERT_LT(at, log.Lines().size()) << "missing: " << line;
        EXPECT_GE(at, previous) << line;
        previous = at;
        EXPECT_EQ(log.Count(line), 1u) << line;
    }

    auto& states = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer().Get<Game::GameStates::GameStateManager>();
    EXPECT_EQ(states.GetActiveState(), Game::GameStates::GameState::Waiting);
}

}  // namespace
}  // namespace OrbBurst::Testing

namespace OrbBurst::Testing
{
namespace
{

std::string StoredLanguage(const Platform::MemoryKeyValueStore& store)
{
    return store.GetString("OrbBurst_LanguageData", "");
}

TEST(Startup, TheFirstStartStoresTheSystemLanguageAndASecondStartKeepsIt)
{
    Platform::MemoryKeyValueStore firstRun;
    {
        HeadlessGame::Options options;
        options.LocaleName = "de_DE.UTF-8";
        HeadlessGame game(options);
        game.RunFrames(5);
        EXPECT_NE(StoredLanguage(game.Store()).find("\"Language\":\"DE\""), std::string::npos) << StoredLanguage(game.Store());
        for (const auto& [key, entry] : game.Store().Committed())
            firstRun.Seed(key, entry);
    }
    HeadlessGame::Options options;
    // A different locale from the first run on purpose: if the second start detected the language
    // again, the stored DE would be replaced.
    options.LocaleName = "fr_FR.UTF-8";
    options.PreviousRun = &firstRun;
    HeadlessGame game(options);
    game.RunFrames(5);
    EXPECT_NE(StoredLanguage(game.Store()).find("\"Language\":\"DE\""), std::string::npos) << StoredLanguage(game.Store());
}

TEST(Startup, TheApplicationVersionIsStoredAsTheLastPlayedOne)
{
    HeadlessGame game;
    game.RunFrames(5);
    EXPECT_NE(game.Store().GetString("OrbBurst_AppData", "").find(std::string("\"LastPlayedVersion\":\"") + ORBBURST_VERSION),
              std::string::npos);
}

}  // namespace
}  // namespace OrbBurst::Testing

namespace OrbBurst::Testing
{
namespace
{

TEST(Startup, TheChosenLanguageIsReportedAsAnAnalyticsLine)
{
    HeadlessGame game;
    game.RunFrames(5);
    std::ifstream log(game.Folder() / "analytics.jsonl");
    std::string line;
    // Both fragments must stand on the same line, so a language key logged by some other event
    // does not count. If the file cannot be opened, the loop body does not run and the test fails
    // on the flag.
    bool found = false;
    while (std::getline(log, line))
        found = found || (line.find("\"change_language\"") != std::string::npos && line.find("\"language_key\":\"EN\"") != std::string::npos);
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace OrbBurst::Testing
