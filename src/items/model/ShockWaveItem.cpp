/*
 * Connects the shock-wave item to its delivered configuration, or to the default one, and copies
 * it polymorphically.
 */
#include "src/items/model/ShockWaveItem.h"

#include "src/items/model/ShockWaveConfig.h"

namespace Game::Items::Accessory
{

void ShockWaveItem::Init() { SetConfig(::Game::Config::RemoteConfigs::GetItemOrDefault<Ability::ShockWaveConfig>()); }

// Calls new directly, as the copy constructor is private to the class.
std::unique_ptr<IItem> ShockWaveItem::Clone() const { return std::unique_ptr<IItem>(new ShockWaveItem(*this)); }

}  // namespace Game::Items::Accessory
