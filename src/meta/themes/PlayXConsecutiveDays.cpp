/*
 * Takes the quest text from the translator, with its target.
 */
#include "src/meta/themes/PlayXConsecutiveDays.h"

namespace Game
{

std::string PlayXConsecutiveDays::GetInfoText(int targetValue) const { return TranslateWithTarget("THEME_PLAY_X_DAYS", targetValue); }

}  // namespace Game
