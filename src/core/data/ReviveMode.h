#pragma once

namespace Game
{

/// How a lost run was undone. Passed and kept as these integers.
enum class ReviveMode : int
{
    None = 0,
    RewardedVideo = 1,
    Lifes = 2,
    Diamonds = 3,
};

}  // namespace Game
