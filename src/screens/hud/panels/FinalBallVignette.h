#pragma once

#include "src/playfield/spawn/IFinalBallVignette.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace UI::Components
{
class VignetteComponent;
}

namespace UI::Panels
{

/// The screen-edge vignette as the ball spawner reaches it: the final-ball flash of the vignette beside it.
class FinalBallVignette final : public Platform::Component, public Game::Spawn::IFinalBallVignette
{
public:
    // Set on the template.
    Platform::WeakRef<UI::Components::VignetteComponent> vignette;

    void ShowFinalBallVignette() override;
};

}  // namespace UI::Panels
