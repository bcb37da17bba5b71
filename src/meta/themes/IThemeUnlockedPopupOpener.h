#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game
{

struct ThemeMeta;

/// Opens the theme-unlocked popup for one theme: ThemeUnlockedPopup with ThemeUnlockedPopupProperties(meta)
/// through the screen frame. The popup is served by whoever builds it; the theme manager only decides when.
class IThemeUnlockedPopupOpener
{
public:
    virtual ~IThemeUnlockedPopupOpener() = default;
    /// `meta` is an entry of the theme collection and lives as long as the theme manager.
    virtual void OpenThemeUnlockedPopup(const ThemeMeta& meta) = 0;
};
ORB_INTERFACE(IThemeUnlockedPopupOpener);

}  // namespace Game
