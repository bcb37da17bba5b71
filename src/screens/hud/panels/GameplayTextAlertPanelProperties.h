#pragma once

#include "src/frameworks/ui_frame/ScreenProperties.h"

#include <string>
#include <utility>

namespace UI::Panels
{

/// What the gameplay text alert shows and for how long.
class GameplayTextAlertPanelProperties final : public Kestrane::UIFramework::ScreenProperties
{
public:
    GameplayTextAlertPanelProperties(std::string textName, float closeDelay) : TextName(std::move(textName)), CloseDelay(closeDelay) {}

    std::string TextName;  // a localisation key
    float CloseDelay = 0.0f;  // real seconds
};

}  // namespace UI::Panels
