/*
 * Feeds ParseCommandLine a table of argument lists and compares the outcome and, where the line is
 * accepted, the autoplay flag and level count. A count may be given without autoplay; zero, a
 * negative number and a word are refused.
 */
#include "app/lib/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace OrbBurst
{
namespace
{

TEST(CommandLine, AutoplayAndALevelCountAreOptional)
{
    struct Case
    {
        std::vector<const char*> Arguments;
        ParseOutcome Outcome;
        bool Autoplay;
        std::optional<int> Levels;
    };
    const Case cases[] = {
        {{}, ParseOutcome::Run, false, std::nullopt},
        {{"--autoplay"}, ParseOutcome::Run, true, std::nullopt},
        {{"--headless", "--autoplay", "--levels", "5"}, ParseOutcome::Run, true, 5},
        {{"--levels", "1"}, ParseOutcome::Run, false, 1},
        {{"--levels", "0"}, ParseOutcome::ExitFailure, false, std::nullopt},
        {{"--levels", "-3"}, ParseOutcome::ExitFailure, false, std::nullopt},
        {{"--levels", "five"}, ParseOutcome::ExitFailure, false, std::nullopt},
    };
    for (const Case& c : cases)
    {
        // The parser expects the program name first, as in argv, so {"--levels", "1"} is passed as
        // {"orbburst", "--levels", "1"}.
        std::vector<const char*> arguments = c.Arguments;
        arguments.insert(arguments.begin(), "orbburst");
        CommandLine result;
        // Keeps the parser's messages out of the test output. GoogleTest allows one capture per
        // stream at a time, so both must be collected before the next case begins.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const ParseOutcome outcome = ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), result);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        const std::string shown = c.Arguments.empty() ? "(none)" : c.Arguments.back();
        EXPECT_EQ(outcome, c.Outcome) << shown;
        if (outcome != ParseOutcome::Run)
            continue;
        EXPECT_EQ(result.Autoplay, c.Autoplay) << shown;
        EXPECT_EQ(result.Levels, c.Levels) << shown;
    }
}

}  // namespace
}  // namespace OrbBurst
