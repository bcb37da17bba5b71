/*
 * Allows this screen only while UseNewUpgradePanel is set, the exact opposite of UpgradePanel's
 * answer.
 */
#include "src/screens/upgrades/UpgradeNewPanel.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"

namespace UI::Panels
{

bool UpgradeNewPanel::CanInstantiate() const
{
    return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNewUpgradePanel;
}

}  // namespace UI::Panels
