#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <string>

namespace Game::Stats
{

/// Reads a theme entry for the analytics events: the entries belong to the meta features, above the core,
/// so the theme manager serves this.
class IAnalyticsThemeNames
{
public:
    virtual ~IAnalyticsThemeNames() = default;
    /// Never called with null.
    virtual std::string GetThemeFilename(const ThemeMeta* theme) const = 0;
};
ORB_INTERFACE(IAnalyticsThemeNames);

}  // namespace Game::Stats
