#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{

/// The device's language by name. Hindi has no name here on purpose: like the phone engines this layer
/// stands in for, a Hindi device reports `Unknown`, and start-up recognises it by the culture code "hi".
enum class SystemLanguage
{
    Unknown,
    Arabic,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Slovak,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

/// The language side of the device's preferred locale, read once at start-up.
/// Locale names look like "de_DE.UTF-8", "pt-BR", "zh_TW", "zh-Hant-HK" or "sr_RS@latin".
class SystemLocale final
{
public:
    /// "C", "POSIX" and empty text read as no locale: `Unknown` with an empty culture code.
    explicit SystemLocale(std::string_view localeName);

    /// The first set of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG that names a real locale.
    /// `getEnvironment` is the lookup (std::getenv by default), so tests can inject a device.
    static SystemLocale FromEnvironment(const std::function<const char*(const char*)>& getEnvironment = {});

    SystemLanguage Language() const { return m_language; }
    /// ISO 639 code in lower case ("de", "hi", "zh"); empty without a locale.
    const std::string& CultureLanguageCode() const { return m_cultureCode; }
    /// The name as given, for messages.
    const std::string& LocaleName() const { return m_localeName; }

private:
    std::string m_localeName;
    std::string m_cultureCode;
    SystemLanguage m_language = SystemLanguage::Unknown;
};

}  // namespace Platform
