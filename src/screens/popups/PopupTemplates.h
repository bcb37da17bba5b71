#pragma once

namespace Platform
{
class Resources;
}

namespace UI::Popups
{

/// The templates of the general popups, each under "UI/Popups/<class>", in the game's interface look, and
/// the pictures the missile popup shows. Register them before the interface settings are loaded.
class PopupTemplates final
{
public:
    PopupTemplates() = delete;

    static void Register(Platform::Resources& resources);

    // The missile popup's pictures, registered in the sprite shape library by Register.
    static constexpr const char* MissileOnPicture = "PopupMissileOn";
    static constexpr const char* MissileOffPicture = "PopupMissileOff";
    static constexpr const char* StreakBarOnPicture = "PopupStreakBarOn";
    static constexpr const char* StreakBarOffPicture = "PopupStreakBarOff";
};

}  // namespace UI::Popups
