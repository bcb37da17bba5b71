/*
 * Connects the laser item to its delivered configuration, or to the default one, and copies it
 * polymorphically.
 */
#include "src/items/model/LaserBeamItem.h"

#include "src/items/model/LaserBeamConfig.h"

namespace Game::Items::Accessory
{

void LaserBeamItem::Init() { SetConfig(::Game::Config::RemoteConfigs::GetItemOrDefault<Ability::LaserBeamConfig>()); }

// Uses new because make_unique cannot reach the private copy constructor.
std::unique_ptr<IItem> LaserBeamItem::Clone() const { return std::unique_ptr<IItem>(new LaserBeamItem(*this)); }

}  // namespace Game::Items::Accessory
