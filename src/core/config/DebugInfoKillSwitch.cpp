/*
 * Hands the overlay the address of a static function that asks for the KillSwitches record on
 * every call, so no record is held here.
 */
#include "src/core/config/DebugInfoKillSwitch.h"

#include "src/core/config/KillSwitches.h"
#include "src/frameworks/devtools/DebugBuildInfo.h"

namespace Pelacor::BuildInfo
{

void DebugInfoKillSwitch::Bind(DebugBuildInfo& overlay) { overlay.SetDebugInfoSwitch(&DebugInfoKillSwitch::IsDebugInfoEnabled); }

bool DebugInfoKillSwitch::IsDebugInfoEnabled()
{
    return Game::Config::RemoteConfigs::GetItemOrDefault<KillSwitches>().DebugInfoEnabled;
}

}  // namespace Pelacor::BuildInfo
