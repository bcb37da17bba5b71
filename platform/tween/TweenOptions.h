#pragma once

#include <cstdint>

namespace Platform
{

/// What a tween does after each pass: start over, play back (yoyo), or carry on from where the last
/// pass ended (incremental: each pass adds the change once more).
enum class LoopType : std::uint8_t
{
    Restart,
    Yoyo,
    Incremental,
};

/// The clock a tween follows. Real time keeps running while the time scale is 0 (pause, slow-motion
/// transitions that set the time scale themselves).
enum class TimeMode : std::uint8_t
{
    Scaled,
    Real,
};

/// How a rotation tween travels: the shortest way between the two orientations, or through the Euler
/// angles as given, so that 0 to 360 is one full turn.
enum class RotateMode : std::uint8_t
{
    Shortest,
    FullTurns,
};

}  // namespace Platform
