/*
 * Words the quest through the translator, target filled in.
 */
#include "src/meta/themes/PassXScore.h"

namespace Game
{

std::string PassXScore::GetInfoText(int targetValue) const { return TranslateWithTarget("THEME_SCORE_X_POINTS", targetValue); }

}  // namespace Game
