/*
 * Describes the game's scenes and templates in code and registers them with the runtime under
 * fixed names. The boot scene holds just a loader aimed at the game scene; the game scene gets the
 * installer, cameras, vignette, loading canvas and game loader. BuildGameScene also fills in the
 * references that GameInstaller later uses to bind services and start the loader. It fetches
 * templates by path, so RegisterGameContent has to run before a scene is built.
 */
#include "src/core/startup/GameContent.h"

#include "src/core/services/BannerNoAdsController.h"
#include "src/core/services/LocalizationManager.h"
#include "src/core/startup/GameInstaller.h"
#include "src/core/startup/GameLoader.h"
#include "src/core/startup/KeyboardCheats.h"
#include "src/core/startup/LoadingScreen.h"
#include "src/core/startup/ProjectInstaller.h"
#include "src/core/startup/PublisherServicesObject.h"
#include "src/core/startup/SceneLoader.h"
#include "src/core/gameflow/FlightModeControllerTemplate.h"

#include "src/core/camera/EnvironmentTemplates.h"
#include "src/core/camera/OverlayCamera.h"
#include "src/items/weapons/bullets/BulletTemplates.h"
#include "src/playfield/balls/boss/BossTemplates.h"
#include "src/playfield/balls/templates/BallTemplates.h"
#include "src/playfield/cannon/templates/CannonTemplates.h"
#include "src/playfield/drops/DropTemplates.h"
#include "src/playfield/effects/FxTemplates.h"
#include "src/screens/bursts/BurstTemplates.h"
#include "src/screens/cannon/CannonChargeTemplates.h"
#include "src/screens/components/VignetteComponent.h"
#include "src/screens/hud/HudTemplates.h"
#include "src/screens/hud/panels/FinalBallVignette.h"
#include "src/screens/hud/panels/PanelTemplates.h"
#include "src/screens/hud/panels/PlayPanelTemplates.h"
#include "src/screens/level_end/LevelEndTemplates.h"
#include "src/screens/popups/PopupTemplates.h"
#include "src/screens/upgrades/UpgradeTemplates.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "src/frameworks/injection/Binding.h"

