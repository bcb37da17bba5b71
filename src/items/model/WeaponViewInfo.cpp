/*
 * Looks the icon up by name in the shared library on every call, caching nothing here.
 */
#include "src/items/model/WeaponViewInfo.h"

#include "platform/render/SpriteShapeLibrary.h"

namespace Game::Items::Weapon
{

Platform::SpriteShape::Ref WeaponViewInfo::Icon() const { return Platform::SpriteShapeLibrary::Shared().Find(iconSprite); }

}  // namespace Game::Items::Weapon
