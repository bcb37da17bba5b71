/*
 * Checks the language tables in the content folder against the keys and numbered places that the
 * game relies on. The fixture loads the folder into a new Localization for each test, and the
 * tests then query that object. ConstantKeys gathers the constants into one list to look up, and
 * Places reduces a text to the set of numbers it expects, so two texts can be compared whatever
 * their wording. The last test also parses the translation files itself, because it walks their
 * keys, and it switches the current language as it goes.
 */
#include "src/core/config/ConstantsLocalizationKeys.h"

#include "platform/core/Log.h"
#include "platform/os/Localization.h"
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Config
{
namespace
{

namespace Keys = Constants::LocalizationKeys;

// Climbs three folders from this source file to reach content, so the path follows the source tree
// and not the working directory when __FILE__ is absolute. ORBBURST_CONTENT_DIR replaces the
// content folder itself; the language subfolder is still appended to it.
std::filesystem::path LanguageFolder()
{
    std::filesystem::path content = std::filesystem::path(__FILE__).parent_path() / "../../../content";
    if (const char* folder = std::getenv("ORBBURST_CONTENT_DIR"))
        content = folder;
    return content / Platform::Localization::ContentFolder;
}

// Gives nullopt when the file cannot be opened, which keeps that case apart from an empty file,
// whose result is an empty string. Binary mode keeps the bytes as stored, line ends included.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// The numbered places of a format: "{0}/{1}" holds {0, 1}.
std::set<int> Places(std::string_view text)
{
    std::set<int> places;
    // The search resumes one character after the last brace, not after the closing one, so "{{0}"
    // still yields 0 from its second brace.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1))
    {
        std::size_t close = open + 1;
        int index = 0;
        // The bound on index keeps a long run of digits from overflowing. "{123}" is still read as
        // 123, but "{1234}" stops after 123, finds '4' where '}' should be and is not counted.
        while (close < text.size() && text[close] >= '0' && text[close] <= '9' && index < 100)
            index = index * 10 + (text[close++] - '0');
        // At least one digit and a closing brace directly after it are required, so "{}" and
        // "{name}" add nothing.
        if (close > open + 1 && close < text.size() && text[close] == '}')
            places.insert(index);
    }
    return places;
}

/// Every key the game's constants name, tables included.
std::vector<std::string_view> ConstantKeys()
{
    std::vector<std::string_view> keys = {
        Keys::ABILITY_UNLOCKED_POPUP_HEADER, Keys::WEAPON_UNLOCKED_POPUP_HEADER, Keys::ITEMS_TAB_HEADER,
        Keys::ITEMS_TAB_UNLOCK, Keys::ITEMS_TAB_SELECT_BUTTON_EQUIP, Keys::ITEMS_TAB_SELECT_BUTTON_UNEQUIP,
        Keys::ITEMS_TAB_SELECT_BUTTON_SELECTED, Keys::ITEMS_TAB_LEVEL_FORMAT, Keys::ITEMS_TAB_DAMAGE_FORMAT,
        Keys::ITEMS_TAB_HEALTH_FORMAT, Keys::ITEMS_TAB_UPGRADE_LEVEL_FORMAT, Keys::ITEMS_TAB_UPGRADE_BUTTON_FORMAT,
        Keys::ITEMS_TAB_UPGRADE_BUTTON_MAX, Keys::LEAGUE_RANK_UP, Keys::LEAGUE_RANK_TEXT, Keys::LEAGUE_RANK_PRAISE,
        Keys::LEAGUE_HEADER, Keys::DEFAULT_NICKNAME, Keys::FINISHED, Keys::TOURNAMENT_CLAIM, Keys::CONTINUE,
        Keys::NAVBAR_ABILITIES_UNLOCK, Keys::ITEMS_UNLOCKED, Keys::TOMORROW, Keys::START,
    };
    for (const auto& entry : Keys::ABILITY_NAMES.Entries)
        keys.push_back(entry.Value);
    for (const auto& entry : Keys::ABILITY_DESCRIPTIONS.Entries)
        keys.push_back(entry.Value);
    // A tier entry holds a list of keys, not a single one, so the whole range is appended.
    for (const auto& entry : Keys::ABILITY_TIERS.Entries)
        keys.insert(keys.end(), entry.Value.begin(), entry.Value.end());
    for (const auto& entry : Keys::WEAPON_NAMES.Entries)
        keys.push_back(entry.Value);
    for (const auto& entry : Keys::WEAPON_DESCRIPTIONS.Entries)
        keys.push_back(entry.Value);
    for (const auto& entry : Keys::WEAPON_TIERS.Entries)
        keys.insert(keys.end(), entry.Value.begin(), entry.Value.end());
    for (const auto& entry : Keys::NAVBAR_TABS.Entries)
        keys.push_back(entry.Value);
    return keys;
}

// The log capture is declared before the localization, so it already exists when SetUp loads the
// tables. A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can count on
// at least one loaded language.
struct LocalizationContent : ::testing::Test
{
    Platform::LogCapture log;
    Platform::Localization localization;

    void SetUp() override { ASSERT_GT(localization.LoadFolder(LanguageFolder()), 0u); }
};

TEST_F(LocalizationContent, EveryLanguageTheGameStoresHasATableThatLoadsCleanly)
{
    // The first start stores these; the language popup writes the Chinese ones in capitals.
    const std::string_view codes[] = {"EN", "DE",     "IT",     "ES", "FR", "PT", "NL", "zh-Hans",
                                      "zh-Hant", "ZH-HANS", "ZH-HANT", "JP", "RU", "UA", "HI"};
    for (std::string_view code : codes)
        EXPECT_TRUE(localization.HasLanguage(code)) << code;
    // Fifteen codes are listed above but only thirteen tables are expected: ZH-HANS and ZH-HANT
    // must find the same tables as zh-Hans and zh-Hant.
    EXPECT_EQ(localization.GetLanguages().size(), 13u);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;
}

TEST_F(LocalizationContent, EveryKeyTheConstantsNameHasAnEnglishText)
{
    for (std::string_view key : ConstantKeys())
        EXPECT_TRUE(localization.Contains(key)) << key << " is missing from EN.json";

    // "{0}_LEAGUE_NAME" is filled with the upper-cased id of each default league tier.
    const std::string_view tiers[] = {"WOOD",     "IRON",   "BRONZE", "SILVER",      "GOLD",
                                      "PLATINUM", "DIAMOND", "MASTER", "GRANDMASTER", "IMMORTAL"};
    for (std::string_view tier : tiers)
    {
        // The tier id goes into place 0, so "WOOD" looks up "WOOD_LEAGUE_NAME". The format is left
        // out of ConstantKeys because it is not itself a key.
        const std::string key = Platform::TextFormat::Format(Keys::LEAGUE_NAME_FORMAT, {tier});
        EXPECT_TRUE(localization.Contains(key)) << key;
    }
}

TEST_F(LocalizationContent, FormatsHoldThePlacesTheScreensFill)
{
    struct Case
    {
        std::string_view Key;
        std::set<int> Places;
    };
    // The sets must match exactly: a text with a place too many fails just like one with a place
    // too few. NEW_RECORD must hold no numbered place.
    const Case cases[] = {
        {"BEST_SCORE", {0}},           {"FREE_N_SKIPITS", {0}},       {"REPAIR_PARTIAL", {0}},
        {"LEVEL_CLEARED", {0}},        {"LEVEL_COMPLETED", {0}},      {"FIRE_FREQUENCE_VALUE", {0}},
        {"HEALTH_POINT", {0}},         {"FREE_DIAMONDS_STORE", {0, 1}}, {"TIME_FREE_DIAMONDS_STORE", {0, 1, 2}},
        {"ABILITIES_TAB_LEVEL_FORMAT", {0, 1}}, {"ABILITIES_TAB_UPGRADE_BUTTON_FORMAT", {0, 1}},
        {"ABILITIES_TAB_UPGRADE_LEVEL_FORMAT", {0}}, {"ABILITIES_TAB_UNLOCK", {0}}, {"NAVBAR_ABILITIES_UNLOCK", {0}},
        {"LEAGUE_HEADER", {0}},        {"RANK_UP_PRAISE", {0}},       {"NEW_RECORD", {}},
    };
    for (const Case& c : cases)
    {
        // Has to be fatal, since the next line dereferences the result of Find.
        ASSERT_TRUE(localization.Contains(c.Key)) << c.Key;
        EXPECT_EQ(Places(*localization.Find(c.Key)), c.Places) << c.Key;
    }
}

// Walks from each translation to English, so a key that only a translation has fails, while a key
// that a translation leaves out is not noticed here.
TEST_F(LocalizationContent, TranslationsKeepTheEnglishPlacesAndAddNoKeys)
{
    for (const auto& file : std::filesystem::directory_iterator(LanguageFolder()))
    {
        const std::string code = file.path().stem().string();
        if (code == "EN")
            continue;
        const std::optional<std::string> text = ReadFile(file.path());
        ASSERT_TRUE(text.has_value()) << file.path();
        const Platform::JsonValue table = Platform::Json::Parse(*text).Value;
        // Needed on every pass, because the previous file left its own language selected and Find
        // would then not compare against English.
        localization.SetCurrentLanguage(Platform::Localization::DefaultLanguage);
        for (const auto& [key, value] : table.items())
        {
            // Keys with a leading underscore are left out of the comparison and need no English
            // counterpart.
            if (key.starts_with('_'))
                continue;
            const std::string* english = localization.Find(key);
            ASSERT_NE(english, nullptr) << code << " has " << key << ", which English lacks";
            EXPECT_EQ(Places(value.get<std::string>()), Places(*english)) << code << " " << key;
        }
        // From here on Find reads the translation. Its league header must keep a line break.
        localization.SetCurrentLanguage(code);
        EXPECT_NE(localization.Find("LEAGUE_HEADER")->find('\n'), std::string::npos) << code;
    }
}

}  // namespace
}  // namespace Game::Config
