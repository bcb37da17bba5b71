#pragma once

namespace Pelacor::BuildInfo
{

class DebugBuildInfo;

/// Lets the build-information overlay (a framework component, which cannot see the game core's remote
/// records) read `KillSwitches.DebugInfoEnabled`. Whoever builds an overlay binds it once.
class DebugInfoKillSwitch final
{
public:
    DebugInfoKillSwitch() = delete;

    static void Bind(DebugBuildInfo& overlay);
    /// Read when asked, so the record comes from the publisher's service once it has started.
    static bool IsDebugInfoEnabled();
};

}  // namespace Pelacor::BuildInfo
