#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Levels
{

/// Whether a cross-promotion match is in play: such a match has no boss levels and an endless quota.
class ICrossPromoMatch
{
public:
    virtual ~ICrossPromoMatch() = default;
    virtual bool IsActive() const = 0;
};
ORB_INTERFACE(ICrossPromoMatch);

}  // namespace Game::Levels
