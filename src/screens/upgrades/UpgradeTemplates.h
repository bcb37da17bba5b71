#pragma once

namespace Platform
{
class Resources;
}

namespace UI::Panels
{

/// The templates of the upgrade screens: both generations and the burst effect of the tabbed one.
class UpgradeTemplates final
{
public:
    UpgradeTemplates() = delete;

    static constexpr const char* UpgradePanelPath = "UI/Panels/UpgradePanel";
    static constexpr const char* UpgradeNewPanelPath = "UI/Panels/UpgradeNewPanel";
    static constexpr const char* UpgradeParticlePath = "UI/Effects/UpgradeParticle";

    /// Registers the three templates; the screens' templates look the effect up in the same store.
    static void Register(Platform::Resources& resources);
};

}  // namespace UI::Panels
