/*
 * Grants a configured number of tickets and records the claim in the player's saved data. Opening
 * fills the labels, binds both buttons and fetches the record; a tap on either button, or Close,
 * then leads to Collect. Collect checks the record's claimed flag, so the grant does not repeat on
 * a later showing, and closes the popup either way.
 */
#include "src/screens/popups/SkipitsPopup.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SkipitsData.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/ITextTranslator.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ItemPlacement.h"
#include "src/core/services/SkipitsConfig.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/os/TextFormat.h"

#include <algorithm>

namespace UI::Popups
{

void SkipitsPopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(inventoryManager).Inject(playerDataManager).Inject(localizationManager);
    AbstractPopup::DeclareInjections(fields);
}

int SkipitsPopup::FreeSkipitsCount()
{
    // The labels and the grant both read the count here, so the same clamp applies to each: -3
    // becomes 0, 5 stays 5.
    return std::max(0, Game::Config::RemoteConfigs::GetItemOrDefault<Game::Ads::SkipitsConfig>().PopupFreeSkipitsCount);
}

void SkipitsPopup::BindButtons(bool bind)
{
    for (const Platform::WeakRef<Platform::UI::Button>* button : {&collectButton, &backgroundButton})
    {
        // A button missing from the template is skipped, and the popup works with the other one.
        Platform::UI::Button* target = button->Get();
        if (target == nullptr)
            continue;
        if (bind)
            target->OnClick().AddListener([this] { Collect(); }, this);
        else
            target->OnClick().RemoveListeners(this);
    }
}

// No sound and no change to the cross-promotion overlay: the popup opens over the level-complete screen,
// which has its own.
void SkipitsPopup::OnOpening()
{
    const int count = FreeSkipitsCount();
    if (Platform::UI::Text* text = skipitsCountText.Get())
        text->SetText(Platform::TextFormat::Format(localizationManager->Translate(Game::Ads::SkipitsConfig::PopupFreeSkipitsKey), {count}));
    if (Platform::UI::Text* text = countText.Get())
        text->SetText(Platform::TextFormat::Format("x{0}", {count}));
    // Collect switches the button off, so a popup shown again has to switch it back on.
    if (Platform::UI::Button* collect = collectButton.Get())
        collect->SetInteractable(true);
    BindButtons(true);
    data = &playerDataManager->Get<Game::Data::SkipitsData>();
}

void SkipitsPopup::OnClosing() { BindButtons(false); }

void SkipitsPopup::Collect()
{
    // Until the first opening has fetched the record there is nothing to check the claim against,
    // so an earlier call does nothing.
    if (data == nullptr || !IsVisible() || IsClosing())
        return;
    if (Platform::UI::Button* collect = collectButton.Get())
        collect->SetInteractable(false);
    if (!data->PopupSkipitsClaimed)
    {
        inventoryManager->Add(Game::Data::InventoryType::Skipits, Game::Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(FreeSkipitsCount())),
                              Game::Inventory::ItemPlacement::skipits_popup);
        // The flag is set before Save so that the stored record carries the claim.
        data->PopupSkipitsClaimed = true;
        playerDataManager->Save<Game::Data::SkipitsData>();
    }
    UI_Close();
}

}  // namespace UI::Popups
