#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <string>

namespace Game
{

/// The quest that unlocks a theme. A theme names its quest by class name (ThemeMeta::UnlockConditionName)
/// and gives the target; the quest measures the player's progress towards it.
class IThemeUnlockCondition
{
public:
    virtual ~IThemeUnlockCondition() = default;
    virtual int GetCurrentValue() const = 0;
    /// True when the current value is at least the target.
    virtual bool Evaluate(int targetValue) const = 0;
    /// The quest as the theme cards explain it.
    virtual std::string GetInfoText(int targetValue) const = 0;
};
ORB_INTERFACE(IThemeUnlockCondition);

}  // namespace Game
