/*
 * Builds the world the popup tests share: real items, ads and cannon services, fakes for what
 * surrounds them, and a UI frame with the popups registered. SetUp works in a strict order:
 * content, audio and early bindings, then the rig's start, then the services, which are bound,
 * injected and initialised before the frame creates screens. The tests then act through small
 * helpers that press buttons or keys and run frames until a transition is over. TearDown destroys
 * the frame first, while the services its screens use still exist.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/ItemUnlockedPopup.h"
#include "src/screens/popups/PopupTemplates.h"

#include "src/items/model/BarrierConfig.h"
#include "src/items/model/LaserBeamConfig.h"
#include "src/items/model/ShockWaveConfig.h"
#include "src/items/model/TurretConfig.h"
#include "src/playfield/cannon/templates/CannonTemplates.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/ui_frame/LayerInfo.h"
#include "src/frameworks/ui_frame/ScreenInfo.h"

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"


namespace UI::Popups::Testing
{
namespace
{

using Kestrane::InjectionFramework::ContainerRegistry;
using Kestrane::UIFramework::LayerInfo;
using Kestrane::UIFramework::LayerType;
using Kestrane::UIFramework::ScreenInfo;

// DestroyOnClose is false for all entries, so a closed popup keeps its object; tests rely on that
// when they read a popup after closing or hold one reference over several showings.
ScreenInfo Entry(const char* name, bool onDemand, bool escape)
{
    return ScreenInfo{.Template = std::string("UI/Popups/") + name, .LoadOnDemand = onDemand, .DestroyOnClose = false,
                      .CloseWithEscape = escape};
}

// The interface clips the popups play, each free to play again at once and uncapped, so every start is
// recorded.
constexpr const char* PopupsAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Button", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "DialogOpen", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "DialogClose", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Unlock", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "PowerUpActivatedCoin", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

}  // namespace

// Describes the frame with two popup layers, the second holding only the rewarded video loading
// popup. The flags per entry are load on demand, then close with the back key: the confirmation
// popup, for instance, loads on demand and ignores that key.
Kestrane::UIFramework::UISettings MakePopupSettings()
{
    Kestrane::UIFramework::UISettings settings;
    settings.layers = {
        LayerInfo{.Name = "Popups", .LayerType = LayerType::Popup,
                  .Screens = {Entry("WelcomeBackPopup", false, false), Entry("SkipitsPopup", false, false),
                              Entry("ThemeUnlockedPopup", false, true), Entry("ThemeLockedPopup", false, true),
                              Entry("ItemUnlockedPopup", false, true), Entry("CannonItemPopup", false, true),
                              Entry("MissilePopup", false, true), Entry("ConfirmationPopup", true, false),
                              Entry("MessagePopup", true, true)}},
        LayerInfo{.Name = "SystemPopups", .LayerType = LayerType::Popup, .Screens = {Entry("RewardedVideoLoadingPopup", false, true)}},
    };
    return settings;
}

void PopupsFixture::SetUp()
{
    Platform::Runtime& runtime = rig.core.runtime;
    Platform::Resources& resources = runtime.GetResources();
    resources.SetContentRoot(ORBBURST_CONTENT_DIR);
    localization.LoadFolder(std::string(ORBBURST_CONTENT_DIR) + "/localization");
    runtime.SetService<Platform::Localization>(&localization);

    // Registered before Init, so that the audio manager finds this small catalogue under its usual
    // resource name. Sounds are also turned on, as the tests count plays.
    resources.RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, PopupsAudioDatabase);
    audio = &runtime.Scenes().GetPersistentScene().CreateObject("Popups Audio").AddComponent<Kestrane::AudioFramework::AudioManager>();
    audio->Init();
    audio->TurnOnSounds();
    rig.core.container.RegisterInstance(ContainerRegistry(*audio));
    // These fakes and the reporter below are handed over before rig.Start(), so they are in place
    // when the rig starts up.
    for (Platform::Object* fake : std::vector<Platform::Object*>{&themeCards, &winStreak, &burst})
        rig.core.AddOptional(*fake);
    rig.core.itemTransactionReporter = &reporter;
    // The icon catalogues of the items, each picture one of the library's own shapes.
    resources.RegisterText(ItemUnlockedPopup::WeaponsContainerPath,
                           R"({"weaponViewInfos": [{"weaponID": 1, "iconSprite": "Triangle"}, {"weaponID": 2, "iconSprite": "Square"},
                               {"weaponID": 3, "iconSprite": "RoundedSquare"},
                               {"weaponID": 5, "iconSprite": "Capsule"}]})");
    resources.RegisterText(ItemUnlockedPopup::AbilitiesContainerPath,
                           R"({"abilityViewInfos": [{"abilityType": 1, "iconSprite": "Ring"}, {"abilityType": 2, "iconSprite": "Square"},
                               {"abilityType": 3, "iconSprite": "Capsule"}, {"abilityType": 4, "iconSprite": "Circle"}]})");
    rig.Start();

    using Game::Items::Ability::AbilityType;
    using Game::Items::Testing::FakeAbilityController;
    using Game::Config::RemoteConfigs;
    // Each fake controller gets its ability's default configuration. The vector owns the
    // controllers, while the container is given only references to them.
    abilities.push_back(std::make_unique<FakeAbilityController>(AbilityType::ShockWave, RemoteConfigs::GetItemOrDefault<Game::Items::Ability::ShockWaveConfig>()));
    abilities.push_back(std::make_unique<FakeAbilityController>(AbilityType::Barrier, RemoteConfigs::GetItemOrDefault<Game::Items::Ability::BarrierConfig>()));
    abilities.push_back(std::make_unique<FakeAbilityController>(AbilityType::Laser, RemoteConfigs::GetItemOrDefault<Game::Items::Ability::LaserBeamConfig>()));
    abilities.push_back(std::make_unique<FakeAbilityController>(AbilityType::Turret, RemoteConfigs::GetItemOrDefault<Game::Items::Ability::TurretConfig>()));

    // The templates must be registered before the frame is built, because the screen entries refer
    // to them by path.
    Game::Cannon::CannonTemplates::Register(resources);
    PopupTemplates::Register(resources);
    Platform::SceneObject& services = rig.scene->CreateObject("Popup Services");
    ads = &services.AddComponent<Game::Ads::GameAdsManager>();
    cannons = &services.AddComponent<Game::Cannon::CannonManager>();
    frame = &MakePopupSettings().BuildUIFrame();

    Kestrane::InjectionFramework::DiContainer& container = rig.core.container;
    // Under its own class only: the wallet's reports go to the recording reporter the rig bound.
    container.RegisterInstance(ContainerRegistry(typeid(Game::Stats::AnalyticsManager), analytics));
    // Everything is bound before anything is injected, so services that depend on each other can
    // be resolved whatever their order in the list.
    std::vector<Platform::Object*> bound{&items, &offline, &slowMotion, &opener, ads, cannons, frame};
    for (const auto& ability : abilities)
        bound.push_back(ability.get());
    for (Platform::Object* object : bound)
        container.RegisterInstance(ContainerRegistry(*object));
    // The analytics manager is injected here although it was bound separately above; the frame and
    // the ability controllers are bound but not injected.
    for (Platform::Object* object : std::vector<Platform::Object*>{&analytics, &items, &offline, &slowMotion, &opener, ads, cannons})
        container.Inject(object);
    // Initialisation starts only after all the injections, so an Init can use the injected
    // services.
    analytics.Init();
    items.Init();
    offline.Init();
    slowMotion.Init();
    ads->Init();
    cannons->Init();

    // Added before Initialize so that the screens created there already receive their
    // dependencies. The container is captured by reference and belongs to the rig, which must
    // outlive the frame.
    frame->OnScreenCreated.AddListener(
        [&container](Kestrane::UIFramework::UIScreenBase& screen) { container.InjectAllComponentsOn(screen.GetSceneObject()); });
    frame->Initialize(nullptr);
}

void PopupsFixture::TearDown()
{
    // The screens go before the services declared after the rig.
    if (frame != nullptr)
        rig.core.runtime.DestroyImmediate(frame->GetSceneObject());
    frame = nullptr;
}

void PopupsFixture::Settle()
{
    // Pointer input is blocked while a popup moves, so its return marks the end of the transition.
    // The limit of 120 rounds keeps a popup that never finishes from hanging the test; the
    // assertions that follow then report it.
    for (int i = 0; i < 120 && !frame->GetMainCanvas()->IsPointerInputEnabled(); ++i)
        rig.Frames();
    // Further frames let work that is put off until after the transition take place.
    rig.Frames(2);
}

void PopupsFixture::PressBack()
{
    // Frames run with the key down so that the press is noticed, and again after the release so
    // that a later press counts as a new one.
    rig.input.KeyDown(Platform::KeyCode::Escape);
    rig.Frames();
    rig.input.KeyUp(Platform::KeyCode::Escape);
    rig.Frames();
}

void PopupsFixture::Tap(Platform::UI::Button* button)
{
    // A fatal assertion leaves only this helper: the calling test goes on, but the null button is
    // never pressed.
    ASSERT_NE(button, nullptr);
    button->Press();
}

void PopupsFixture::UseEnglish(const std::string& key)
{
    // Copies the real English text into the rig's translator, so the tests compare with the game's
    // own wording. A key not copied this way stays missing there, which some tests use on purpose.
    const std::string* text = localization.Find(key);
    ASSERT_NE(text, nullptr) << key << " is missing from the English table";
    rig.translator.Texts[key] = *text;
}

}  // namespace UI::Popups::Testing
