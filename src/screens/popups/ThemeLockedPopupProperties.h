#pragma once

#include "src/frameworks/ui_frame/ScreenProperties.h"

namespace Game
{
struct ThemeMeta;
}

namespace UI::Popups
{

/// The locked theme whose quest the popup explains.
class ThemeLockedPopupProperties final : public Kestrane::UIFramework::ScreenProperties
{
public:
    /// `themeMeta` is an entry of the theme collection, which outlives every screen.
    explicit ThemeLockedPopupProperties(const Game::ThemeMeta& themeMeta) : ThemeMeta(&themeMeta) {}

    const Game::ThemeMeta* ThemeMeta;
};

}  // namespace UI::Popups
