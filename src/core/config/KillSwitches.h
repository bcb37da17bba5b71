#pragma once

#include "src/core/config/RemoteConfigs.h"

namespace Pelacor
{

/// Remote switches that turn developer aids on in builds already shipped. Keys are the field names.
class KillSwitches final : public Game::Config::RemoteConfigs
{
public:
    bool DebugInfoEnabled = false;  // the build-information overlay of test builds

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("DebugInfoEnabled", self.DebugInfoEnabled);
    }
};

}  // namespace Pelacor
