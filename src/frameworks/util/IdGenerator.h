#pragma once

namespace Kestrane::Utility::IdGeneration
{

/// Process-wide increasing ids shared by sounds, bullets, spawn requests and missiles. Main thread only:
/// the increment takes no lock.
class IdGenerator final
{
public:
    IdGenerator() = delete;

    /// 1 on the first call, then 2, 3, ...
    static int GetNewId();
    /// Tests only: the next id is 1 again.
    static void Reset();
};

}  // namespace Kestrane::Utility::IdGeneration
