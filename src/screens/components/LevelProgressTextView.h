#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform::UI
{
class Text;
}

namespace Game::Levels
{
class LevelManager;
}

namespace Game::Utils
{
class ITextTranslator;
}

namespace UI::Components
{

/// "N% completed" for the level in play: the share of the boss's health taken on a boss level, else of
/// the level's ball total, floored to a whole percent.
class LevelProgressTextView final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr std::string_view TextKey = "LEVEL_COMPLETED";

    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> Text;

    /// Translates and writes the text for the level in play.
    void Refresh();
    /// The whole percent shown for the level in play; none without a level.
    std::optional<std::int32_t> CurrentPercent() const;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Levels::LevelManager* levelManager = nullptr;
    Game::Utils::ITextTranslator* localizationManager = nullptr;
    std::optional<std::int32_t> shownPercent;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Components
