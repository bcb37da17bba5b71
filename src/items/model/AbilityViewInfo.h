#pragma once

#include "src/core/data/AbilityType.h"

#include "platform/render/SpriteShape.h"

#include <string>

namespace Game::Items::Ability
{

/// The icon of one ability, as the screens show it.
struct AbilityViewInfo
{
    ::Game::Items::Ability::AbilityType abilityType = ::Game::Items::Ability::AbilityType::None;
    std::string iconSprite;  // a picture of the sprite shape library, by name

    ::Game::Items::Ability::AbilityType AbilityType() const { return abilityType; }
    /// Null when the library has no picture of that name.
    Platform::SpriteShape::Ref Icon() const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("abilityType", self.abilityType);
        visit("iconSprite", self.iconSprite);
    }
};

}  // namespace Game::Items::Ability
