/*
 * Connects the turret item to its delivered configuration, or to the default one, and copies it
 * polymorphically.
 */
#include "src/items/model/TurretItem.h"

#include "src/items/model/TurretConfig.h"

namespace Game::Items::Accessory
{

void TurretItem::Init() { SetConfig(::Game::Config::RemoteConfigs::GetItemOrDefault<Ability::TurretConfig>()); }

// The private copy constructor is reachable here but not from make_unique.
std::unique_ptr<IItem> TurretItem::Clone() const { return std::unique_ptr<IItem>(new TurretItem(*this)); }

}  // namespace Game::Items::Accessory
