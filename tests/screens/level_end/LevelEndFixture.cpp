/*
 * Builds the game around the end-of-level screens: localized texts, audio, fakes for outside
 * services, the managers for adverts, cannons and upgrades, and a UI frame with the panels in
 * their stacking order. Set-up runs in stages that depend on each other: the rig starts, the
 * derived test configures it, templates are registered, the frame is built, and then objects are
 * injected and initialized before the first screen is created. Signal listeners added at the end
 * feed the counters that the tests read, and TearDown takes the parts down in a fixed order.
 */
#include "tests/screens/level_end/LevelEndFixture.h"

#include "src/screens/hud/panels/PanelTemplates.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"

#include <filesystem>
#include <string>

namespace UI::Panels::Testing
{

void LevelEndFixture::SetUp()
{
    using Kestrane::InjectionFramework::ContainerRegistry;
    Platform::Runtime& runtime = rig.core.runtime;
    Platform::Resources& resources = runtime.GetResources();
    resources.SetContentRoot(ORBBURST_CONTENT_DIR);
    localization.LoadFolder(std::filesystem::path(ORBBURST_CONTENT_DIR) / Platform::Localization::ContentFolder);
    runtime.SetService<Platform::Localization>(&localization);
    // The rig's translator gets its texts from the real content files, so the wording that tests
    // compare is the game's own.
    for (const char* key : {"REPAIR_FULL", "REPAIR_PARTIAL", "LEVEL_CLEARED", "BEST_SCORE", "NEW_RECORD", "DAILY_RECORD", "SESSION_RECORD"})
        rig.translator.Texts[key] = localization.Translate(key);

    // The sound database has to be registered under this name before Init runs on the audio
    // manager.
    resources.RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, LevelEndAudioDatabase);
    audio = &runtime.Scenes().GetPersistentScene().CreateObject("Level End Audio").AddComponent<Kestrane::AudioFramework::AudioManager>();
    audio->Init();
    audio->TurnOnSounds();
    rig.core.container.RegisterInstance(ContainerRegistry(*audio));  // ahead of the rig's: the screens get it
    for (Platform::Object* fake : std::vector<Platform::Object*>{&burst, &tournaments, &dravik, &missiles, &timeManager})
        rig.core.AddOptional(*fake);
    rig.Start();
    rig.core.publisher.SetRewardedVideoAvailable(true);
    // Derived tests change settings here: the rig has started, but no panel exists yet, so each
    // one is created with the changed values.
    Configure();

    Game::Cannon::CannonTemplates::Register(resources);
    UpgradeTemplates::Register(resources);
    PanelTemplates::Register(resources);
    LevelEndTemplates::Register(resources);
    Kestrane::UIFramework::ScreenTemplates::Register<UI::Popups::MissilePopup>(resources, "UI/Test/MissilePopup");

    Platform::SceneObject& services = rig.scene->CreateObject("Level End Services");
    ads = &services.AddComponent<Game::Ads::GameAdsManager>();
    cannons = &services.AddComponent<Game::Cannon::CannonManager>();
    Kestrane::UIFramework::UISettings settings = MakePanelSettings();
    // In the game's order: the level-complete screen under the menu panels it shares the display with
    // (its tap-anywhere area must not take their taps), the skip offer under the pause screen.
    std::vector<Kestrane::UIFramework::ScreenInfo>& panels = settings.layers.front().Screens;
    panels.insert(panels.begin(), {{.Template = LevelEndTemplates::LevelCompletePath}, {.Template = UpgradeTemplates::UpgradePanelPath},
                                   {.Template = UpgradeTemplates::UpgradeNewPanelPath}});
    // The place before the last entry is just under the pause screen only as long as that screen
    // ends the list here. The screens added next go on top of it.
    panels.insert(panels.end() - 1, {.Template = LevelEndTemplates::SkipLevelPath});
    for (const char* path : {LevelEndTemplates::SecondChancePath, LevelEndTemplates::GameOverPath})
        panels.push_back({.Template = path});
    frame = &settings.BuildUIFrame();

    Kestrane::InjectionFramework::DiContainer& container = rig.core.container;
    // Everything is registered before anything is injected, so these objects can refer to each
    // other whatever their order in the list.
    for (Platform::Object* object : std::vector<Platform::Object*>{&slowMotion, ads, cannons, frame, &upgrades})
        container.RegisterInstance(ContainerRegistry(*object));
    for (Platform::Object* object : std::vector<Platform::Object*>{&slowMotion, ads, cannons, &upgrades})
        container.Inject(object);
    // Initialization waits until the injection above is complete, so that each Init finds its
    // dependencies.
    slowMotion.Init();
    ads->Init();
    cannons->Init();
    upgrades.Init();
    // Connected before Initialize, so that screens created during it are injected as well. The
    // lambda refers to the rig's container, which therefore has to outlive the frame.
    frame->OnScreenCreated.AddListener([&container](Kestrane::UIFramework::UIScreenBase& screen) {
        container.InjectAllComponentsOn(screen.GetSceneObject());
    });
    frame->Initialize(nullptr);

    Kestrane::SignalHub::SignalHub& hub = rig.core.hub;
    hub.Get<Game::Signals::GameStateChangedSignal>().AddListener(this, [this](Game::GameStates::GameState, Game::GameStates::GameState next) {
        if (next == Game::GameStates::GameState::Waiting)
            ++waitingChanges;
    });
    hub.Get<Game::Signals::ShowSwipeToStart>().AddListener(this, [this] { ++swipePrompts; });
    hub.Get<Game::Signals::SecondChanceRequestedSignal>().AddListener(this, [this](Game::ReviveMode mode) { revives.push_back(mode); });
    hub.Get<Game::Signals::RetryRequestedSignal>().AddListener(this, [this] { ++retries; });
    // Every test starts in play. The listener above hears this change too, but counts only changes
    // to Waiting.
    rig.states.ChangeGameState(Game::GameStates::GameState::Playing);
}

void LevelEndFixture::TearDown()
{
    // Removed first, so that signals sent while the screens are being destroyed no longer reach
    // the fixture.
    rig.core.hub.RemoveAllListeners(this);
    // The screens go first, while the services they let go of still exist; the advert gate lets go of
    // the publisher, which the rig drops before its scenes.
    if (frame != nullptr)
        rig.core.runtime.DestroyImmediate(frame->GetSceneObject());
    frame = nullptr;
    rig.core.runtime.DestroyImmediate(ads->GetSceneObject());
}

// Leaves the game as it is after a win, with the saved level already one ahead: winning 3 builds
// level 3 and saves 4, and the panel still reports level 3 as cleared. The coins are set after
// InitNewLevel because they belong to the level it prepares.
void LevelEndFixture::WinLevel(int won, int collectedCoins)
{
    SetSavedLevel(won);
    rig.levels->InitNewLevel();
    rig.levels->GetLevelModel()->CollectedCoins = collectedCoins;
    SetSavedLevel(won + 1);
}

// Counts the recorded rewarded video calls whose first argument is the placement; the check for
// empty arguments keeps front() valid.
std::size_t LevelEndFixture::VideoRequests(std::string_view placement) const
{
    std::size_t count = 0;
    for (const auto& call : rig.core.publisher.Calls())
        if (call.Name == "ShowRewardedVideo" && !call.Arguments.empty() && call.Arguments.front() == placement)
            ++count;
    return count;
}

}  // namespace UI::Panels::Testing
