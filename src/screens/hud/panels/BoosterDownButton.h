#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace UI::Panels
{

/// The booster offer's skip control. It answers the finger going down on it, not a completed click, so
/// the level starts at the touch; the offline gate, when there is one, may show its popup instead.
class BoosterDownButton final : public Platform::Component, public Platform::UI::IPointerDownHandler
{
public:
    Platform::UI::UiEvent<> OnClick;

    void OnPointerDown(const Platform::UI::PointerEventData& eventData) override;
};

}  // namespace UI::Panels
