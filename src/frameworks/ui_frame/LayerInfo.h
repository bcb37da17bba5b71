#pragma once

#include "src/frameworks/ui_frame/LayerType.h"
#include "src/frameworks/ui_frame/ScreenInfo.h"

#include <string>
#include <vector>

namespace Kestrane::UIFramework
{

/// One layer of the interface settings.
struct LayerInfo
{
    /// The layer object's name and its key in UIFrame::GetLayer(name).
    std::string Name;
    // Qualified: the field takes the type's own name.
    UIFramework::LayerType LayerType = UIFramework::LayerType::Panel;
    std::vector<ScreenInfo> Screens;
};

}  // namespace Kestrane::UIFramework
