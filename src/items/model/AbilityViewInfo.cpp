/*
 * Looks the picture up by name in the shared library at each call and keeps no result in the
 * entry.
 */
#include "src/items/model/AbilityViewInfo.h"

#include "platform/render/SpriteShapeLibrary.h"

namespace Game::Items::Ability
{

Platform::SpriteShape::Ref AbilityViewInfo::Icon() const { return Platform::SpriteShapeLibrary::Shared().Find(iconSprite); }

}  // namespace Game::Items::Ability
