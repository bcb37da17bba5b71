#pragma once

#include "platform/core/Log.h"

namespace OrbBurst::Fuzz
{

/// Readers log every refused input; at fuzzing speed that is only noise, so errors alone are printed.
inline void QuietLogs()
{
    static const bool once = [] {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
        return true;
    }();
    (void)once;
}

}  // namespace OrbBurst::Fuzz
