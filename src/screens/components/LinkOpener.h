#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/PointerHandlers.h"

namespace Platform::UI
{
class Text;
}

namespace UI::Components
{

/// Opens the link of a rich text that the player taps: the tapped `<link="...">` stretch's id goes to the
/// browser. The texts come with the game (localisation tables), so the shipped-link check applies.
class LinkOpener final : public Platform::Component, public Platform::UI::IPointerClickHandler
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> text;

    void OnPointerClick(const Platform::UI::PointerEventData& eventData) override;
};

}  // namespace UI::Components
