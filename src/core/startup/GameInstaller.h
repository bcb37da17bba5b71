#pragma once

#include "src/frameworks/injection/Installer.h"
#include "src/frameworks/ui_frame/UISettings.h"

#include "platform/core/WeakRef.h"

namespace Platform
{
struct PublisherInitResult;
struct Template;
}

namespace DozuRor::BannerNoAds
{
class BannerNoAdsController;
}

namespace Game
{

class GameLoader;

/// The composition root of the game scene. It waits for the publisher's service to finish starting
/// (remote configuration comes through it), then binds every game service in one fixed order: that order
/// is the order of injection, of `Init` and of teardown, so each service may use in its `Init` every
/// service bound before it.
class GameInstaller final : public Kestrane::InjectionFramework::Installer
{
public:
    /// The settings asset the screen frame is built from; set by the scene.
    Kestrane::UIFramework::UISettings uiSettings;
    Platform::WeakRef<GameLoader> gameLoader;
    /// The banner controller of the game scene, bound at its place in the table.
    Platform::WeakRef<DozuRor::BannerNoAds::BannerNoAdsController> bannerController;
    const Platform::Template* localizationManagerTemplate = nullptr;

    void OnInitFinished(const Platform::PublisherInitResult& result);

protected:
    Platform::Routine Setup() override;

private:
    void BindServices();
    Platform::Routine InitGameLoader();

    bool initialized = false;
};

}  // namespace Game
