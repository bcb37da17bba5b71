#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <optional>

namespace Platform
{
class SceneObject;
}

namespace Platform::UI
{
class Slider;
class Text;
}  // namespace Platform::UI

namespace Game::Config
{
class RemoteConfigsManager;
}

namespace Game::Levels
{
class ICrossPromoMatch;
class LevelManager;
}  // namespace Game::Levels

namespace UI::Components
{

/// The level's progress bar with the current and the next level number on either side; a boss level
/// (every fifth) shows the boss icon in place of its number. Live, it follows the level in play; on the
/// level-complete screen (`ShowAsCompleted`) it shows the level just won as full. Hidden during a
/// cross-promotion match.
class LevelProgressView final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr std::int32_t BossLevelEvery = 5;

    // Set on the template.
    Platform::WeakRef<Platform::UI::Slider> Slider;
    Platform::WeakRef<Platform::UI::Text> CurrentLevelText;
    Platform::WeakRef<Platform::UI::Text> NextLevelText;
    Platform::WeakRef<Platform::SceneObject> CurrentLevelBossIcon;
    Platform::WeakRef<Platform::SceneObject> NextLevelBossIcon;
    /// The level-complete screen's copy: the saved level number has already moved on.
    bool ShowAsCompleted = false;

    void Refresh();

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLevels(std::int32_t current, std::int32_t next);
    float LiveProgress() const;

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Levels::LevelManager* levelManager = nullptr;
    Game::Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    // Optional: the cross-promotion lives above the screens; without it no match is ever active.
    Game::Levels::ICrossPromoMatch* crossPromoMatch = nullptr;
    // The numbers on show: a refresh on every burst ball must not format them again.
    std::optional<std::int32_t> shownCurrent;
    std::optional<std::int32_t> shownNext;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Components
