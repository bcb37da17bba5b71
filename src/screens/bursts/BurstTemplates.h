#pragma once

namespace Platform
{
class Resources;
}

namespace Game::Fx
{

/// The five reward burst templates under "Fx/Bursts/" and the asset that lists them ("Fx/BurstEffectData").
class BurstTemplates final
{
public:
    BurstTemplates() = delete;

    static constexpr const char* HeartPath = "Fx/Bursts/Heart";
    static constexpr const char* DiamondPath = "Fx/Bursts/Diamond";
    static constexpr const char* CoinPath = "Fx/Bursts/Coin";
    static constexpr const char* FreezePath = "Fx/Bursts/Freeze";
    static constexpr const char* FreezeStarsPath = "Fx/Bursts/FreezeStars";

    static constexpr const char* SortingLayerName = "Effects";
    /// Over the drops, balls' bursts and missiles of the same layer: rewards are what the player watches.
    static constexpr int SortingOrder = 40;

    static void Register(Platform::Resources& resources);
};

}  // namespace Game::Fx
