#pragma once

#include "src/frameworks/ui_frame/LayerInfo.h"

#include "platform/core/Math.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class Resources;
}

namespace Kestrane::UIFramework
{

class UIFrame;

/// The interface settings asset (content/UISettings.json): the frame's canvas and its layers, first drawn
/// first. Keys are the field names; the two modes are written by name ("ScreenSpaceCamera", "Expand"),
/// a layer's type as "Panel" or "Popup", the resolution as {"x": 1080, "y": 1920}.
class UISettings final
{
public:
    static constexpr std::string_view AssetPath = "UISettings";

    Platform::UI::CanvasRenderMode renderMode = Platform::UI::CanvasRenderMode::ScreenSpaceCamera;
    std::string sortingLayerName = "UI";
    std::int32_t orderInLayer = 10000;
    Platform::UI::ScreenMatchMode screenMatchMode = Platform::UI::ScreenMatchMode::Expand;
    Platform::Vector2 referenceResolution{1080.0f, 1920.0f};
    float referencePixelsPerUnit = 100.0f;
    std::vector<LayerInfo> layers;

    /// Reads settings from JSON text over the constructor values; false, with `settings` untouched and
    /// the failing field in `error`, when the text does not read.
    static bool FromText(std::string_view text, UISettings& settings, std::string& error);
    /// The asset at `path` of the resource store, validated against the templates registered there (so
    /// register the screen templates first). A missing or unreadable asset is logged and gives the
    /// constructor values, which hold no layer.
    static UISettings Load(const Platform::Resources& resources, std::string_view path = AssetPath);

    /// Clears every entry whose template makes a screen class already listed by an earlier entry of any
    /// layer (template emptied, flags false) and logs "List has a component with the same type {0}".
    /// Entries without a template, or whose template is not registered, are left for the frame to report.
    void Validate(const Platform::Resources& resources);

    /// A new scene object "[UIFrame]" in the active scene with the canvas, its scaler and the frame built
    /// from these settings. The scaler matches height on screens at most 1.35 times as high as wide
    /// (tablets) and width otherwise, as the screen is now.
    UIFrame& BuildUIFrame() const;
};

}  // namespace Kestrane::UIFramework
