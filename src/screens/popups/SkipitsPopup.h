#pragma once

#include "src/screens/components/AbstractPopup.h"

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Game::Data
{
class PlayerDataManager;
class SkipitsData;
}  // namespace Game::Data
namespace Game::Inventory
{
class InventoryManager;
}
namespace Game::Utils
{
class ITextTranslator;
}

namespace UI::Popups
{

/// Hands out free Skipits tickets, once for good: the claim is saved, and a popup whose tickets were
/// claimed already closes without adding more.
class SkipitsPopup final : public UI::Components::AbstractPopup
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Button> collectButton;
    Platform::WeakRef<Platform::UI::Text> skipitsCountText;
    Platform::WeakRef<Platform::UI::Text> countText;
    Platform::WeakRef<Platform::UI::Button> backgroundButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Collect();
    using AbstractPopup::Close;
    /// Dismissing the popup collects.
    void Close() override { Collect(); }

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    void BindButtons(bool bind);
    /// The configured count; a negative remote value gives none rather than taking tickets away.
    static int FreeSkipitsCount();

    // Injected; the scene's services outlive every screen.
    Game::Inventory::InventoryManager* inventoryManager = nullptr;
    Game::Data::PlayerDataManager* playerDataManager = nullptr;
    Game::Utils::ITextTranslator* localizationManager = nullptr;

    Game::Data::SkipitsData* data = nullptr;  // the saved record, owned by the player-data store
};

}  // namespace UI::Popups
