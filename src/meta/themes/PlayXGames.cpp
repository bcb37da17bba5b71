/*
 * Gets the quest text by key and inserts the target.
 */
#include "src/meta/themes/PlayXGames.h"

namespace Game
{

std::string PlayXGames::GetInfoText(int targetValue) const { return TranslateWithTarget("THEME_PLAY_X_GAMES", targetValue); }

}  // namespace Game
