#include "platform/os/RecordingUrlOpener.h"
#include "platform/os/SystemUrlOpener.h"
#include "platform/os/UrlCheck.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Platform
{
namespace
{
TEST(UrlCheck, PassesOnlyPlainWebAddresses)
{
    struct Case
    {
        std::string Url;
        const char* Host;  // null: refused
    };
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
        if (c.Host == nullptr)
            EXPECT_FALSE(host.has_value()) << c.Url;
        else
            EXPECT_EQ(host.value_or("<refused>"), c.Host) << c.Url;
    }
}

TEST(UrlCheck, AllowsListedHostsAndTheirSubdomainsOnly)
{
    const std::vector<std::string> allowed{"example.com", "Promo.Test"};
    EXPECT_TRUE(UrlCheck::IsHostAllowed("example.com", allowed));
    EXPECT_TRUE(UrlCheck::IsHostAllowed("store.example.com", allowed));
    EXPECT_TRUE(UrlCheck::IsHostAllowed("promo.test", allowed));
    EXPECT_FALSE(UrlCheck::IsHostAllowed("badexample.com", allowed));
    EXPECT_FALSE(UrlCheck::IsHostAllowed("example.com.evil.net", allowed));
    EXPECT_FALSE(UrlCheck::IsHostAllowed("com", allowed));
    EXPECT_FALSE(UrlCheck::IsHostAllowed("example.com", {}));
}

TEST(UrlOpener, RefusesWhatFailsTheChecksBeforeLaunching)
{
    LogCapture capture;
    RecordingUrlOpener opener;
    opener.SetAllowedRemoteHosts({"example.com"});

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("https://example.com/$(reboot) now"));
    EXPECT_TRUE(opener.Open("https://chat.invite.test/abc"));  // shipped links need no allow-listing
    EXPECT_FALSE(opener.OpenRemote("https://chat.invite.test/abc"));
    EXPECT_TRUE(opener.OpenRemote("https://store.example.com/app"));

    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://chat.invite.test/abc", "https://store.example.com/app"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not allow-listed: chat.invite.test"));
    EXPECT_FALSE(capture.Contains("reboot"));
}

// The opener program is a script that writes each argument it got on its own line, so the test sees
// exactly the argv the game handed over, and that no shell ran the link's characters.
class SystemUrlOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() / ("orbburst-opener-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_script = m_folder / "record-args";
        std::ofstream(m_script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (m_folder / "args").string()
                                << "\"\n";
        ::chmod(m_script.c_str(), 0700);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::vector<std::string> RecordedArguments() const
    {
        std::ifstream file(m_folder / "args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_script;
};

TEST_F(SystemUrlOpenerTest, HandsTheLinkOverAsOneArgumentWithoutAShell)
{
    SystemUrlOpener opener(m_script.string());
    const std::string marker = (m_folder / "pwned").string();
    // Through a shell this would run "touch <marker>" and substitute "$(id)".
    const std::string url = "https://example.com/a;touch$IFS" + marker + "&b=$(id)'c'";
    ASSERT_TRUE(UrlCheck::IsWebUrl(url));
    ASSERT_TRUE(opener.Open(url));
    opener.WaitForChildren();

    EXPECT_EQ(RecordedArguments(), std::vector<std::string>{url});
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(SystemUrlOpenerTest, ReportsAMissingOpenerProgram)
{
    LogCapture capture;
    SystemUrlOpener opener((m_folder / "no-such-opener").string());
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Could not start the link opener"));
}

}  // namespace
}  // namespace Platform
