#pragma once

#include "src/frameworks/ui_frame/ScreenProperties.h"

#include <functional>
#include <utility>

namespace UI::Panels
{

/// The level-complete screen's arguments: what runs once the screen may be left (the state opens the
/// next popups or the cross-promotion from it). May be empty.
struct LevelCompletePanelProperties : Kestrane::UIFramework::ScreenProperties
{
    explicit LevelCompletePanelProperties(std::function<void()> canSkip) : CanSkip(std::move(canSkip)) {}

    std::function<void()> CanSkip;
};

}  // namespace UI::Panels
