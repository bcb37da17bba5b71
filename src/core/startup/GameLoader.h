#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/os/SystemLocale.h"

#include <optional>
#include <string>

namespace Kestrane::InjectionFramework
{
class DiContainer;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::GameStates
{
class GameStateManager;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Kestrane::UIFramework
{
class UIFrame;
}
namespace Game::Utils
{
class LocalizationManager;
}
namespace Game::Stats
{
class AnalyticsManager;
}
namespace Platform
{
class Camera;
class SceneObject;
}

namespace DozuRor::BannerNoAds
{
class BannerNoAdsController;
}

namespace Game
{

/// Finishes start-up one frame after the game installer's injection pass, and enters the menu.
class GameLoader final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// The loading screen; destroyed once start-up is done. Set by the scene.
    Platform::WeakRef<Platform::SceneObject> loadingCanvas;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Start() override;
    /// Called once, by the game installer's routine.
    void Init();

    /// The stored language code for a system language; none for a language the game has no code for.
    static std::optional<std::string> LanguageCodeFor(Platform::SystemLanguage language, std::string_view cultureCode);

private:
    void ChooseLanguage();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Kestrane::InjectionFramework::DiContainer* diContainer = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Platform::Camera* mainCamera = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Utils::LocalizationManager* localization = nullptr;
    Stats::AnalyticsManager* analyticsManager = nullptr;
    DozuRor::BannerNoAds::BannerNoAdsController* bannerController = nullptr;
};

}  // namespace Game
