#include "src/screens/hud/BaseInventoryTypePanel.h"

#include "src/screens/hud/IHudLeague.h"
#include "src/screens/hud/IHudTournaments.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/SkipitsConfig.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI::Panels
{

using Game::Data::InventoryType;

void BaseInventoryTypePanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(inventoryManager)
        .Inject(signalHub)
        .Inject(configManager)
        .Inject(gameStateManager)
        .InjectOptional(leagueManager)
        .InjectOptional(tournamentsManager);
}

Platform::SceneObject* BaseInventoryTypePanel::CoinAnchor() const { return coin.Get(); }

Platform::Transform* BaseInventoryTypePanel::CoinTransform() const
{
    Platform::SceneObject* anchor = CoinAnchor();
    return anchor != nullptr ? &anchor->GetTransform() : nullptr;
}

bool BaseInventoryTypePanel::IsTempShowRunning() const
{
    return tempShowRoutine.IsValid() && Platform::Runtime::Current().Routines().IsRunning(tempShowRoutine);
}

void BaseInventoryTypePanel::Start()
{
    listeners.Listen<Game::Signals::InventoryChangedSignal>(
        *signalHub, [this](InventoryType changed, const Game::Utils::SuperNumber&, const Game::Utils::SuperNumber&) {
            OnInventoryChanged(changed);
        });
    SetLayoutIgnored(false);
    Refresh();
    OnCounterStarted();
    PublishAnchor();
    initialized = true;
}

// The first enabling happens when the screen is made, before injection; only later ones catch up with
// what changed while the counter was switched off. They also take the fly-to target back: the store's
// copy of the first-generation HUD has counters of its own, and once the store has closed the drops must
// fly to the counters on show again, not to the copy's.
void BaseInventoryTypePanel::OnEnable()
{
    if (!initialized)
        return;
    PublishAnchor();
    StartRoutine(HandleOwnChangeNextFrame());
}

void BaseInventoryTypePanel::OnDestroy() { listeners.Release(); }

Platform::Routine BaseInventoryTypePanel::HandleOwnChangeNextFrame()
{
    co_await Platform::NextFrame{};
    OnInventoryChanged(type);
}

std::optional<bool> BaseInventoryTypePanel::VisibilityByRules() const
{
    if (type != InventoryType::Skipits)
        return std::nullopt;
    return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Ads::SkipitsConfig>().SkipitsEnabled || Balance() > 0.0;
}

void BaseInventoryTypePanel::Refresh()
{
    if (const std::optional<bool> visible = VisibilityByRules())
    {
        GetSceneObject().SetActive(*visible);
        SetLayoutIgnored(!*visible);
    }
    currentValue = Balance();
    if (Platform::UI::Text* label = text.Get())
    {
        // Only a new text is set: the text cache keys on the string, and most changes leave it alone.
        std::string line = currentValue.ToLine("0.?");
        if (line != label->GetText())
            label->SetText(std::move(line));
    }
}

void BaseInventoryTypePanel::OnInventoryChanged(InventoryType changed)
{
    if (changed != type)
        return;
    Refresh();
    // A longer amount widens the counter now, not at the next layout pass, so nothing jumps a frame later.
    if (Platform::UI::RectTransform* rect = LayoutRect())
    {
        const Platform::SceneObject& object = rect->GetSceneObject();
        for (std::size_t i = 0; i < object.GetChildCount(); ++i)
            if (const Platform::UI::RectTransform* child = Platform::UI::RectTransform::Of(object.GetChild(i)))
                Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*child);
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    if (Platform::UI::ContentSizeFitter* fitter = contentSizeFitter.Get())
    {
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
}

void BaseInventoryTypePanel::PublishAnchor()
{
    if (configManager == nullptr)
        return;
    Game::Config::Configs& configs = configManager->Configs();
    Platform::SceneObject* icon = coin.Get();
    switch (type)
    {
        case InventoryType::Coin:
            configs.COINS_INVENTORY_POSITION = icon;
            break;
        case InventoryType::Diamond:
            configs.DIAMONDS_INVENTORY_POSITION = icon;
            break;
        case InventoryType::Cup:
            // Tournament stars fly to the cup counter as well.
            configs.CUPS_INVENTORY_POSITION = icon;
            configs.STARS_INVENTORY_POSITION = icon;
            break;
        default:
            break;
    }
}

Game::Utils::SuperNumber BaseInventoryTypePanel::Balance() const
{
    return inventoryManager != nullptr ? inventoryManager->Get(type) : Game::Utils::SuperNumber();
}

bool BaseInventoryTypePanel::IsPlaying() const
{
    return gameStateManager != nullptr && gameStateManager->GetActiveState() == Game::GameStates::GameState::Playing;
}

void BaseInventoryTypePanel::SetLayoutIgnored(bool ignored)
{
    if (!hideParent)
        return;
    if (Platform::UI::LayoutElement* element = layoutElement.Get())
        element->SetIgnoreLayout(ignored);
}

void BaseInventoryTypePanel::StopTempShow()
{
    if (tempShowRoutine.IsValid())
        StopRoutine(tempShowRoutine);
    tempShowRoutine = {};
}

void BaseInventoryTypePanel::StartTempShow(Platform::Routine routine)
{
    // A counter on a closed HUD (the first generation's, while the store has its copy open) cannot host
    // a routine; it simply keeps its place.
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    tempShowRoutine = StartRoutine(std::move(routine));
}

}  // namespace UI::Panels
