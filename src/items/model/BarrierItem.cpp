/*
 * Ties the barrier item to its remote configuration and makes copies of it.
 */
#include "src/items/model/BarrierItem.h"

#include "src/items/model/BarrierConfig.h"

namespace Game::Items::Accessory
{

// SetConfig keeps only the address, so the configuration must outlive the item.
void BarrierItem::Init() { SetConfig(::Game::Config::RemoteConfigs::GetItemOrDefault<Ability::BarrierConfig>()); }

std::unique_ptr<IItem> BarrierItem::Clone() const { return std::unique_ptr<IItem>(new BarrierItem(*this)); }

}  // namespace Game::Items::Accessory
