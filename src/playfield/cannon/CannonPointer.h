#pragma once

namespace Game::Cannon
{

/// The one finger the cannons follow: the primary pointer. Further fingers are ignored, and there is no
/// dead zone around the cannon.
class CannonPointer final
{
public:
    CannonPointer() = delete;

    /// The primary button (the first finger, or the left mouse button) is held this frame.
    static bool IsPrimaryHeld();
    /// The primary pointer's screen x, in pixels of the logical target.
    static float ScreenX();
    /// The pointer is over an interface element, tested for the pointer and, when there are touches,
    /// for the first touch's finger. No interface system: never over one.
    static bool IsOverInterface();
    /// The main cannon's target for a pointer at `screenX`: the screen's full width maps onto -4.5..+4.5,
    /// clamped to the -4..+4 the cannon may reach. A screen of no width reads as its middle.
    static float ToFieldX(float screenX, float screenWidth);
};

}  // namespace Game::Cannon
