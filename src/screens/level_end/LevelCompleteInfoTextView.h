#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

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

namespace UI::Panels
{

/// "Level N cleared!" on the level-complete screen, N being the level just won (the saved level has
/// already moved on to the next one). Written when first enabled and on every entry into LevelComplete.
class LevelCompleteInfoTextView final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr const char* TextKey = "LEVEL_CLEARED";

    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> Text;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();

private:
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Levels::LevelManager* levelManager = nullptr;
    Game::Utils::ITextTranslator* localizationManager = nullptr;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
