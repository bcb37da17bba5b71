/*
 * Announces an unlocked weapon or ability and hands it over when the popup closes, not when it
 * opens. The icon catalogues are loaded in Awake; each opening then clears the granted flag and
 * fills the card from the properties record. Closing runs the grant, which picks the weapon or
 * ability path by item type, adds the item, records it as announced, equips it if nothing of its
 * kind is equipped, and finally dispatches the signal. The granted flag ties these steps together,
 * so one showing gives its item at most once.
 */
#include "src/screens/popups/ItemUnlockedPopup.h"

#include "src/items/model/AbilityItem.h"
#include "src/items/model/ItemsManager.h"
#include "src/items/model/WeaponItem.h"

#include "src/core/config/Constants.h"
#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/WeaponUnlockedPopupData.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/ITextTranslator.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/os/TextFormat.h"
#include "platform/publisher/PublisherService.h"
#include "platform/storage/JsonRecord.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace UI::Popups
{
namespace
{

namespace Keys = Game::Config::Constants::LocalizationKeys;
namespace Audio = Game::Config::Constants::Audio;
using Game::Items::ItemType;
using Game::Items::Ability::AbilityType;

// Reads a JSON catalogue from the resources. A missing or unreadable file is logged and gives a
// default-constructed catalogue instead of stopping the popup, so the cards can still show their
// texts and the item can still be granted.
template <class TCatalogue>
TCatalogue LoadCatalogue(const char* path)
{
    const std::optional<std::string> text = Platform::Runtime::Current().GetResources().LoadText(path);
    if (!text)
    {
        Platform::Log::Error(std::string("[ItemUnlockedPopup] the icon catalogue \"") + path + "\" is missing");
        return {};
    }
    Platform::JsonResult<TCatalogue> read = Platform::JsonRecord::FromText<TCatalogue>(*text);
    if (!read.HasValue())
    {
        Platform::Log::Error(std::string("[ItemUnlockedPopup] the icon catalogue \"") + path + "\" cannot be read: " + read.Error);
        return {};
    }
    // The explicit move matters: returning a member of a local object would otherwise copy the
    // whole catalogue.
    return std::move(read.Value);
}

// The id takes the place of {0} in the format, so weapon 7 without a view logs "Can't find weapon
// view for 7".
void LogMissing(const char* format, int id) { Platform::Log::Error(Platform::TextFormat::Format(format, {id})); }

}  // namespace

void ItemUnlockedPopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(itemsManager).Inject(localizationManager).Inject(playerDataManager).Inject(signalHub);
    PopupWithProperties::DeclareInjections(fields);
}

void ItemUnlockedPopup::Awake()
{
    abilityViewInfoContainer = LoadCatalogue<Game::Items::Ability::AbilityViewInfoContainer>(AbilitiesContainerPath);
    weaponViewInfoContainer = LoadCatalogue<Game::Items::Weapon::WeaponViewInfoContainer>(WeaponsContainerPath);
}

void ItemUnlockedPopup::OnOpening()
{
    // The same popup object can be shown again. Without this reset, the second showing's item
    // would be taken as already handed over and never granted.
    granted = false;
    if (Platform::PublisherService* publisher = Platform::Runtime::Current().TryGetService<Platform::PublisherService>())
        publisher->HideCrossPromotion();
    audioManager->PlaySound(Audio::UNLOCK, 1.0f, false);
    // Bound before the properties are checked, so the popup can be closed by a tap even when it
    // has no record to show.
    for (const Platform::WeakRef<Platform::UI::Button>* button : {&closeButton, &backgroundButton})
        if (Platform::UI::Button* target = button->Get())
            target->OnClick().AddListener([this] { Close(); }, this);

    const ItemUnlockedPopupProperties* properties = PopupProperties();
    if (properties == nullptr)
        return;
    // Other item types leave the card as it was.
    if (properties->ItemType == ItemType::Weapon)
        FillWeaponCard(properties->ItemSubType);
    else if (properties->ItemType == ItemType::Accessory)
        FillAbilityCard(properties->ItemSubType);
}

// The icon, name and description are looked up separately. A gap in one table is logged and leaves
// that part of the card unchanged, while the others are still filled.
void ItemUnlockedPopup::FillWeaponCard(int weaponId)
{
    if (Platform::UI::Text* header = headerText.Get())
        header->SetText(localizationManager->Translate(Keys::WEAPON_UNLOCKED_POPUP_HEADER));
    if (const Game::Items::Weapon::WeaponViewInfo* view = weaponViewInfoContainer.Find(weaponId))
        SetIcon(view->iconSprite);
    else
        LogMissing("Can't find weapon view for {0}", weaponId);
    SetTranslated(itemNameText, Keys::WEAPON_NAMES.Find(weaponId), "Can't find weapon name for {0}", weaponId);
    SetTranslated(itemDescriptionText, Keys::WEAPON_DESCRIPTIONS.Find(weaponId), "Can't find weapon description for {0}", weaponId);
}

