/*
 * Sets up a level's model and decides whether it is a boss level.
 */
#include "src/core/levels/LevelModel.h"

#include "src/core/levels/ICrossPromoMatch.h"

namespace Game::Levels
{

LevelModel::LevelModel(std::int32_t level, const ICrossPromoMatch* crossPromoMatch)
    : LevelNo(level), crossPromoMatch(crossPromoMatch)
{
}

bool LevelModel::IsBossLevel() const
{
    // Without a match object the modulo alone decides: levels 5 and 10 qualify, 7 does not.
    const bool isMatchActive = crossPromoMatch != nullptr && crossPromoMatch->IsActive();
    return LevelNo % 5 == 0 && !isMatchActive;
}

}  // namespace Game::Levels