namespace Game
{
namespace
{
void BuildBootScene(Platform::Scene& scene)
{
    // Uses the same constant under which the game scene is registered below, so the two names
    // cannot drift apart.
    scene.CreateObject("SceneLoader").AddComponent<SceneLoader>().SceneToLoad = GameSceneName;
}

void BuildGameScene(Platform::Scene& scene, bool withDeveloperKeyboard)
{
    Platform::SceneObject& installerObject = scene.CreateObject("GameInstaller");
    // The installer is created first and its fields are filled as the objects they point to come
    // into being. They must all be set before its Setup reaches BindServices and InitGameLoader,
    // which read them.
    GameInstaller& installer = installerObject.AddComponent<GameInstaller>();
    // BindServices builds the UIFrame from these settings and binds it.
    installer.uiSettings = Kestrane::UIFramework::UISettings::Load(Platform::Runtime::Current().GetResources());
    // May be null: BindServices then leaves out the localisation manager, and upgrade texts fall
    // back to their keys.
    installer.localizationManagerTemplate = Platform::Runtime::Current().GetResources().LoadTemplate("Localization/LocalizationManager");

    // The main camera stays off until start-up is done; the scene walk binds it for injection.
    Platform::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Platform::Camera& mainCamera = cameraObject.AddComponent<Platform::Camera>();
    mainCamera.SetEnabled(false);
    cameraObject.AddComponent<Kestrane::InjectionFramework::Binding>().Components.push_back(&mainCamera);
    // Reward bursts and effects at interface positions are drawn by this one, over the screens.
    Environment::OverlayCamera::AttachTo(mainCamera);

    // The screen-edge vignette lies over the play field under the screens; the scene walk binds it for the
    // spawner's final-ball flash and the boss and freeze flashes.
    if (const Platform::Template* vignetteTemplate = Platform::Runtime::Current().GetResources().LoadTemplate(UI::Panels::PlayPanelTemplates::ScreenVignettePath))
    {
        // Object and binding are made only when the template exists; without it the scene simply
        // has no vignette to inject.
        Platform::SceneObject& vignette = scene.CreateObject("ScreenVignette");
        // The template has to be instantiated under this object before the lookups below, which
        // search its children for the two components to bind.
        Platform::Runtime::Current().Instantiate(*vignetteTemplate, &vignette);
        auto& binding = vignette.AddComponent<Kestrane::InjectionFramework::Binding>();
        binding.Components.push_back(vignette.GetComponentInChildren<UI::Panels::FinalBallVignette>(true));
        binding.Components.push_back(vignette.GetComponentInChildren<UI::Components::VignetteComponent>(true));
    }

    Platform::SceneObject& loadingCanvas = scene.CreateObject("LoadingCanvas");
    loadingCanvas.AddComponent<LoadingScreen>();
    Platform::SceneObject& loaderObject = scene.CreateObject("GameLoader");
    GameLoader& loader = loaderObject.AddComponent<GameLoader>();
    // The loader gets the canvas created just above, so the canvas has to exist first.
    loader.loadingCanvas = &loadingCanvas;
    // One frame after binding the services, the installer calls Init on this loader. If the
    // reference were left empty it would log an error and the loader would not be initialised.
    installer.gameLoader = &loader;

    // The banner's no-ads strip is drawn by the publisher's banner; the controller keeps its rules.
    installer.bannerController = &scene.CreateObject("BannerNoAds").AddComponent<DozuRor::BannerNoAds::BannerNoAdsController>();

    if (withDeveloperKeyboard)
        scene.CreateObject("KeyboardCheats").AddComponent<KeyboardCheats>();
}
}  // namespace

// Registers builders rather than finished objects. The developer keyboard flag reaches only the
// game scene, where it decides whether KeyboardCheats is added.
void RegisterGameContent(Platform::Runtime& runtime, bool withDeveloperKeyboard)
{
    Platform::Resources& resources = runtime.GetResources();
    // The path must match the one BuildGameScene loads for the installer, as the string is the
    // only link between them.
    resources.RegisterTemplate("Localization/LocalizationManager", [](Platform::SceneObject& root) {
        root.AddComponent<Utils::LocalizationManager>();
    });
    resources.RegisterTemplate("Publisher/PublisherServices", [](Platform::SceneObject& root) {
        root.AddComponent<PublisherServicesObject>();
    });
    // The capture refers to the runtime's own resources, not to a copy, so the runtime has to
    // outlive this callback.
    resources.RegisterTemplate("ProjectInstaller", [&resources](Platform::SceneObject& root) {
        ProjectInstaller& installer = root.AddComponent<ProjectInstaller>();
        installer.PublisherServicesTemplate = resources.LoadTemplate("Publisher/PublisherServices");
        // Loaded inside the callback, so the lookup happens when the template is built. That is
        // why the flight mode template may be registered further down; loading it directly in
        // RegisterGameContent at this point would come too early.
        installer.FlightModeControllerTemplate = resources.LoadTemplate(GameStates::FlightModeControllerTemplate::Path);
    });
    // The ability and weapon icons the item screens show by name.
    Platform::SpriteShapeLibrary::Shared().LoadFromResources(resources, ItemIconsPath);
    Environment::EnvironmentTemplates::Register(resources);
    Ball::BallTemplates::Register(resources);
    Ball::Boss::BossTemplates::Register(resources);
    Drops::DropTemplates::Register(resources);
    Fx::FxTemplates::Register(resources);
    Cannon::CannonTemplates::Register(resources);
    Items::Weapon::Bullet::BulletTemplates::Register(resources);
    UI::Panels::UpgradeTemplates::Register(resources);
    UI::Panels::PanelTemplates::Register(resources);
    UI::Panels::LevelEndTemplates::Register(resources);
    UI::Panels::HudTemplates::Register(resources);
    UI::Popups::PopupTemplates::Register(resources);
    Cannon::CannonChargeTemplates::Register(resources);
    Fx::BurstTemplates::Register(resources);
    GameStates::FlightModeControllerTemplate::Register(resources);
    runtime.Scenes().RegisterScene(BootSceneName, BuildBootScene);
    // The wrapper supplies the extra argument that a scene builder does not receive. The flag is
    // captured by value because the callback can run after this function has returned, when a
    // reference to the parameter would dangle.
    runtime.Scenes().RegisterScene(GameSceneName, [withDeveloperKeyboard](Platform::Scene& scene) {
        BuildGameScene(scene, withDeveloperKeyboard);
    });
}

}  // namespace Game
