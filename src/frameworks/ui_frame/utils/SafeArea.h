#pragma once

#include "platform/core/Component.h"
#include "platform/core/Device.h"
#include "platform/core/WeakRef.h"

namespace Platform::UI
{
class RectTransform;
}

namespace Kestrane::UIFramework::Utils
{

/// Fits its interface rectangle to the device's safe area (clear of notches and rounded corners), and
/// again whenever the safe area, the screen size or the orientation changes. The object must have a
/// rectangle; without one it logs an error and destroys itself.
class SafeArea final : public Platform::Component
{
public:
    /// Off: the rectangle keeps the full screen width.
    bool ConformX = true;
    /// Off: the rectangle keeps the full screen height.
    bool ConformY = true;
    bool Logging = false;

    void Awake() override;
    void Update() override;

    void Refresh();

private:
    void ApplySafeArea(Platform::ScreenRect area);

    Platform::WeakRef<Platform::UI::RectTransform> Panel;
    Platform::ScreenRect LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
    int LastScreenWidth = 0;
    int LastScreenHeight = 0;
    Platform::ScreenOrientation LastOrientation = Platform::ScreenOrientation::Portrait;
};

}  // namespace Kestrane::UIFramework::Utils
