#pragma once

#include "src/core/data/InventoryType.h"
#include "src/core/numbers/SuperNumber.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <optional>

namespace Platform
{
class SceneObject;
class Transform;
}  // namespace Platform

namespace Platform::UI
{
class ContentSizeFitter;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Platform::UI

namespace Game::Config
{
class ConfigManager;
}

namespace Game::GameStates
{
class GameStateManager;
}

namespace Game::Inventory
{
class InventoryManager;
}

namespace UI::Panels
{

class IHudLeague;
class IHudTournaments;

/// One currency counter of the HUD: an icon and the balance of one wallet currency. It follows the wallet
/// by itself; the HUD decides when it shows and hides. Its icon is the fly-to target of collected drops and
/// reward bursts, published into the local tuning asset when the counter first runs.
class BaseInventoryTypePanel : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Scaled seconds a temporary show stays before it hides again: it stretches in slow motion and
    /// holds while play is paused.
    static constexpr double TempShowSeconds = 3.0;

    // Set on the template.
    Game::Data::InventoryType type = Game::Data::InventoryType::None;
    Platform::WeakRef<Platform::UI::Text> text;
    Platform::WeakRef<Platform::SceneObject> coin;  // the icon
    Platform::WeakRef<Platform::UI::LayoutElement> layoutElement;
    /// While hidden the counter leaves the row's layout, so the others close up.
    bool hideParent = false;
    Platform::WeakRef<Platform::UI::ContentSizeFitter> contentSizeFitter;  // optional

    /// The icon object, whose position the reward effects fly to.
    virtual Platform::SceneObject* CoinAnchor() const;
    virtual void Show() = 0;
    /// Shows the counter for a few seconds of play, then hides it again.
    virtual void TempShow() = 0;
    virtual void Hide() = 0;

    /// The icon's transform, as the reward bursts hold it; null without an icon.
    Platform::Transform* CoinTransform() const;
    /// The balance on show.
    const Game::Utils::SuperNumber& CurrentValue() const { return currentValue; }
    bool IsInitialized() const { return initialized; }
    bool IsTempShowRunning() const;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    /// The rect laid out again after a balance change.
    virtual Platform::UI::RectTransform* LayoutRect() const = 0;
    /// Whether the visibility rules let the counter's object be active; none for a currency they do not
    /// cover. Skipits tickets show while the feature is on or the player holds some.
    virtual std::optional<bool> VisibilityByRules() const;
    /// Runs in the start, after the first refresh and before the icon is published.
    virtual void OnCounterStarted() {}

    Game::Utils::SuperNumber Balance() const;
    bool IsPlaying() const;
    /// With `hideParent`, leaves or rejoins the row's layout; nothing otherwise.
    void SetLayoutIgnored(bool ignored);
    void StopTempShow();
    void StartTempShow(Platform::Routine routine);

    Game::Inventory::InventoryManager* inventoryManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Config::ConfigManager* configManager = nullptr;
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    // Optional: both live in the meta features above the screens; without them the league and the
    // tournaments count as switched off.
    IHudLeague* leagueManager = nullptr;
    IHudTournaments* tournamentsManager = nullptr;

private:
    /// Object activity and layout follow the visibility rules; the text follows the balance.
    void Refresh();
    void OnInventoryChanged(Game::Data::InventoryType changed);
    Platform::Routine HandleOwnChangeNextFrame();
    void PublishAnchor();

    Platform::RoutineHandle tempShowRoutine;
    Game::Utils::SuperNumber currentValue;
    bool initialized = false;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
