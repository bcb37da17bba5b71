#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>
#include <string>

namespace Game
{
struct ThemeMeta;
}

namespace UI::Popups
{

/// What the theme cards show of one theme and its unlock quest.
struct ThemeCard
{
    std::string Thumbnail;            // the theme's picture, by name in the sprite shape library
    std::int32_t Target = 0;          // the quest's target (UnlockConditionTarget)
    std::int32_t CurrentValue = 0;    // the player's progress towards it
    std::string InfoText;             // the quest as the cards explain it; empty when the quest is unknown

    /// The share of the quest done, as a float; 1 for a target of 0 or less, a quest with nothing to do.
    float Progress() const { return Target > 0 ? static_cast<float>(CurrentValue) / static_cast<float>(Target) : 1.0f; }
};

/// The themes as the theme popups read them. The theme manager lives above the screens and serves this;
/// it describes the quest through its unlock condition (GetUnlockCondition(meta), then the condition's
/// GetCurrentValue() and GetInfoText(target)).
class IThemeCardSource
{
public:
    virtual ~IThemeCardSource() = default;
    /// `meta` is an entry of the theme collection.
    virtual ThemeCard GetThemeCard(const Game::ThemeMeta& meta) const = 0;
};
ORB_INTERFACE(IThemeCardSource);

}  // namespace UI::Popups
