#pragma once

#include "src/frameworks/ui_frame/ScreenProperties.h"

namespace Game
{
struct ThemeMeta;
}

namespace UI::Popups
{

/// The theme whose unlock the popup announces.
class ThemeUnlockedPopupProperties final : public Kestrane::UIFramework::ScreenProperties
{
public:
    /// `themeMeta` is an entry of the theme collection, which outlives every screen.
    explicit ThemeUnlockedPopupProperties(const Game::ThemeMeta& themeMeta) : ThemeMeta(&themeMeta) {}

    const Game::ThemeMeta* ThemeMeta;
};

}  // namespace UI::Popups
