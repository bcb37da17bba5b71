#pragma once

#include "src/playfield/cannon/CannonMeta.h"

#include "src/frameworks/ui_frame/ScreenProperties.h"

namespace UI::Popups
{

/// The locked cannon skin offered for diamonds. A copy of the collection's entry.
class CannonSkinItemPopupProperties final : public Kestrane::UIFramework::ScreenProperties
{
public:
    explicit CannonSkinItemPopupProperties(const Game::Cannon::CannonMeta& cannonMeta) : CannonMeta(cannonMeta) {}

    Game::Cannon::CannonMeta CannonMeta;
};

}  // namespace UI::Popups
