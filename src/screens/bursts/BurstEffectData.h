#pragma once

#include <string_view>

namespace Platform
{
struct Template;
}

namespace Game::Fx
{

/// The reward burst pictures, a typed asset of the resource store. Templates belong to the store, which
/// outlives every scene; any of them may be missing, and its bursts are then skipped.
struct BurstEffectData
{
    static constexpr std::string_view ResourcePath = "Fx/BurstEffectData";

    const Platform::Template* HeartTemplate = nullptr;
    const Platform::Template* DiamondTemplate = nullptr;
    /// Carries a CoinView that shows the denomination of each coin.
    const Platform::Template* CoinTemplate = nullptr;
    const Platform::Template* FreezeTemplate = nullptr;
    const Platform::Template* FreezeStarsTemplate = nullptr;
};

}  // namespace Game::Fx
