#include "platform/os/RecordingUrlOpener.h"
#include "platform/os/SdlUrlOpener.h"
#include "platform/os/UrlCheck.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace Platform
{
namespace
{
TEST(UrlCheck, PassesOnlyPlainWebAddresses)
{
    struct Case
    {
        // A string, not a pointer, because the over-long case is put together at run time.
        std::string Url;
        const char* Host;  // null: refused
    };
    // An accepted link yields its host in lower case, without port, path or query. Ports 0 and
    // 65536 lie just outside the valid range, user information before an @ is refused since the
    // real host follows it, and the last case exceeds MaxLength by the length of its prefix.
    const Case cases[] = {
        {"https://example.com", "example.com"},
        {"HTTPS://Store.Example.COM/app?id=1&ref=a#top", "store.example.com"},
        {"http://example.com:8080/path", "example.com"},
        {"https://example.com/a;b&c$(x)'*", "example.com"},  // sub-delimiters are legal URL characters
        {"https://example.com/%E2%82%AC", "example.com"},
        {"ftp://example.com", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"intent://scan/#Intent;end", nullptr},
        {"example.com", nullptr},
        {"https://", nullptr},
        {"https://example.com/a b", nullptr},
        {"https://example.com/`id`", nullptr},
        {"https://example.com/\"quoted\"", nullptr},
        {"https://example.com/\n", nullptr},
        {"https://example.com/%zz", nullptr},
        {"https://trusted.com@evil.com/", nullptr},
        {"https://exa_mple.com", nullptr},
        {"https://-example.com", nullptr},
        {"https://example..com", nullptr},
        {"https://example.com:0", nullptr},
        {"https://example.com:65536", nullptr},
        {"https://[::1]/", nullptr},
        {"https://example.com/" + std::string(UrlCheck::MaxLength, 'a'), nullptr},
    };
    for (const Case& c : cases)
    {
        const std::optional<std::string> host = UrlCheck::WebHost(c.Url);
        // An unexpected refusal shows up as the text <refused> in the mismatch, so the empty
        // optional is never read.
        if (c.Host == nullptr)
            EXPECT_FALSE(host.has_value()) << c.Url;
        else
            EXPECT_EQ(host.value_or("<refused>"), c.Host) << c.Url;
    }
}

TEST(UrlCheck, AllowsListedHostsAndTheirSubdomainsOnly)
{
    // The mixed-case entry shows that list entries are compared without regard to case.
    const std::vector<std::string> allowed{"example.com", "Promo.Test"};
    EXPECT_TRUE(UrlCheck::IsHostAllowed("example.com", allowed));
    EXPECT_TRUE(UrlCheck::IsHostAllowed("store.example.com", allowed));
    EXPECT_TRUE(UrlCheck::IsHostAllowed("promo.test", allowed));
    // Ending in an allowed name isn't enough: the match must be the whole host or start right
    // after a dot.
    EXPECT_FALSE(UrlCheck::IsHostAllowed("badexample.com", allowed));
    EXPECT_FALSE(UrlCheck::IsHostAllowed("example.com.evil.net", allowed));
    EXPECT_FALSE(UrlCheck::IsHostAllowed("com", allowed));
    // An empty list allows no host.
    EXPECT_FALSE(UrlCheck::IsHostAllowed("example.com", {}));
}

TEST(UrlOpener, RefusesWhatFailsTheChecksBeforeLaunching)
{
    // Must exist before the calls below, as the last two checks read what they logged.
    LogCapture capture;
    RecordingUrlOpener opener;
    opener.SetAllowedRemoteHosts({"example.com"});

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("https://example.com/$(reboot) now"));
    EXPECT_TRUE(opener.Open("https://chat.invite.test/abc"));  // shipped links need no allow-listing
    // The same link passed Open just above; only the remote route consults the host list.
    EXPECT_FALSE(opener.OpenRemote("https://chat.invite.test/abc"));
    EXPECT_TRUE(opener.OpenRemote("https://store.example.com/app"));

    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://chat.invite.test/abc", "https://store.example.com/app"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not allow-listed: chat.invite.test"));
    // The text of a refused link must not reach the log.
    EXPECT_FALSE(capture.Contains("reboot"));
}

// The desktop's opener is replaced, through PATH, by a script that writes each argument it got on its own
// line, so the test sees exactly what the game handed over, and that no shell ran the link's characters.
class SdlUrlOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_folder = std::filesystem::temp_directory_path() / ("orbburst-opener-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        const std::filesystem::path script = m_folder / "xdg-open";
        // The quoted "$@" keeps each argument whole, and printf with %s writes it without
        // interpreting its characters. Writing to args.tmp and then moving it means args never
        // exists half-written.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (m_folder / "args.tmp").string()
                              << "\"\nmv \"" << (m_folder / "args.tmp").string() << "\" \"" << (m_folder / "args").string() << "\"\n";
        ::chmod(script.c_str(), 0700);
        // The script's folder goes first so that xdg-open resolves to it; /usr/bin and /bin stay
        // in the path because the script needs mv.
        if (const char* path = std::getenv("PATH"))
            m_oldPath = path;
        ::setenv("PATH", (m_folder.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("PATH", m_oldPath.c_str(), 1);
        std::filesystem::remove_all(m_folder);
    }

    /// The opener runs detached; its record appears whole (it is renamed into place) when it is done.
    std::vector<std::string> RecordedArguments() const
    {
        const std::filesystem::path record = m_folder / "args";
        // Waits at most 500 times 10 ms, about 5 seconds. If no record appears, the list comes
        // back empty and the caller's comparison fails instead of hanging.
        for (int wait = 0; wait < 500 && !std::filesystem::exists(record); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(record);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // Holds the script, its record and, if a shell ever ran the link, the marker file.
    std::filesystem::path m_folder;
    // PATH as it was before SetUp, put back by TearDown so that later tests in the process don't
    // find the script.
    std::string m_oldPath;
};

TEST_F(SdlUrlOpenerTest, HandsTheLinkOverAsOneArgumentWithoutAShell)
{
    SdlUrlOpener opener;
    // This file can only appear if a shell ran the link. The link uses $IFS where a command needs
    // a space, since UrlCheck refuses a literal one.
    const std::string marker = (m_folder / "pwned").string();
    // Through a shell this would run "touch <marker>" and substitute "$(id)".
    const std::string url = "https://example.com/a;touch$IFS" + marker + "&b=$(id)'c'";
    // The link has to pass the check first; otherwise the test would show a refusal and say
    // nothing about the launch.
    ASSERT_TRUE(UrlCheck::IsWebUrl(url));
    ASSERT_TRUE(opener.Open(url));

    // This also waits for the detached script to finish, so it must come before the marker is
    // looked for.
    EXPECT_EQ(RecordedArguments(), std::vector<std::string>{url});
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace Platform
