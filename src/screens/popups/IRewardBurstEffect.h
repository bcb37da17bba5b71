#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Math.h"

namespace Game::Data
{
enum class InventoryType : int;
}

namespace UI::Popups
{

/// The reward burst (pictures of coins, diamonds or hearts scattering from a world point towards their
/// counter) as the reward popups ask for it. Decoration only: the wallet is credited by the caller. The
/// burst effects are not built yet; without one bound, a reward shows no burst.
class IRewardBurstEffect
{
public:
    virtual ~IRewardBurstEffect() = default;
    /// `type` is Coin, Diamond or ExtraLife.
    virtual void DoBurstEffect(Platform::Vector3 position, int numberToSpawn, Game::Data::InventoryType type) = 0;
};
ORB_INTERFACE(IRewardBurstEffect);

}  // namespace UI::Popups
