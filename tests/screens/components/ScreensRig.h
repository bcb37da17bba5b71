#pragma once

// The screens' collaborators wired as the game wires them: the core services of ServicesRig (wallet,
// score, statistics, level manager, game states), an audio manager that knows the interface clips, the
// main camera, tweens, the interface system with the real fonts, and small fakes for the services of
// higher layers (theme, cross-promotion match, cross-promotion gate, cannon, offline gate).

#include "tests/support/QuietGameStates.h"
#include "tests/core/services/ServicesRig.h"

#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/levels/ICrossPromoMatch.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/IGameStartGate.h"
#include "src/core/states/AGameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/playfield/cannon/IMainCannonLocator.h"

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/os/RecordingUrlOpener.h"
#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SortingLayers.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UI::Components::Testing
{

class FakeCrossPromo final : public Platform::Object, public Game::CrossPromo::ICrossPromoOpener
{
public:
    void TryOpenCrossPromo() override { ++Calls; }
    int Calls = 0;
};

class FakeTheme final : public Platform::Object, public Game::ICurrentTheme
{
public:
    Game::ThemeInfo* Theme() const override { return &Info; }
    mutable Game::ThemeInfo Info;
};

class FakeMatch final : public Platform::Object, public Game::Levels::ICrossPromoMatch
{
public:
    bool IsActive() const override { return Active; }
    bool Active = false;
};

class FakeCannon final : public Platform::Object, public Game::Cannon::IMainCannonLocator
{
public:
    Platform::Transform* GetMainCannonTransform() const override { return Cannon; }
    Platform::Transform* Cannon = nullptr;
};

/// The offline gate as a component, found among the live components like the real controller.
class FakeStartGate final : public Platform::Component, public Game::FlightMode::IGameStartGate
{
public:
    void TryStartGame(std::function<void()> onStart) override
    {
        ++Requests;
        if (AllowStart)
            onStart();
        else
            Held = std::move(onStart);
    }
    bool AllowStart = true;
    int Requests = 0;
    std::function<void()> Held;
};

class NoteState final : public Game::GameStates::AGameState
{
public:
    void OnStateEnter(Game::GameStates::GameState) override {}
    void OnStateExit(Game::GameStates::GameState) override {}
};

// The interface clips, each free to play again at once and uncapped, so every start is recorded.
inline constexpr const char* ScreensAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Button", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "DialogOpen", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "DialogClose", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Upgrade", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

class ScreensRig
{
public:
    ScreensRig()
    {
        Platform::SortingLayers::Reset();
        Platform::UI::LayoutRebuilder::ClearPending();
        Platform::Runtime& runtime = core.runtime;
        runtime.SetService<Platform::Input>(&input);
        runtime.SetService<Platform::FontLibrary>(&fonts);
        runtime.SetService<Platform::UrlOpener>(&urls);
        runtime.AddFrameHook(Platform::FramePhase::Input, [this] { input.BeginFrame(); });
        runtime.Scenes().RegisterScene("Ui", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Ui");

        runtime.GetResources().RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, ScreensAudioDatabase);
        audio = &runtime.Scenes().GetPersistentScene().CreateObject("Screens Audio").AddComponent<Kestrane::AudioFramework::AudioManager>();
        audio->Init();
        audio->TurnOnSounds();

        Platform::SceneObject& cameraObject = scene->CreateObject("Main Camera");
        cameraObject.SetTag(std::string(Platform::Camera::MainCameraTag));
        camera = &cameraObject.AddComponent<Platform::Camera>();
        camera->GetTransform().SetLocalPosition({0.0f, 5.0f, -10.0f});
    }

    // The screens go first, while the services they let go of in their teardown still exist.
    ~ScreensRig()
    {
        std::vector<Platform::SceneObject*> roots;
        scene->GetRootObjects(roots);
        for (Platform::SceneObject* root : roots)
            core.runtime.DestroyImmediate(*root);
        states.Dispose();
    }

    /// Binds everything (the interface audio ahead of the core's, so screens get it), injects and starts
    /// the services; call once, before making screens.
    void Start()
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        core.container.RegisterInstance(ContainerRegistry(*audio));
        for (Platform::Object* fake : std::vector<Platform::Object*>{&crossPromo, &theme, &match, &cannon, &translator})
            core.AddOptional(*fake);
        core.Start();
        core.container.RegisterInstance(ContainerRegistry(*camera));
        core.container.RegisterInstance(ContainerRegistry(stateFactory));
        core.container.RegisterInstance(ContainerRegistry(states));
        core.container.Inject(&states);
        using Game::GameStates::GameState;
        for (GameState state : {GameState::Waiting, GameState::StartPlay, GameState::Playing, GameState::Paused,
                                GameState::GameOver, GameState::LevelComplete})
            states.ReplaceStateForTests(state, std::make_unique<NoteState>());
        levels = &core.runtime.Scenes().GetPersistentScene().CreateObject("LevelManager").AddComponent<Game::Levels::LevelManager>();
        core.container.RegisterInstance(ContainerRegistry(*levels));
        core.container.Inject(levels);
        levels->Init();
    }

    /// An overlay canvas over the whole 1080x1920 screen, for components tested outside the frame.
    Platform::SceneObject& MakeCanvas(const std::string& name = "Canvas")
    {
        Platform::SceneObject& object = scene->CreateObject(name);
        object.AddComponent<Platform::UI::Canvas>();
        Platform::UI::Canvas::ForceUpdateCanvases();
        return object;
    }

    /// A rect child of `parent`, made inactive so its components can be set up before they wake.
    Platform::SceneObject& MakeInactive(Platform::SceneObject& parent, const std::string& name, Platform::Vector2 size = {400.0f, 160.0f})
    {
        Platform::SceneObject& object = parent.CreateChild(name);
        object.SetActive(false);
        Platform::UI::RectTransform::Ensure(object).SetSizeDelta(size);
        return object;
    }

    /// Injects every component below `object` and activates it, as the frame does for a screen.
    void InjectAndActivate(Platform::SceneObject& object)
    {
        core.container.InjectAllComponentsOn(object);
        object.SetActive(true);
    }

    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            core.runtime.RunFrame();
    }
    std::size_t Plays(std::string_view clip) const { return core.audioDevice.CountPlays(clip); }

    Game::Testing::ServicesRig core;  // first: it owns the runtime everything else plugs into
    Platform::Input input;
    Platform::FontLibrary fonts;
    Platform::TweenManager tweens{core.runtime};
    Platform::UI::UiSystem ui{core.runtime, &fonts};
    Platform::RecordingUrlOpener urls;
    FakeCrossPromo crossPromo;
    FakeTheme theme;
    FakeMatch match;
    FakeCannon cannon;
    Game::Testing::FakeTranslator translator;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    Game::GameStates::GameStateManager states;
    Game::Levels::LevelManager* levels = nullptr;
    Kestrane::AudioFramework::AudioManager* audio = nullptr;
    Platform::Camera* camera = nullptr;
    Platform::Scene* scene = nullptr;
};

}  // namespace UI::Components::Testing
