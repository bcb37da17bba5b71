#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Kestrane::AudioFramework
{
class AudioManager;
}

namespace Game::Data
{
class InventorySuperData;
class PlayerDataManager;
}  // namespace Game::Data

namespace UI::Components
{

/// The base of every watch-a-video button. It keeps its button interactable while a rewarded video is
/// loaded or the player holds a Skipits ticket (which the advert gate spends instead of a video), and
/// shows the video mark or the ticket mark accordingly. The base shows no video: the subclass or the
/// owning screen asks `GameAdsManager::TryShowRewardedVideo` from its click handling.
///
/// A tap makes the button not interactable until the advertising service next reports a loaded video
/// or the button is enabled again; while tickets are held it stays interactable.
///
/// Subclasses override UpdateUI, OnRVButtonClicked and OnRewardedVideoLoadComplete and call the base;
/// overriding OnEnable, Start, OnDisable or OnDestroy, they call the base too.
class RVButton : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template; the icons are optional.
    Platform::WeakRef<Platform::UI::Button> button;
    Platform::WeakRef<Platform::SceneObject> adsIcon;
    Platform::WeakRef<Platform::SceneObject> skipitsIcon;

    Platform::UI::Button* Button() const { return button.Get(); }
    Platform::SceneObject* AdsIcon() const { return adsIcon.Get(); }
    Platform::SceneObject* SkipitsIcon() const { return skipitsIcon.Get(); }

    /// The saved Skipits balance is above 0; false while the wallet record is not known.
    bool IsSkipitsAvailable() const;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void UpdateUI();
    virtual void OnRVButtonClicked();
    virtual void OnRewardedVideoLoadComplete(bool loaded);

protected:
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    // Optional: without it no ticket is ever counted, and the button follows video availability alone.
    Game::Data::PlayerDataManager* playerDataManager = nullptr;
    // Optional too: without a hub the wallet's changes reach the button only at its next enable.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    /// The saved wallet, owned by the player-data store; known from the start hook on.
    Game::Data::InventorySuperData* inventoryData = nullptr;
    bool initialized = false;

private:
    void SetInteractable(bool interactable) const;
    static bool IsRewardedVideoAvailable();
    void OnSkipitsChanged();

    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Components
