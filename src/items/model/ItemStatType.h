#pragma once

namespace Game::Items
{

/// Which of the player's stats an item adds to: weapons none, abilities the attack.
enum class ItemStatType : int
{
    None = 0,
    Health = 1,
    Attack = 2,
};

}  // namespace Game::Items
