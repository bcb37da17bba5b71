#pragma once

#include "platform/core/CancellationToken.h"

namespace Kestrane::InjectionFramework
{

/// The one process-wide cancellation token, cancelled when the application quits; every long-running
/// asynchronous loop of the game tests it.
class CancellationRoot final
{
public:
    static Platform::CancellationToken Token() { return RootSource().Token(); }
    static void Cancel() { RootSource().Cancel(); }
    /// Tests only: a fresh, uncancelled token for the next run.
    static void ResetForTests() { RootSource() = Platform::CancellationSource(); }

private:
    static Platform::CancellationSource& RootSource()
    {
        static Platform::CancellationSource source;
        return source;
    }
};

}  // namespace Kestrane::InjectionFramework
