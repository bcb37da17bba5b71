#pragma once

namespace Game::Ball
{

enum class BallState : int
{
    None = 0,
    /// Entering from a side (or a boss from above): moved by its entry, hit only by a real collider touch.
    Appearing = 1,
    Normal = 2,
    /// The value reached zero; every further contact is ignored.
    Blasted = 3,
};

}  // namespace Game::Ball
