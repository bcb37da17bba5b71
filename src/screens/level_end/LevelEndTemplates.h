#pragma once

namespace Platform
{
class Resources;
}

namespace UI::Panels
{

/// The templates of the screens that end a level or a run: level complete, second chance, game over
/// and skip level, and the pictures of the win-streak missiles they show.
class LevelEndTemplates final
{
public:
    LevelEndTemplates() = delete;

    static constexpr const char* LevelCompletePath = "UI/Panels/LevelCompletePanel";
    static constexpr const char* SecondChancePath = "UI/Panels/SecondChancePanel";
    static constexpr const char* GameOverPath = "UI/Panels/GameOverPanel";
    static constexpr const char* SkipLevelPath = "UI/Panels/SkipLevelPanel";

    static constexpr const char* MissileOnPicture = "LevelEndMissileOn";
    static constexpr const char* MissileOffPicture = "LevelEndMissileOff";
    static constexpr const char* StreakBarOnPicture = "LevelEndStreakBarOn";
    static constexpr const char* StreakBarOffPicture = "LevelEndStreakBarOff";

    static void Register(Platform::Resources& resources);
};

}  // namespace UI::Panels
