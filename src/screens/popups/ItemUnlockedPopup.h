#pragma once

#include "src/screens/popups/ItemUnlockedPopupProperties.h"
#include "src/screens/popups/PopupWithProperties.h"

#include "src/items/model/AbilityViewInfoContainer.h"
#include "src/items/model/WeaponViewInfoContainer.h"

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::Items
{
class ItemsManager;
}
namespace Game::Utils
{
class ITextTranslator;
}

namespace UI::Popups
{

/// Announces a newly unlocked weapon or ability with its icon, name and description. Closing the popup
/// (its button, a tap beside it, or the back key) hands the item over: owned, equipped when the player
/// has none of its kind equipped, remembered as announced, and announced with ItemUnlockedSignal.
class ItemUnlockedPopup final : public PopupWithProperties<ItemUnlockedPopupProperties>
{
public:
    static constexpr const char* AbilitiesContainerPath = "Items/Abilities/AbilitiesContainer";
    static constexpr const char* WeaponsContainerPath = "Items/Weapons/WeaponsContainer";

    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> headerText;
    Platform::WeakRef<Platform::UI::Image> iconImage;
    Platform::WeakRef<Platform::UI::Text> itemNameText;
    Platform::WeakRef<Platform::UI::Text> itemDescriptionText;
    Platform::WeakRef<Platform::UI::Button> closeButton;
    Platform::WeakRef<Platform::UI::Button> backgroundButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Awake() override;

    using PopupWithProperties::Close;
    /// The close handler: plays "Button" and closes; the item is handed over as the popup closes.
    void Close() override;

    const Game::Items::Ability::AbilityViewInfoContainer& AbilityViews() const { return abilityViewInfoContainer; }
    const Game::Items::Weapon::WeaponViewInfoContainer& WeaponViews() const { return weaponViewInfoContainer; }

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    void FillWeaponCard(int weaponId);
    void FillAbilityCard(int abilityType);
    void SetIcon(const std::string& picture);
    /// A null key leaves the text as it was and logs `missing` with the id.
    void SetTranslated(const Platform::WeakRef<Platform::UI::Text>& label, const std::string_view* key, const char* missing, int id);
    void GrantItem();
    void GrantWeapon(int weaponId);
    bool GrantAbility(int abilityType);

    // Injected; the scene's services and the project's hub outlive every screen.
    Game::Items::ItemsManager* itemsManager = nullptr;
    Game::Utils::ITextTranslator* localizationManager = nullptr;
    Game::Data::PlayerDataManager* playerDataManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;

    Game::Items::Ability::AbilityViewInfoContainer abilityViewInfoContainer;
    Game::Items::Weapon::WeaponViewInfoContainer weaponViewInfoContainer;
    bool granted = false;  // this showing's item was handed over
};

}  // namespace UI::Popups
