#pragma once

namespace Platform
{
class Resources;
}

namespace Game::Drops
{

/// The drop templates the drop manager pools: coin, diamond, power-up, star and cup under "Prefabs/", and
/// the generic drops weapons ask for under "Prefabs/GenericDrops/".
class DropTemplates final
{
public:
    DropTemplates() = delete;

    static constexpr const char* DropLayerName = "Drop";  // the collision layer the cannon collects from
    static constexpr const char* SortingLayerName = "Effects";
    static constexpr const char* EnergyCellPath = "Prefabs/GenericDrops/drop_BFG";
    static constexpr const char* EnergyCellId = "drop_BFG";  // the charge refill of the built-in weapon table

    static void Register(Platform::Resources& resources);
};

}  // namespace Game::Drops
