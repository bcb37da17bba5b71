/*
 * Turns a locale name into a lower-case language code and a SystemLanguage. FromEnvironment picks
 * the name from the environment variables and passes it to the constructor, which cuts it into
 * subtags, checks the first one and maps it. Chinese alone also needs the later subtags, to choose
 * between its two scripts. A name that fails a check leaves the code empty and the language
 * Unknown.
 */
#include "platform/os/SystemLocale.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Platform
{
namespace
{
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiLower(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = AsciiLower(c);
    return lowered;
}

bool IsAsciiLetters(std::string_view text)
{
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return !text.empty();
}

// The "C." prefix covers names with an encoding, such as "C.UTF-8".
bool IsNoLocale(std::string_view name) { return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C."); }

// "de_DE.UTF-8@euro" -> {"de", "DE"}; the subtags after the language keep their order.
std::vector<std::string> Subtags(std::string_view name)
{
    const std::size_t cut = name.find_first_of(".@");
    if (cut != std::string_view::npos)
        name = name.substr(0, cut);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes name.size() so that a trailing separator still yields an empty last part:
    // "de_" gives {"de", ""}. An empty name gives one empty part.
    while (start <= name.size())
    {
        const std::size_t next = name.find_first_of("_-", start);
        const std::size_t end = next == std::string_view::npos ? name.size() : next;
        parts.emplace_back(AsciiLower(name.substr(start, end - start)));
        if (next == std::string_view::npos)
            break;
        start = next + 1;
    }
    return parts;
}

// Traditional characters are written in Taiwan, Hong Kong and Macau; a script subtag overrides the region.
SystemLanguage ChineseVariant(const std::vector<std::string>& subtags)
{
    // A region is only remembered while the scan goes on, because a script may follow it. "zh_TW"
    // ends as traditional, "zh-Hans-HK" returns simplified before reaching "hk", and a bare "zh"
    // is simplified.
    bool traditional = false;
    for (std::size_t i = 1; i < subtags.size(); ++i)
    {
        const std::string& tag = subtags[i];
        if (tag == "hant")
            return SystemLanguage::ChineseTraditional;
        if (tag == "hans")
            return SystemLanguage::ChineseSimplified;
        if (tag == "tw" || tag == "hk" || tag == "mo")
            traditional = true;
    }
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

SystemLanguage LanguageOf(const std::string& code)
{
    // Several codes may share a language, as "iw" does with "he" and "in" with "id". "zh" is
    // absent because the constructor sends it to ChineseVariant. The size is spelled out, so
    // adding a row means raising 33.
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 33> Codes{{
        {"ar", SystemLanguage::Arabic},     {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
        {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},  {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sk", SystemLanguage::Slovak},
        {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    }};
    for (const auto& [key, language] : Codes)
        if (code == key)
            return language;
    return SystemLanguage::Unknown;
}
}  // namespace

SystemLocale::SystemLocale(std::string_view localeName) : m_localeName(localeName)
{
    if (IsNoLocale(localeName))
        return;
    const std::vector<std::string> subtags = Subtags(localeName);
    // A language code is two or three ASCII letters; "_DE" has an empty first part and is rejected
    // here.
    if (subtags.empty() || !IsAsciiLetters(subtags[0]) || subtags[0].size() < 2 || subtags[0].size() > 3)
        return;
    // Stored before the mapping, so a code that LanguageOf does not list is still readable beside
    // Unknown.
    m_cultureCode = subtags[0];
    m_language = m_cultureCode == "zh" ? ChineseVariant(subtags) : LanguageOf(m_cultureCode);
}

SystemLocale SystemLocale::FromEnvironment(const std::function<const char*(const char*)>& getEnvironment)
{
    const auto lookup = [&](const char* name) -> std::string_view {
        // An unset variable reads as empty, so unset and empty are treated alike below.
        const char* value = getEnvironment ? getEnvironment(name) : std::getenv(name);
        return value == nullptr ? std::string_view() : std::string_view(value);
    };
    // LANGUAGE is a priority list ("de:en"); like gettext, it only counts when a real locale is set at all.
    std::string_view effective;
    // The first non-empty value ends the search even when it is "C": with LC_ALL=C and LANG=de_DE
    // the result is no locale, and LANGUAGE is not consulted.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        effective = lookup(name);
        if (!effective.empty())
            break;
    }
    if (IsNoLocale(effective))
        return SystemLocale(std::string_view());
    std::string_view preferred = lookup("LANGUAGE");
    // Without a colon, find returns npos and the whole value is kept.
    preferred = preferred.substr(0, preferred.find(':'));
    // An empty or "C" first entry falls back to the locale found above; later entries of the list
    // are not tried.
    return SystemLocale(IsNoLocale(preferred) ? effective : preferred);
}

}  // namespace Platform
