/*
 * Fills the target number into translated quest texts, falling back to the key itself when no
 * translator is bound.
 */
#include "src/meta/themes/AThemeUnlockCondition.h"

#include "src/core/services/ITextTranslator.h"

#include "src/frameworks/injection/InjectionFields.h"

#include <charconv>

namespace Game
{

void AThemeUnlockCondition::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.InjectOptional(localization);
}

std::string AThemeUnlockCondition::TranslateWithTarget(std::string_view key, int targetValue) const
{
    constexpr std::string_view Placeholder = "{0}";
    std::string text = localization != nullptr ? localization->Translate(key) : std::string(key);
    const std::string target = Digits(targetValue);
    // The search resumes after the inserted digits: in "Play {0} games" with 25, the match is at 5
    // and the next search starts at 7.
    for (std::size_t at = text.find(Placeholder); at != std::string::npos; at = text.find(Placeholder, at + target.size()))
        text.replace(at, Placeholder.size(), target);
    return text;
}

std::string AThemeUnlockCondition::Digits(int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

}  // namespace Game
