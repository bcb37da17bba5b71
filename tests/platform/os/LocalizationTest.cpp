/*
 * Checks text lookup by key across language tables, with English as the fallback, and the
 * notification of listeners when the language changes. A lookup tries the current language, then
 * EN, and finally returns the key itself with one warning for that key. Setting a language changes
 * lookups at once, but listeners wait for ApplyLanguage unless the caller asks for immediate
 * notice. Tables come from SetTable or from a folder with one JSON file per language. Several
 * tests count log lines exactly, so any extra message breaks them.
 */
#include "platform/os/Localization.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
namespace
{

constexpr std::string_view NoTextWarning = "[Localization] No text for key \"GONE\"";

// GoogleTest builds a new fixture for each test, so the chosen language, the listeners and the
// record of keys already warned about start afresh.
struct LocalizationFixture : ::testing::Test
{
    Localization localization;
    LogCapture log;

    void SetUp() override
    {
        // The tables differ on purpose: ONLY_EN exists in English alone, and the Chinese tables
        // lack LEVEL too, which gives the fallback tests something to miss.
        localization.SetTable("EN", {{"HELLO", "Hello"}, {"LEVEL", "Level {0}"}, {"ONLY_EN", "English only"}});
        localization.SetTable("DE", {{"HELLO", "Hallo"}, {"LEVEL", "Level {0}"}});
        localization.SetTable("zh-Hans", {{"HELLO", "你好"}});
        localization.SetTable("zh-Hant", {{"HELLO", "您好"}});
    }
};

TEST_F(LocalizationFixture, EnglishIsCurrentBeforeAnyLanguageIsChosen)
{
    // Even without a single table the current language is reported as "EN", so callers get a
    // usable code before loading.
    Localization fresh;
    EXPECT_EQ(fresh.GetCurrentLanguage(), "EN");
    EXPECT_FALSE(fresh.IsChangePending());
    EXPECT_EQ(localization.Translate("HELLO"), "Hello");
}

TEST_F(LocalizationFixture, CodesAreComparedIgnoringAsciiCase)
{
    struct Case
    {
        std::string_view Code;
        std::string_view Current;  // the table's own spelling
        std::string_view Hello;
    };
    // The code reported back is spelled as in the table, not as the caller typed it: "ZH-HANS"
    // selects and returns "zh-Hans".
    const Case cases[] = {
        {"EN", "EN", "Hello"},       {"en", "EN", "Hello"},         {"DE", "DE", "Hallo"},
        {"de", "DE", "Hallo"},       {"zh-Hans", "zh-Hans", "你好"}, {"ZH-HANS", "zh-Hans", "你好"},
        {"zh-hans", "zh-Hans", "你好"}, {"ZH-HANT", "zh-Hant", "您好"},
    };
    for (const Case& c : cases)
    {
        localization.SetCurrentLanguage(c.Code);
        EXPECT_EQ(localization.GetCurrentLanguage(), c.Current) << c.Code;
        EXPECT_EQ(localization.Translate("HELLO"), c.Hello) << c.Code;
        EXPECT_TRUE(localization.HasLanguage(c.Code)) << c.Code;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationFixture, AnUnknownCodeFallsBackToEnglishWithOneWarning)
{
    // Apart from letter case a code must match in full. "zh" doesn't pick one of its variants, an
    // underscore isn't taken for a hyphen, and the trailing space in "DE " isn't trimmed.
    // Culture::ForLanguageCode is more lenient, since it ignores a suffix.
    const std::string_view unknown[] = {"XX", "", "zh", "ZH_HANS", "DE "};
    for (std::string_view code : unknown)
    {
        // Starting from German makes the fall back to English visible. Clearing the log then
        // limits the count below to what the unknown code causes.
        localization.SetCurrentLanguage("DE");
        log.Clear();
        localization.SetCurrentLanguage(code);
        EXPECT_EQ(localization.GetCurrentLanguage(), "EN") << '"' << code << '"';
        EXPECT_EQ(localization.Translate("HELLO"), "Hello");
        ASSERT_EQ(log.Lines().size(), 1u) << '"' << code << '"';
        EXPECT_EQ(log.Lines()[0].Level, LogLevel::Warning);
        EXPECT_EQ(log.Lines()[0].Text, "[Localization] No texts for language \"" + std::string(code) + "\"; showing EN");
    }
}

TEST_F(LocalizationFixture, AMissingKeyComesBackAsItselfAndWarnsOncePerKey)
{
    // Six lookups of one key, three per language, leave a single warning, so the record of
    // reported keys survives a change of language.
    for (std::string_view language : {"EN", "DE"})
    {
        localization.SetCurrentLanguage(language);
        EXPECT_EQ(localization.Translate("GONE"), "GONE");
        EXPECT_EQ(localization.Translate("GONE", {7}), "GONE");
        EXPECT_EQ(localization.Find("GONE"), nullptr);
    }
    EXPECT_EQ(log.Count(NoTextWarning), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);

    EXPECT_EQ(localization.Translate("OTHER_GONE"), "OTHER_GONE");
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(localization.Translate(""), "");  // nothing was asked for
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(LocalizationFixture, AKeyATranslationLacksComesFromEnglish)
{
    localization.SetCurrentLanguage("DE");
    EXPECT_EQ(localization.Translate("ONLY_EN"), "English only");
    EXPECT_EQ(localization.Translate("HELLO"), "Hallo");
    localization.SetCurrentLanguage("zh-Hans");
    // zh-Hans has no LEVEL, so the English template "Level {0}" is used and the argument is filled
    // in after the fallback.
    EXPECT_EQ(localization.Translate("LEVEL", {3}), "Level 3");
    // Contains takes the fallback into account as well: the key is in English while zh-Hans is
    // current.
    EXPECT_TRUE(localization.Contains("ONLY_EN"));
    EXPECT_TRUE(log.Lines().empty());

    // Without an English table there is nothing to fall back to.
    Localization germanOnly;
    germanOnly.SetTable("DE", {{"HELLO", "Hallo"}});
    germanOnly.SetCurrentLanguage("DE");
    EXPECT_EQ(germanOnly.Translate("ONLY_EN"), "ONLY_EN");
}

TEST_F(LocalizationFixture, FormatsATranslation)
{
    localization.SetTable("EN", {{"FREE", "{0}/{1} free"}, {"TIMER", "{0}h {1}m {2}s"}});
    EXPECT_EQ(localization.Translate("FREE", {1, 2}), "1/2 free");
    // A placeholder without a matching argument stays in the text as written; it isn't blanked and
    // doesn't fail.
    EXPECT_EQ(localization.Translate("FREE", {1}), "1/{1} free");
    EXPECT_EQ(localization.Translate("TIMER", {"23", 5, 9}), "23h 5m 9s");
}

TEST_F(LocalizationFixture, ListenersHearAChangeWhenItIsApplied)
{
    int heard = 0;
    // The address serves as the owner's identity and the value is never read. Listeners registered
    // under it can be removed together.
    const int owner = 0;
    localization.AddListener(&owner, [&] { ++heard; });

    localization.SetCurrentLanguage("DE");  // later
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(localization.IsChangePending());
    EXPECT_EQ(localization.Translate("HELLO"), "Hallo");  // lookups change at once
    localization.ApplyLanguage();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(localization.IsChangePending());

    // With true the listeners run inside this call, so no change is left pending and no
    // ApplyLanguage is needed.
    localization.SetCurrentLanguage("EN", true);  // at once
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(localization.IsChangePending());

    localization.RemoveAllListeners(&owner);
    localization.SetCurrentLanguage("DE", true);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(localization.GetListenerCount(), 0u);
}

TEST_F(LocalizationFixture, AListenerRemovedDuringANotificationIsNotCalledAndOneAddedWaits)
{
    // Two separate objects are needed even though both hold 0, because their addresses tell the
    // owners apart.
    const int first = 0;
    const int second = 0;
    std::vector<std::string> calls;
    // This listener alters the list while it is being walked. Removing second takes effect at
    // once, so it is skipped although its turn was still to come, while the newly added one has to
    // wait for the next notification.
    localization.AddListener(&first, [&] {
        calls.push_back("first");
        localization.RemoveAllListeners(&second);
        localization.AddListener(&first, [&] { calls.push_back("added"); });
    });
    localization.AddListener(&second, [&] { calls.push_back("second"); });

    localization.ApplyLanguage();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The two left are the listener that just ran and the one it added, both owned by first.
    EXPECT_EQ(localization.GetListenerCount(), 2u);

    calls.clear();
    // Both go before the next round; otherwise the first listener would run again, remove the new
    // ones and add another.
    localization.RemoveAllListeners(&first);
    const Localization::ListenerId id = localization.AddListener(&second, [&] { calls.push_back("second"); });
    localization.AddListener(&second, [] { throw std::runtime_error("boom"); });
    // An exception from one listener is caught and logged with its message, so it doesn't reach
    // the caller of ApplyLanguage.
    localization.ApplyLanguage();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Localization] Exception in a language listener: boom"));
    // An id removes a single listener where an owner removes all of its own, so the throwing one
    // under the same owner remains.
    localization.RemoveListener(id);
    EXPECT_EQ(localization.GetListenerCount(), 1u);
}

struct LocalizationFolderFixture : ::testing::Test
{
    // The folder carries the name of the running test, so the tests of this fixture don't share
    // files. The name is available because the fixture is constructed while its test is current.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   (std::string("orbburst_localization_") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Localization localization;
    LogCapture log;

    void SetUp() override { std::filesystem::create_directories(folder); }
    // This runs even when an ASSERT has left the test body early, so the files are cleaned up
    // after a failure too.
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, std::string_view text)
    {
        // The temporary stream is closed at the end of the statement, so the text is fully written
        // before LoadFolder reads it.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
};

TEST_F(LocalizationFolderFixture, ReadsOneTablePerFileAndSkipsWhatIsNotATable)
{
    // The file name without its extension becomes the language code. The other files cover text
    // cut off in mid-object, valid JSON of the wrong shape, and an extension that is passed over
    // without a message.
    Write("EN.json", R"({"_comment": "notes", "HELLO": "Hello", "COUNT": 3})");
    Write("zh-Hans.json", R"({"HELLO": "你好"})");
    Write("DE.json", R"({"HELLO": )");
    Write("FR.json", R"(["not", "an", "object"])");
    Write("readme.txt", "not a table");

    EXPECT_EQ(localization.LoadFolder(folder), 2u);
    EXPECT_EQ(localization.GetLanguages(), (std::vector<std::string>{"EN", "zh-Hans"}));
    EXPECT_EQ(localization.Find("_comment"), nullptr);
    EXPECT_EQ(localization.Find("COUNT"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Localization] Text \"COUNT\" of language \"EN\" is not a string"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Localization] Language table \"FR\" is not an object of texts"));
    // The other two are the COUNT warning and the FR error. So the "_comment" key is skipped
    // silently, and the two failed Find calls above log nothing either; the missing-key warning
    // belongs to Translate.
    EXPECT_EQ(log.Lines().size(), 3u);  // the broken DE file is the third

    localization.SetCurrentLanguage("ZH-HANS");
    EXPECT_EQ(localization.Translate("HELLO"), "你好");
}

TEST_F(LocalizationFolderFixture, AMissingFolderIsAnError)
{
    // The failure shows as a count of 0 and a logged error, not an exception, and the object stays
    // usable: lookups simply return their keys.
    EXPECT_EQ(localization.LoadFolder(folder / "absent"), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Localization] Cannot read the language folder"));
    EXPECT_EQ(localization.Translate("HELLO"), "HELLO");
}

}  // namespace
}  // namespace Platform
