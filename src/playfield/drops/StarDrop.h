#pragma once

#include "src/playfield/drops/ADrop.h"

namespace Game::Drops
{

/// A tournament star, dropped as the level progresses; it never times out.
class StarDrop final : public ADrop
{
};

}  // namespace Game::Drops
