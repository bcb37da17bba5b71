#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{

struct ScreenRect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    bool operator==(const ScreenRect&) const = default;
};

enum class ScreenOrientation
{
    Portrait,
    Landscape,
};

/// Facts about the device and its screen. The screen size is the logical target in pixels (1080x1920 by
/// default, letterboxed into the window), so layout is the same windowed and headless.
class Device final
{
public:
    std::string ApplicationVersion = "0.0.0";
    std::string BuildVersion = "0";
    std::string ProductName = "OrbBurst";
    std::string DeviceModel = "Linux";
    bool IsAndroid = false;

    int ScreenWidth() const { return m_width; }
    int ScreenHeight() const { return m_height; }
    ScreenOrientation Orientation() const { return m_width > m_height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait; }
    ScreenRect SafeArea() const { return m_safeArea; }

    /// Sets the size (and a full safe area unless one is given) and tells the resize listeners.
    void SetScreen(int width, int height);
    void SetSafeArea(ScreenRect safeArea) { m_safeArea = safeArea; }
    using ResizeListener = std::function<void(int width, int height)>;
    int AddResizeListener(ResizeListener listener);
    void RemoveResizeListener(int id);

private:
    int m_width = 1080;
    int m_height = 1920;
    ScreenRect m_safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    std::vector<std::pair<int, ResizeListener>> m_listeners;
    int m_nextListenerId = 1;
};

}  // namespace Platform
