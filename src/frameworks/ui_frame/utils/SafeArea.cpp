/*
 * Keeps a rectangle's anchors matched to the device's safe area by polling it every frame. Awake
 * finds the rectangle and applies the area once; after that Update calls Refresh, which compares
 * the device's values with the last ones applied and goes on to ApplySafeArea only when something
 * differs.
 */
#include "src/frameworks/ui_frame/utils/SafeArea.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <charconv>
#include <string>

namespace Kestrane::UIFramework::Utils
{
namespace
{
// Invariant shortest form: log lines must not depend on the process locale.
std::string Number(float value)
{
    std::array<char, 32> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    // to_chars writes no terminating null, so the string is cut at the end pointer it returns.
    return std::string(digits.data(), result.ptr);
}
}  // namespace

void SafeArea::Awake()
{
    Panel = Platform::UI::RectTransform::Of(GetSceneObject());
    if (Panel.Get() == nullptr)
    {
        Platform::Log::Error("[SafeArea] " + GetSceneObject().GetName() + " has no interface rectangle; destroying it");
        Platform::Runtime::Current().Destroy(GetSceneObject());
        return;
    }
    Refresh();
}

void SafeArea::Update() { Refresh(); }

void SafeArea::Refresh()
{
    if (Panel.Get() == nullptr)
        return;
    const Platform::Device& device = Platform::Runtime::Current().GetDevice();
    const Platform::ScreenRect area = device.SafeArea();
    const bool screenChanged = device.ScreenWidth() != LastScreenWidth || device.ScreenHeight() != LastScreenHeight ||
                               device.Orientation() != LastOrientation;
    if (area == LastSafeArea && !screenChanged)
        return;
    // Stored before the call because ApplySafeArea takes the full screen size from these fields.
    LastScreenWidth = device.ScreenWidth();
    LastScreenHeight = device.ScreenHeight();
    LastOrientation = device.Orientation();
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Platform::ScreenRect area)
{
    // The area is remembered as the device reported it, before the axes below are widened. Storing
    // the widened one would make Refresh see a change every frame.
    LastSafeArea = area;
    const float width = static_cast<float>(LastScreenWidth);
    const float height = static_cast<float>(LastScreenHeight);
    if (!ConformX)
    {
        // With ConformX off, an area of x 40 and width 1000 on a 1080 wide screen becomes x 0 and
        // width 1080.
        area.X = 0.0f;
        area.Width = width;
    }
    if (!ConformY)
    {
        area.Y = 0.0f;
        area.Height = height;
    }
    Platform::Vector2 anchorMin;
    Platform::Vector2 anchorMax;
    // The anchors stay as they were when the conversion returns false.
    if (Platform::UI::RectTransform::SafeAreaToAnchors(area, width, height, anchorMin, anchorMax))
        if (Platform::UI::RectTransform* rect = Panel.Get())
            rect->SetAnchors(anchorMin, anchorMax);
    if (Logging)
        Platform::Log::Debug("New safe area applied to " + GetSceneObject().GetName() + ": x=" + Number(area.X) +
                             ", y=" + Number(area.Y) + ", w=" + Number(area.Width) + ", h=" + Number(area.Height) +
                             " on full extents w=" + Number(width) + ", h=" + Number(height));
}

}  // namespace Kestrane::UIFramework::Utils
