#pragma once

#include "src/screens/hud/BaseInventoryHudPanel.h"
#include "src/screens/hud/InventoryNewTypePanel.h"

#include "platform/core/WeakRef.h"
#include "platform/tween/Easing.h"

#include <vector>

namespace Platform::UI
{
class Image;
}

namespace UI::Components
{
class ContentSizeFitterRefresher;
}

namespace UI::Panels
{

/// The second-generation currency HUD: its counters fade in and out over a background strip that fades
/// with them, and tapping a counter in the menu opens the shop. Made only while remote configuration
/// chooses the second generation.
class InventoryNewHudPanel final : public BaseInventoryHudPanel
{
public:
    static constexpr float BackgroundFadeSeconds = 0.15f;

    // Set on the content.
    Platform::WeakRef<UI::Components::ContentSizeFitterRefresher> contentSizeFitterRefresher;
    Platform::WeakRef<Platform::UI::Image> background;
    /// Coins, diamonds, extra lives, Skipits, cups.
    std::vector<Platform::WeakRef<InventoryNewTypePanel>> allTypePanels;

    bool CanInstantiate() const override;

    /// Remembers the counters on show.
    void SavePreviousTypePanels();
    /// Shows the remembered counters and hides the others.
    void ShowPreviousTypePanels();
    void ShowAllTypePanels();
    /// Lays the row out again at once.
    void RefreshContent();
    void RefreshContentWithDelay();

    void ShowBackground() override;
    void HideBackground() override;
    float BackgroundAlpha() const { return backgroundAlpha; }

protected:
    std::span<const StateRow> StateTable() const override;
    void OnCreated() override;

private:
    void FadeBackground(float alpha, Platform::Ease ease);
    Platform::Routine RefreshNextFrame();

    std::vector<Platform::WeakRef<InventoryNewTypePanel>> previousTypePanels;
    float backgroundAlpha = 1.0f;  // as authored, read when the screen is made
};

}  // namespace UI::Panels
