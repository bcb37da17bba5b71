#pragma once

#include "platform/render/SpriteShape.h"

#include <cstdint>
#include <string>

namespace Game::Items::Weapon
{

/// The icon of one weapon, as the screens show it.
struct WeaponViewInfo
{
    std::int32_t weaponID = 0;
    std::string iconSprite;  // a picture of the sprite shape library, by name

    std::int32_t WeaponID() const { return weaponID; }
    /// Null when the library has no picture of that name.
    Platform::SpriteShape::Ref Icon() const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("weaponID", self.weaponID);
        visit("iconSprite", self.iconSprite);
    }
};

}  // namespace Game::Items::Weapon
