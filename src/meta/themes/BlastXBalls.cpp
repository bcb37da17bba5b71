/*
 * Words the quest in fixed English, without the translator.
 */
#include "src/meta/themes/BlastXBalls.h"

namespace Game
{

std::string BlastXBalls::GetInfoText(int targetValue) const { return "Blast " + Digits(targetValue) + " balls"; }

}  // namespace Game
