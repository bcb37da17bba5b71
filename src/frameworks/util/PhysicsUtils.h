#pragma once

namespace Game::Utils
{

/// Keeps the 3D debris flying while play is frozen (time scale 0, after the cannon's explosion): the world's
/// own stepping goes off and it is stepped by hand before every rendered frame until the time scale leaves
/// 0 or the application quits.
class PhysicsUtils final
{
public:
    PhysicsUtils() = delete;

    /// Starts a run on the process-wide routine runner and returns at its first wait; nothing when a run is
    /// active already.
    static void SimulateWhileTimeScaleIsZero();
    static bool IsSimulating();
    /// Tests only: forgets a run whose runtime went away.
    static void ResetForTests();
};

}  // namespace Game::Utils
