#include "tests/support/HeadlessGame.h"

#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ProjectContext.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OrbBurst::Testing
{
namespace
{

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