void ItemUnlockedPopup::FillAbilityCard(int abilityType)
{
    // The cast checks nothing: a number that is no known ability passes through here and shows up
    // as failed lookups in the lines below.
    const auto type = static_cast<AbilityType>(abilityType);
    if (Platform::UI::Text* header = headerText.Get())
        header->SetText(localizationManager->Translate(Keys::ABILITY_UNLOCKED_POPUP_HEADER));
    if (const Game::Items::Ability::AbilityViewInfo* view = abilityViewInfoContainer.Find(type))
        SetIcon(view->iconSprite);
    else
        LogMissing("Can't find ability view for {0}", abilityType);
    SetTranslated(itemNameText, Keys::ABILITY_NAMES.Find(type), "Can't find ability name for {0}", abilityType);
    SetTranslated(itemDescriptionText, Keys::ABILITY_DESCRIPTIONS.Find(type), "Can't find ability description for {0}", abilityType);
}

void ItemUnlockedPopup::SetIcon(const std::string& picture)
{
    if (Platform::UI::Image* icon = iconImage.Get())
        icon->SetPicture(picture);
}

void ItemUnlockedPopup::SetTranslated(const Platform::WeakRef<Platform::UI::Text>& label, const std::string_view* key, const char* missing,
                                      int id)
{
    // The key is tested before the label, so a missing table entry is logged even when the
    // template has no such label.
    if (key == nullptr)
    {
        LogMissing(missing, id);
        return;
    }
    if (Platform::UI::Text* target = label.Get())
        target->SetText(localizationManager->Translate(*key));
}

void ItemUnlockedPopup::Close()
{
    if (!IsVisible() || IsClosing())
        return;
    audioManager->PlaySound(Audio::BUTTON, 1.0f, false);
    UI_Close();
}

void ItemUnlockedPopup::OnClosing()
{
    // Here rather than in the close handler: the back key closes the popup through the frame alone, and
    // the item the popup announced must not be lost that way.
    GrantItem();
    for (const Platform::WeakRef<Platform::UI::Button>* button : {&closeButton, &backgroundButton})
        if (Platform::UI::Button* target = button->Get())
            target->OnClick().RemoveListeners(this);
    // Comes last, so the item is already granted and its signal sent before a promotion can open.
    if (crossPromoManager != nullptr)
        crossPromoManager->TryOpenCrossPromo();
}

void ItemUnlockedPopup::GrantItem()
{
    const ItemUnlockedPopupProperties* properties = PopupProperties();
    if (granted || properties == nullptr)
        return;
    // Set before any granting, so a listener or call that leads back here during the hand-over
    // finds the work already claimed.
    granted = true;
    // A weapon always goes on to the signal. An accessory does so only if GrantAbility accepts its
    // number, and any other item type returns without a grant or a signal.
    if (properties->ItemType == ItemType::Weapon)
        GrantWeapon(properties->ItemSubType);
    else if (properties->ItemType != ItemType::Accessory || !GrantAbility(properties->ItemSubType))
        return;
    // Dispatched after the grant has saved its record, so listeners that ask about the item find
    // it already owned.
    signalHub->Get<Game::Signals::ItemUnlockedSignal>().Dispatch(properties->ItemType, properties->ItemSubType);
}

void ItemUnlockedPopup::GrantWeapon(int weaponId)
{
    Game::Items::Weapon::WeaponItem& item = itemsManager->AddWeaponItem(weaponId);
    Game::Data::WeaponUnlockedPopupData& announced = playerDataManager->Get<Game::Data::WeaponUnlockedPopupData>();
    // Keeps each id in the list once: with 3 and 5 stored, weapon 5 changes nothing and weapon 7
    // makes it 3, 5, 7.
    if (std::find(announced.UnlockedWeaponIDs.begin(), announced.UnlockedWeaponIDs.end(), weaponId) == announced.UnlockedWeaponIDs.end())
        announced.UnlockedWeaponIDs.push_back(weaponId);
    // Equips only into an empty slot kind, so a weapon the player has chosen is not swapped out by
    // a new unlock.
    if (!itemsManager->HasEquippedItems(ItemType::Weapon))
        itemsManager->EquipItem(item);
    playerDataManager->Save<Game::Data::WeaponUnlockedPopupData>();
}

// Follows the same steps as GrantWeapon, but can refuse. False means nothing was added, recorded
// or equipped, and GrantItem then sends no signal.
bool ItemUnlockedPopup::GrantAbility(int abilityType)
{
    const auto type = static_cast<AbilityType>(abilityType);
    // Only the four abilities exist as items; anything else would make the items manager throw.
    if (!Keys::ABILITY_NAMES.Contains(type))
    {
        LogMissing("Can't grant the unknown ability {0}", abilityType);
        return false;
    }
    Game::Items::Ability::AbilityItem& item = itemsManager->AddAbilityItem(type);
    Game::Data::AbilityUnlockedPopupData& announced = playerDataManager->Get<Game::Data::AbilityUnlockedPopupData>();
    if (std::find(announced.UnlockedAbilityTypes.begin(), announced.UnlockedAbilityTypes.end(), type) == announced.UnlockedAbilityTypes.end())
        announced.UnlockedAbilityTypes.push_back(type);
    if (!itemsManager->HasEquippedItems(ItemType::Accessory))
        itemsManager->EquipItem(item);
    // Saved after the list is updated, since saving earlier would leave the new entry out of the
    // stored record.
    playerDataManager->Save<Game::Data::AbilityUnlockedPopupData>();
    return true;
}

}  // namespace UI::Popups
