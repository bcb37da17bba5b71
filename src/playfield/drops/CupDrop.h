#pragma once

#include "src/playfield/drops/ADrop.h"

namespace Game::Drops
{

/// A league cup, dropped as the level progresses; it never times out.
class CupDrop final : public ADrop
{
};

}  // namespace Game::Drops
