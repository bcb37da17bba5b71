/*
 * Checks how a locale name becomes a language and a two-letter code, and which environment
 * variable supplies that name. Both tests walk a table of cases: the first builds the locale from
 * text, the second gives FromEnvironment a lookup over a map in place of the process environment.
 */
#include "platform/os/SystemLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Platform
{
namespace
{
TEST(SystemLocale, NamesTheLanguageOfALocale)
{
    struct Case
    {
        const char* Locale;
        SystemLanguage Language;
        const char* Code;
    };
    // Letter case and separator don't matter: RU gives ru and pt-BR gives pt. A code with no
    // matching language is still kept, so sw_KE gives Unknown with sw, while C, POSIX, empty text
    // and digits give Unknown with no code.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English, "en"},
        {"de_DE.UTF-8@euro", SystemLanguage::German, "de"},
        {"pt-BR", SystemLanguage::Portuguese, "pt"},
        {"nl_BE", SystemLanguage::Dutch, "nl"},
        {"ja_JP.eucJP", SystemLanguage::Japanese, "ja"},
        {"uk_UA", SystemLanguage::Ukrainian, "uk"},
        {"RU", SystemLanguage::Russian, "ru"},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh"},
        {"zh", SystemLanguage::ChineseSimplified, "zh"},
        {"zh_TW", SystemLanguage::ChineseTraditional, "zh"},
        {"zh-HK", SystemLanguage::ChineseTraditional, "zh"},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional, "zh"},  // the script decides over the region
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified, "zh"},
        {"hi_IN.UTF-8", SystemLanguage::Unknown, "hi"},  // start-up recognises Hindi by its code
        {"HI", SystemLanguage::Unknown, "hi"},
        {"sw_KE", SystemLanguage::Unknown, "sw"},
        {"C", SystemLanguage::Unknown, ""},
        {"POSIX", SystemLanguage::Unknown, ""},
        {"C.UTF-8", SystemLanguage::Unknown, ""},
        {"", SystemLanguage::Unknown, ""},
        {"1234", SystemLanguage::Unknown, ""},
    };
    for (const Case& c : cases)
    {
        const SystemLocale locale(c.Locale);
        EXPECT_EQ(locale.Language(), c.Language) << c.Locale;
        EXPECT_EQ(locale.CultureLanguageCode(), c.Code) << c.Locale;
    }
}

TEST(SystemLocale, ReadsTheEnvironmentInPriorityOrder)
{
    struct Case
    {
        std::map<std::string, std::string> Environment;
        SystemLanguage Expected;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. LANGUAGE is a colon-separated list that
    // goes ahead of LANG: de:en gives German by its first entry, and an empty first entry, as in
    // :en, falls back to LANG instead of moving on to en.
    const Case cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, SystemLanguage::French},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}}, SystemLanguage::Italian},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", "es_ES"}}, SystemLanguage::Spanish},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:en"}}, SystemLanguage::German},
        {{{"LANG", "C"}, {"LANGUAGE", "de:en"}}, SystemLanguage::Unknown},  // LANGUAGE needs a real locale
        {{{"LANG", "fr_FR"}, {"LANGUAGE", ":en"}}, SystemLanguage::French},
        {{}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
    {
        // A name missing from the map gives null, as getenv does for an unset variable. The
        // pointer refers to the string held by the case, which outlives the call.
        const SystemLocale locale = SystemLocale::FromEnvironment([&](const char* name) -> const char* {
            const auto found = c.Environment.find(name);
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(locale.Language(), c.Expected) << locale.LocaleName();
    }
}

}  // namespace
}  // namespace Platform
