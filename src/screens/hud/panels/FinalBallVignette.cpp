/*
 * Forwards the final-ball flash to the linked vignette, and does nothing without one.
 */
#include "src/screens/hud/panels/FinalBallVignette.h"

#include "src/screens/components/VignetteComponent.h"

namespace UI::Panels
{

void FinalBallVignette::ShowFinalBallVignette()
{
    if (UI::Components::VignetteComponent* shown = vignette.Get())
        shown->ShowFinalBallVignette();
}

}  // namespace UI::Panels
