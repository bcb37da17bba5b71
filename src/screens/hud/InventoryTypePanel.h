#pragma once

#include "src/screens/hud/BaseInventoryTypePanel.h"

#include "platform/core/WeakRef.h"
#include "platform/tween/Easing.h"

namespace UI::Panels
{

/// A first-generation counter: its sliding rect slides in from the right to show and back out to hide,
/// on real time, so it works while play is paused. Its object is only switched off by the visibility
/// rules (Skipits, cups).
class InventoryTypePanel final : public BaseInventoryTypePanel
{
public:
    static constexpr float ShownX = 0.0f;
    static constexpr float HiddenX = 500.0f;  // anchored x: far enough right to leave the screen
    static constexpr float SlideInSeconds = 0.5f;
    static constexpr float SlideOutSeconds = 0.15f;

    /// Set on the template: the part of the counter that slides (the counter's own rect keeps its place).
    Platform::WeakRef<Platform::UI::RectTransform> slidingRect;

    void Show() override;
    void TempShow() override;
    void Hide() override;
    bool IsShown() const { return isShown; }

protected:
    Platform::UI::RectTransform* LayoutRect() const override;
    /// Cups also show while the player has league stars, or else while a tournament runs.
    std::optional<bool> VisibilityByRules() const override;

private:
    void SlideIn();
    void SlideTo(float x, float seconds, Platform::Ease ease, bool ignoreLayoutWhenDone);
    bool StaysAfterTempShow() const;
    Platform::Routine TempShowRoutine();

    bool isShown = true;
};

}  // namespace UI::Panels
