#pragma once

#include "src/core/levels/ICrossPromoMatch.h"
#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Meta
{

/// The cash-tournament cross-promotion as the game flow drives it. It belongs to the meta game; without
/// one bound the feature is off: never enabled, never active, and the calls below do nothing.
class IDravikController : public Levels::ICrossPromoMatch
{
public:
    /// Switched on remotely.
    virtual bool IsEnabled() const = 0;
    /// Shows the feature's HUD button and popups by its own rules (after any running tutorial).
    virtual void TryShow() = 0;
    virtual void Hide() = 0;
    virtual void HideButton() = 0;
    /// Stores the run's score in the match being played and opens its results on top.
    virtual void FinishMatch() = 0;
    /// Changes the game state to Waiting after 1 s of real time.
    virtual void SetWaitingStateAfterDelay() = 0;
};
ORB_INTERFACE(IDravikController);

}  // namespace Game::Meta
