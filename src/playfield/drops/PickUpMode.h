#pragma once

namespace Game::Drops
{

/// What a collected generic drop does.
enum class PickUpMode : int
{
    None = 0,             // back to its pool at once
    MoveToChargeBar = 1,  // flies to the ability charge bar first
};

}  // namespace Game::Drops
