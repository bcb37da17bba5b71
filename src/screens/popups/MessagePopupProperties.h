#pragma once

#include "src/frameworks/ui_frame/ScreenProperties.h"

#include <string>

namespace UI::Popups
{

/// A short notice that closes by itself.
class MessagePopupProperties final : public Kestrane::UIFramework::ScreenProperties
{
public:
    std::string Message;    // shown as it stands
    float Duration = 2.0f;  // real seconds on screen
};

}  // namespace UI::Popups
