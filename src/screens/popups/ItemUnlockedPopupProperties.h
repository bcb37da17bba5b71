#pragma once

#include "src/items/model/ItemType.h"

#include "src/frameworks/ui_frame/ScreenProperties.h"

namespace UI::Popups
{

/// The item to announce: a weapon by its id, or an ability (item type Accessory) by its AbilityType value.
class ItemUnlockedPopupProperties final : public Kestrane::UIFramework::ScreenProperties
{
public:
    ItemUnlockedPopupProperties(Game::Items::ItemType itemType, int itemSubType) : ItemType(itemType), ItemSubType(itemSubType) {}

    Game::Items::ItemType ItemType;
    int ItemSubType;
};

}  // namespace UI::Popups
