#pragma once

namespace Platform
{
class Runtime;
}

namespace Game
{

inline constexpr const char* BootSceneName = "Boot";
inline constexpr const char* GameSceneName = "Game";
/// The pictures of the abilities and weapons (content text of shapes).
inline constexpr const char* ItemIconsPath = "Items/ItemIcons";

/// What an editor would hold: the scenes and templates of the game, registered with the runtime.
void RegisterGameContent(Platform::Runtime& runtime, bool withDeveloperKeyboard);

}  // namespace Game
