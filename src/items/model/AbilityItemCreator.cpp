/*
 * Turns an ability type into a ready item by way of a table of factory functions. The table is
 * scanned in order, and a type without a row ends in an exception.
 */
#include "src/items/model/AbilityItemCreator.h"

#include "src/items/model/BarrierItem.h"
#include "src/items/model/LaserBeamItem.h"
#include "src/items/model/ShockWaveItem.h"
#include "src/items/model/TurretItem.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Items::Ability
{
namespace
{

// Returns the base pointer whatever T is, so the address of each instantiation fits Factory.
template <class T>
std::unique_ptr<AbilityItem> Make()
{
    return std::make_unique<T>();
}

using Factory = std::unique_ptr<AbilityItem> (*)();

// The row count is part of the type: a fifth row does not compile until the 4 is raised.
const std::array<std::pair<AbilityType, Factory>, 4> ItemClasses = {{
    {AbilityType::ShockWave, &Make<Accessory::ShockWaveItem>},
    {AbilityType::Barrier, &Make<Accessory::BarrierItem>},
    {AbilityType::Turret, &Make<Accessory::TurretItem>},
    {AbilityType::Laser, &Make<Accessory::LaserBeamItem>},
}};

}  // namespace

std::unique_ptr<AbilityItem> AbilityItemCreator::CreateAbility(AbilityType abilityType) const
{
    for (const auto& [type, make] : ItemClasses)
    {
        if (type != abilityType)
            continue;
        std::unique_ptr<AbilityItem> item = make();
        // Runs on the finished object, so the call reaches the concrete class's override, where a
        // barrier, for one, takes its configuration.
        item->Init();
        return item;
    }
    throw std::out_of_range("No item class for the ability type " + std::to_string(static_cast<int>(abilityType)));
}

}  // namespace Game::Items::Ability
