/*
 * Checks what the item-unlocked popup shows for a weapon or an ability and what the player owns
 * once it has closed. Opening only presents the item; the tests look for the grant, the equipping,
 * the saved announcement and the unlock signal after the closing has settled. Announce opens the
 * popup for an item type and subtype, and a listener collects the unlock signals so that a doubled
 * grant shows up as a second entry. Item ownership lasts through a test, so later cases build on
 * the items of earlier ones.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/ItemUnlockedPopup.h"

#include "src/items/model/AbilityItem.h"
#include "src/items/model/WeaponItem.h"
#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/WeaponUnlockedPopupData.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace UI::Popups::Testing
{
namespace
{

using Game::Items::ItemType;
using Game::Items::Ability::AbilityItem;
using Game::Items::Ability::AbilityType;
using Game::Items::Weapon::WeaponItem;

class ItemUnlockedPopupTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        // Only these keys get a text. Weapon 5 has a name but no description here, and weapon 9
        // has neither, which is what the missing-text checks rely on.
        for (const char* key : {"WEAPON_UNLOCKED_POPUP_HEADER", "ABILITY_UNLOCKED_POPUP_HEADER", "WEAPON_1_NAME", "WEAPON_1_DESC",
                                "WEAPON_2_NAME", "WEAPON_5_NAME", "ABILITY_LASER_NAME", "ABILITY_LASER_DESC"})
            UseEnglish(key);
        // The fixture is the listener's owner, which lets TearDown remove it with one call before
        // the rig goes away.
        rig.core.hub.Get<Game::Signals::ItemUnlockedSignal>().AddListener(
            this, [this](ItemType type, int subType) { unlocked.emplace_back(type, subType); });
    }
    void TearDown() override
    {
        rig.core.hub.RemoveAllListeners(this);
        PopupsFixture::TearDown();
    }
    ItemUnlockedPopup& Announce(ItemType type, int subType) { return Open<ItemUnlockedPopup>(ItemUnlockedPopupProperties(type, subType)); }
    bool OwnsWeapon(int id) const
    {
        // Searches by weapon id over the owned items, so it tells whether the weapon is held, not
        // how many copies there are; the tests compare the list's size for that.
        const std::vector<WeaponItem*> owned = items.GetAllItems<WeaponItem>();
        return std::any_of(owned.begin(), owned.end(), [id](const WeaponItem* item) { return item->WeaponID() == id; });
    }
    AbilityItem* OwnedAbility(AbilityType type) const
    {
        for (AbilityItem* item : items.GetAllItems<AbilityItem>())
            if (item->Type() == type)
                return item;
        // Null means the ability isn't owned, so tests assert on the result before asking about
        // its equipped state.
        return nullptr;
    }
    std::vector<std::pair<ItemType, int>> unlocked;
};

TEST_F(ItemUnlockedPopupTest, AWeaponCardShowsTheWeaponAndLogsWhatItLacks)
{
    // One capture spans the three showings, so each later count names its weapon id to stay
    // separate from the others.
    Platform::LogCapture log;
    ItemUnlockedPopup& popup = Announce(ItemType::Weapon, 1);
    EXPECT_EQ(popup.headerText->GetText(), "New weapon unlocked!");
    EXPECT_EQ(popup.iconImage->GetPicture(), "Triangle");
    EXPECT_EQ(popup.itemNameText->GetText(), "Minigun");
    EXPECT_EQ(popup.itemDescriptionText->GetText(), "Sprays bullets at a furious rate, then reloads.");
    EXPECT_EQ(Plays("Unlock"), 1u);
    EXPECT_EQ(rig.core.publisher.CallCount("HideCrossPromotion"), 1u);
    // Checked before the incomplete weapons are announced, because those log errors with this same
    // beginning.
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "Can't find"));
    frame->Close<ItemUnlockedPopup>();
    Settle();

    // Weapon 5 has no description: its name shows, the last description stays, one error says why.
    Announce(ItemType::Weapon, 5);
    EXPECT_EQ(popup.itemNameText->GetText(), "Saw Launcher");
    EXPECT_EQ(popup.iconImage->GetPicture(), "Capsule");
    EXPECT_EQ(popup.itemDescriptionText->GetText(), "Sprays bullets at a furious rate, then reloads.");
    EXPECT_EQ(log.Count("Can't find weapon description for 5"), 1u);
    frame->Close<ItemUnlockedPopup>();
    Settle();

    // A weapon without a view or name keeps the last picture and name.
    Announce(ItemType::Weapon, 9);
    EXPECT_EQ(popup.iconImage->GetPicture(), "Capsule");
    EXPECT_EQ(log.Count("Can't find weapon view for 9"), 1u);
    EXPECT_EQ(log.Count("Can't find weapon name for 9"), 1u);
}

TEST_F(ItemUnlockedPopupTest, AnAbilityCardShowsTheAbility)
{
    // For an accessory the subtype is the ability type as a number. Laser is 3, which the
    // fixture's catalogue maps to the Capsule picture.
    ItemUnlockedPopup& popup = Announce(ItemType::Accessory, static_cast<int>(AbilityType::Laser));
    EXPECT_EQ(popup.headerText->GetText(), "New ability unlocked!");
    EXPECT_EQ(popup.iconImage->GetPicture(), "Capsule");
    EXPECT_EQ(popup.itemNameText->GetText(), "Laser Beam");
    EXPECT_EQ(popup.itemDescriptionText->GetText(), "Turns your cannon into a laser that burns every ball in its beam.");
}

TEST_F(ItemUnlockedPopupTest, EveryWayOfClosingHandsTheWeaponOverOnce)
{
    // Weapon 0 is owned and equipped from the start, so the cases can show that a newly granted
    // weapon doesn't replace the one in use.
    WeaponItem& cannon = items.AddWeaponItem(0);
    items.EquipItem(cannon);
    struct Case
    {
        const char* Way;
        int Weapon;
        std::size_t ButtonSounds;
    };
    // The ids rise by one from case to case, which the ownership count below depends on. The back
    // key closes the popup without a button press, so it expects no click sound.
    const Case cases[] = {{"close button", 1, 1}, {"background", 2, 1}, {"back key", 3, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Way);
        unlocked.clear();
        const std::size_t buttons = Plays("Button");
        const int offers = rig.crossPromo.Calls;
        ItemUnlockedPopup& popup = Announce(ItemType::Weapon, c.Weapon);
        const std::string way = c.Way;
        if (way == "back key")
            PressBack();
        else
            Tap(way == "close button" ? popup.closeButton.Get() : popup.backgroundButton.Get());
        // The popup is already closing, so this tap must be ignored: it may add neither a click
        // nor a second grant, even after the back key.
        Tap(popup.closeButton.Get());  // a second tap while it closes
        Settle();
        EXPECT_FALSE(popup.IsVisible());
        EXPECT_EQ(Plays("Button") - buttons, c.ButtonSounds);
        // The cross-promotion is offered again once per showing, however the popup was closed.
        EXPECT_EQ(rig.crossPromo.Calls - offers, 1);

        EXPECT_TRUE(OwnsWeapon(c.Weapon));
        // The weapons add up over the cases: after the background case the player holds 0, 1 and
        // 2, so the size is 2 + 1 = 3. A duplicate grant would make it larger.
        EXPECT_EQ(items.GetAllItems<WeaponItem>().size(), static_cast<std::size_t>(c.Weapon + 1)) << "the cannon and each one once";
        EXPECT_EQ(items.GetEquippedItem<WeaponItem>(), &cannon) << "a weapon was equipped: it stays";
        EXPECT_EQ(unlocked, (std::vector<std::pair<ItemType, int>>{{ItemType::Weapon, c.Weapon}}));
    }
    const std::vector<std::int32_t> announced{1, 2, 3};
    // The record keeps the announced ids in order over all three showings, without repeats.
    EXPECT_EQ(rig.core.playerData.Get<Game::Data::WeaponUnlockedPopupData>().UnlockedWeaponIDs, announced);
    // Looks at the stored text under the data's own key, so a list changed only in memory would
    // not pass.
    EXPECT_NE(rig.core.store.GetString(Game::Data::PlayerDataManager::KeyOf<Game::Data::WeaponUnlockedPopupData>()).find("[1,2,3]"),
              std::string::npos)
        << "saved";
}

TEST_F(ItemUnlockedPopupTest, AWeaponIsEquippedWhenNoneIs)
{
    // The precondition that separates this test from the one above: with no weapon equipped, the
    // granted one must be put into use.
    ASSERT_FALSE(items.HasEquippedItems(ItemType::Weapon));
    Announce(ItemType::Weapon, 2);
    frame->Close<ItemUnlockedPopup>();
    Settle();
    ASSERT_NE(items.GetEquippedItem<WeaponItem>(), nullptr);
    EXPECT_EQ(items.GetEquippedItem<WeaponItem>()->WeaponID(), 2);
}

TEST_F(ItemUnlockedPopupTest, AnAbilityIsEquippedOnlyWhenNoneIs)
{
    Announce(ItemType::Accessory, static_cast<int>(AbilityType::Laser));
    frame->Close<ItemUnlockedPopup>();
    Settle();
    ASSERT_NE(OwnedAbility(AbilityType::Laser), nullptr);
    EXPECT_NE(items.GetEquippedItemByAbilityType(AbilityType::Laser), nullptr) << "no ability was equipped";

    // The laser now fills the equipped place, so the turret must be granted and announced but left
    // unequipped.
    Announce(ItemType::Accessory, static_cast<int>(AbilityType::Turret));
    frame->Close<ItemUnlockedPopup>();
    Settle();
    ASSERT_NE(OwnedAbility(AbilityType::Turret), nullptr);
    EXPECT_EQ(items.GetEquippedItemByAbilityType(AbilityType::Turret), nullptr) << "the laser stays equipped";

    const std::vector<AbilityType> announced{AbilityType::Laser, AbilityType::Turret};
    EXPECT_EQ(rig.core.playerData.Get<Game::Data::AbilityUnlockedPopupData>().UnlockedAbilityTypes, announced);
    // Laser is 3 and Turret 4; both are signalled, since the signal reports the unlock and doesn't
    // depend on equipping.
    EXPECT_EQ(unlocked, (std::vector<std::pair<ItemType, int>>{{ItemType::Accessory, 3}, {ItemType::Accessory, 4}}));
}

TEST_F(ItemUnlockedPopupTest, OtherItemsAreNeitherGrantedNorAnnounced)
{
    Platform::LogCapture log;
    // The starting number is taken as a baseline, so the test doesn't assume that the player
    // begins without weapons.
    const std::size_t weapons = items.GetAllItems<WeaponItem>().size();
    struct Case
    {
        ItemType Type;
        int SubType;
    };
    // A shield is a type this popup doesn't hand over, while 0 and 7 lie outside the known
    // abilities 1 to 4.
    for (const Case c : {Case{ItemType::Shield, 1}, Case{ItemType::Accessory, 0}, Case{ItemType::Accessory, 7}})
    {
        ItemUnlockedPopup& popup = Announce(c.Type, c.SubType);
        // Counted after the opening so that only the sound of the closing tap is measured.
        const std::size_t buttons = Plays("Button");
        Tap(popup.closeButton.Get());
        Settle();
        EXPECT_FALSE(popup.IsVisible());
        EXPECT_EQ(Plays("Button") - buttons, 1u);
    }
    EXPECT_TRUE(unlocked.empty());
    EXPECT_TRUE(items.GetAllItems<AbilityItem>().empty());
    EXPECT_EQ(items.GetAllItems<WeaponItem>().size(), weapons);
    // Two and not three: the accessories 0 and 7 are logged, while the shield passes without this
    // message.
    EXPECT_EQ(log.Count("Can't grant the unknown ability"), 2u);
}

}  // namespace
}  // namespace UI::Popups::Testing
