/*
 * Checks how a system language and a culture string become the game's language code. One table
 * feeds every case to the static LanguageCodeFor, and the culture is printed when a row fails. An
 * empty optional means that no code exists for that pair.
 */
#include "src/core/startup/GameLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Game
{
namespace
{

TEST(GameLoader, LanguageCodeForTheSystemLanguage)
{
    using Platform::SystemLanguage;
    struct Case
    {
        SystemLanguage Language;
        const char* Culture;
        std::optional<std::string> Code;
    };
    // The culture helps for Unknown, in upper or lower case: "Hi" gives "HI", while Korean with
    // "hi" gives nothing. Both Chinese rows share "zh", so the enum separates them.
    const Case cases[] = {
        {SystemLanguage::English, "en", "EN"},
        {SystemLanguage::German, "de", "DE"},
        {SystemLanguage::Italian, "it", "IT"},
        {SystemLanguage::Spanish, "es", "ES"},
        {SystemLanguage::French, "fr", "FR"},
        {SystemLanguage::Portuguese, "pt", "PT"},
        {SystemLanguage::Dutch, "nl", "NL"},
        {SystemLanguage::ChineseSimplified, "zh", "zh-Hans"},
        {SystemLanguage::ChineseTraditional, "zh", "zh-Hant"},
        {SystemLanguage::Japanese, "ja", "JP"},
        {SystemLanguage::Russian, "ru", "RU"},
        {SystemLanguage::Ukrainian, "uk", "UA"},
        {SystemLanguage::Unknown, "hi", "HI"},
        {SystemLanguage::Unknown, "Hi", "HI"},
        {SystemLanguage::Unknown, "xx", std::nullopt},
        {SystemLanguage::Polish, "pl", std::nullopt},
        {SystemLanguage::Korean, "hi", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameLoader::LanguageCodeFor(c.Language, c.Culture), c.Code) << c.Culture;
}

}  // namespace
}  // namespace Game
