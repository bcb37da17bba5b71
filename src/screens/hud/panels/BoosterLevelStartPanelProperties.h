#pragma once

#include "src/frameworks/ui_frame/ScreenProperties.h"

#include <functional>
#include <utility>

namespace UI::Panels
{

/// The booster offer's arguments: what starts the level once the player leaves the offer.
class BoosterLevelStartPanelProperties final : public Kestrane::UIFramework::ScreenProperties
{
public:
    explicit BoosterLevelStartPanelProperties(std::function<void()> onClosed) : OnClosed(std::move(onClosed)) {}

    std::function<void()> OnClosed;
};

}  // namespace UI::Panels
