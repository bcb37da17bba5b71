/*
 * Builds a running game around the cannon manager, with counting fakes in place of the weapon,
 * launcher and booster layers. The constructor prepares content, audio, templates and the scene.
 * Start then binds and injects the objects, initialises the managers and enters Waiting, and
 * EnterPlay moves on to Playing. Fakes record calls in public fields that tests read directly.
 * Declaration order in the rig matters, because it sets both construction and destruction order.
 */
#pragma once

// The cannon manager and the cannon speed calculator wired as the game installer wires them, over the
// core services' rig: the real level, state (with idle states), slow-motion and upgrade managers, the
// project's collision layers and content, the real cannon templates, input with an interface system on top,
// and recording fakes for the weapons, the missile launchers and the shield booster of the layers above.

#include "tests/support/QuietGameStates.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonFireController.h"
#include "src/playfield/cannon/CannonHitController.h"
#include "src/playfield/cannon/CannonInputController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/cannon/CannonSpeedCalculator.h"
#include "src/playfield/cannon/IMissileLauncher.h"
#include "src/playfield/cannon/IMissileWinStreak.h"
#include "src/playfield/cannon/IShieldBoosterState.h"
#include "src/playfield/cannon/templates/CannonTemplates.h"
#include "src/playfield/cannon/weapons/IAlternativeWeaponController.h"
#include "src/playfield/cannon/weapons/ICannonWeaponSource.h"
#include "src/playfield/cannon/weapons/IDefaultCannonWeaponSetup.h"
#include "src/playfield/cannon/weapons/IMainWeaponController.h"
#include "src/playfield/cannon/weapons/WeaponsFireController.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/states/AGameState.h"
#include "src/core/states/GameStateManager.h"

#include "tests/core/services/ServicesRig.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Cannon::Testing
{

using Items::Weapon::Controllers::IAlternativeWeaponController;
using Items::Weapon::Controllers::IDefaultCannonWeaponSetup;
using Items::Weapon::Controllers::IMainWeaponController;

// The constructor registers this text under the audio manager's resource name before it calls
// Init.
inline constexpr const char* CannonAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "CannonHit", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

/// A weapon that counts what it is asked; its fire routine counts its steps, one a frame.
class FakeWeapon : public Platform::Object
{
public:
    int FireStarts = 0;
    int FireSteps = 0;
    int FinishFires = 0;

protected:
    // Never finishes by itself: it counts a step, waits for the next frame and goes round again
    // until its runner drops it. FireStarts rises once per run and FireSteps once per resume, so a
    // single run that was stepped three times leaves 1 and 3.
    Platform::Routine FireRoutine()
    {
        ++FireStarts;
        while (true)
        {
            ++FireSteps;
            co_await Platform::NextFrame{};
        }
    }
};

class FakeMainWeapon : public FakeWeapon, public IMainWeaponController
{
public:
    Platform::Routine Fire() override { return FireRoutine(); }
    void FinishFire() override { ++FinishFires; }
    // Null means this weapon has no ammo module, and likewise no charge module below.
    Items::Weapon::WeaponAmmoModule* Ammo() const override { return nullptr; }
    Items::Weapon::WeaponChargeModule* Charge() const override { return nullptr; }
    void SetCannon(CannonModel* model, WeaponViewController* viewController, Platform::Component* host) override
    {
        ViewSetUps.push_back({model, viewController, host});
    }
    void RefreshFireRate() override { ++FireRateRefreshes; }
    void Enable() override { ++Enables; }
    void Disable() override { ++Disables; }
    void SetTouchedTime(float time) override { TouchedTimes.push_back(time); }
    // Answers with the same field whatever the flag is. Only the latest flag is kept, so read
    // LastRefresh before another call overwrites it.
    float GetDefaultBulletsPerSeconds(bool refresh) override
    {
        LastRefresh = refresh;
        return BulletsPerSecond;
    }

    // One entry per SetCannon call. The pointers are borrowed, so compare them freely but follow
    // them only while the cannon is alive.
    struct ViewSetUp
    {
        CannonModel* Model;
        WeaponViewController* Views;
        Platform::Component* Host;
    };
    std::vector<ViewSetUp> ViewSetUps;
    int FireRateRefreshes = 0;
    int Enables = 0;
    int Disables = 0;
    std::vector<float> TouchedTimes;
    float BulletsPerSecond = 3.0f;
    bool LastRefresh = false;
};

/// The default cannon weapon's kind: set up with the barrel's parts.
class FakeDefaultWeapon final : public FakeMainWeapon, public IDefaultCannonWeaponSetup
{
public:
    // Declaring SetCannon here hides the inherited three-argument form for callers that hold this
    // type; the using declaration after it brings that form back. The two overloads record into
    // separate lists, so a test can tell which way the weapon was set up.
    void SetCannon(CannonModel* model, Platform::Animator* weaponAnimator, Platform::Transform* bullets,
                   Platform::Transform* flash) override
    {
        BarrelSetUps.push_back({model, weaponAnimator, bullets, flash});
    }
    using FakeMainWeapon::SetCannon;

    struct BarrelSetUp
    {
        CannonModel* Model;
        Platform::Animator* Animator;
        Platform::Transform* Bullets;
        Platform::Transform* Flash;
    };
    std::vector<BarrelSetUp> BarrelSetUps;
};

class FakeAlternativeWeapon final : public FakeWeapon, public IAlternativeWeaponController
{
public:
    Platform::Routine Fire() override { return FireRoutine(); }
    void FinishFire() override { ++FinishFires; }
    void Init(CannonModel* model) override { Model = model; }
    // Stays null until Init, which shows whether the weapon was ever given its cannon.
    CannonModel* Model = nullptr;
};

class FakeWeaponSource final : public Platform::Object, public ICannonWeaponSource
{
public:
    // Goes through the Main pointer and not straight to DefaultMain, so a test can swap in another
    // main weapon.
    IMainWeaponController* WeaponController() const override { return Main; }
    // The raw pointer is noted before ownership passes to the caller. That lets a test inspect the
    // weapon afterwards, but the entry dangles once the owner destroys it, and nothing removes it
    // from the list.
    std::unique_ptr<IMainWeaponController> CreateExtraController() override
    {
        auto weapon = std::make_unique<FakeDefaultWeapon>();
        Extras.push_back(weapon.get());
        return weapon;
    }
    // Same ownership rule as for the extra controllers: the caller owns the weapon and the list
    // only watches it.
    std::unique_ptr<IAlternativeWeaponController> CreateAlternativeWeapon() override
    {
        auto weapon = std::make_unique<FakeAlternativeWeapon>();
        Alternatives.push_back(weapon.get());
        return weapon;
    }

    FakeDefaultWeapon DefaultMain;
    IMainWeaponController* Main = &DefaultMain;
    // Owned by the cannons' weapon runners: valid while their cannon lives.
    std::vector<FakeDefaultWeapon*> Extras;
    std::vector<FakeAlternativeWeapon*> Alternatives;
};

class FakeWinStreak final : public Platform::Object, public IMissileWinStreak
{
public:
    int GetWinStreak() const override { return Streak; }
    int Streak = 0;
};

class FakeShield final : public Platform::Object, public IShieldBoosterState
{
public:
    bool IsShieldBoosterActive() const override { return IsActive; }
    bool IsActive = false;
};

inline constexpr const char* LauncherPath = "Missile/MissileLauncher";

class FakeLauncher final : public Platform::Component, public IMissileLauncher
{
public:
    void Init(int index, int total) override
    {
        Index = index;
        Total = total;
    }
    // The renderer is filled in by the launcher template that the rig registers; a launcher built
    // any other way returns null here.
    Platform::Renderer* LauncherRenderer() const override { return Renderer; }
    Platform::SpriteRenderer* Renderer = nullptr;
    // Minus one is kept until Init is called, so it separates a launcher that was never set up
    // from one with index 0.
    int Index = -1;
    int Total = -1;
};

// Does nothing on entry or exit, so a state change in a test brings no work from the state itself,
// only the change and whatever listens for it.
class IdleState final : public GameStates::AGameState
{
public:
    void OnStateEnter(GameStates::GameState) override {}
    void OnStateExit(GameStates::GameState) override {}
};

// Use it in this order: construct, adjust Health() if needed, call Start once, then EnterPlay. The
// managers exist after construction but are not injected or initialised until Start.
class CannonRig
{
public:
    static constexpr float ScreenWidth = 1080.0f;

    CannonRig()
    {
        // The layout queue and the sorting layers are reached through static calls and outlive a
        // single rig, so leftovers of an earlier test are cleared before anything is built.
        Platform::UI::LayoutRebuilder::ClearPending();
        Platform::SortingLayers::Reset();
        Platform::Runtime& runtime = services.runtime;
        Platform::Resources& resources = runtime.GetResources();
        // Set ahead of the template registration and the scene objects, so that content is found
        // from here on.
        resources.SetContentRoot(ORBBURST_CONTENT_DIR);
        resources.RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, CannonAudioDatabase);
        // Lives in the persistent scene and not in Play, which is loaded further down.
        audio = &runtime.Scenes().GetPersistentScene().CreateObject("Cannon Audio").AddComponent<Kestrane::AudioFramework::AudioManager>();
        audio->Init();
        audio->TurnOnSounds();
        services.audio = audio;
        world = std::make_unique<Platform::ContactWorld>(runtime);
        // Input begins its frame in the Input phase of every runtime frame. The hook captures
        // this, one reason why the rig cannot be copied.
        runtime.AddFrameHook(Platform::FramePhase::Input, [this] { input.BeginFrame(); });
        CannonTemplates::Register(resources);
        // Stands in for the launcher template under LauncherPath. The renderer is added to the
        // same object and handed to the fake, which returns it from LauncherRenderer.
        resources.RegisterTemplate(LauncherPath, [](Platform::SceneObject& root) {
            auto& launcher = root.AddComponent<FakeLauncher>();
            launcher.Renderer = &root.AddComponent<Platform::SpriteRenderer>();
        });

        // The scene builder is empty: Play starts bare and holds only what the constructor and the
        // managers put there.
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Play");
        camera = &scene->CreateObject("Main Camera").AddComponent<Platform::Camera>();
        levels = &scene->CreateObject("LevelManager").AddComponent<Levels::LevelManager>();
        Platform::SceneObject& serviceObject = scene->CreateObject("Cannon Services");
        manager = &serviceObject.AddComponent<CannonManager>();
        speed = &serviceObject.AddComponent<CannonSpeedCalculator>();
        services.Start();
    }
    // The contact world was built on the runtime. Resetting it in the destructor body releases it
    // before any member is destroyed, and so while the runtime and all the scene objects still
    // exist.
    ~CannonRig() { world.reset(); }

    // The input hook holds a pointer to this rig and the container is given addresses of its
    // members; a copy would leave both pointing at the first rig.
    CannonRig(const CannonRig&) = delete;
    CannonRig& operator=(const CannonRig&) = delete;

    /// The health rules the manager reads at Init; change them before Start.
    static Config::CannonHealthConfig& Health() { return Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>(); }

    /// Binds and starts everything at `level` in the menu (Waiting), as the installer would.
    void Start(std::int32_t level = 7, bool withHigherLayers = true)
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        Kestrane::InjectionFramework::DiContainer& container = services.container;
        // The container gets plain pointers. The rig and its scene keep ownership, so the bound
        // objects have to outlast their use through the container.
        std::vector<Platform::Object*> bound{&stateFactory, &states, levels, &slowMotion, camera, manager, speed};
        // With false, the weapon source, the win streak and the shield state are neither
        // registered nor injected, for tests of the cannon without the layers above it.
        if (withHigherLayers)
            bound.insert(bound.end(), {&weapons, &winStreak, &shield});
        // Everything is registered before the first Inject, so an object may depend on one that
        // comes later in the list. Merging the two loops would break that.
        for (Platform::Object* object : bound)
            container.RegisterInstance(ContainerRegistry(*object));
        for (Platform::Object* object : bound)
            container.Inject(object);
        // The replacements are in place before the first ChangeGameState, so these seven states do
        // no work of their own even on the first change. A test that enters a state outside this
        // list needs its own replacement.
        for (GameStates::GameState state :
             {GameStates::GameState::Waiting, GameStates::GameState::StartPlay, GameStates::GameState::Playing,
              GameStates::GameState::Paused, GameStates::GameState::SecondChance, GameStates::GameState::GameOver,
              GameStates::GameState::LevelComplete})
            states.ReplaceStateForTests(state, std::make_unique<IdleState>());
        // Written before levels->Init, so the chosen level is already in the player data when the
        // managers initialise. Waiting is entered last, after every Init has run.
        services.playerData.Get<Data::LevelData>().Level = level;
        levels->Init();
        slowMotion.Init();
        manager->Init();
        speed->Init();
        ToState(GameStates::GameState::Waiting);
    }

    void ToState(GameStates::GameState state) { states.ChangeGameState(state); }
    /// A new attempt at the current level, from the menu through start-play.
    void EnterPlay()
    {
        // The new attempt is set up before StartPlay is entered. To resume from Paused, use
        // ToState(Playing) instead, which does not begin the level again.
        levels->InitNewLevel();
        ToState(GameStates::GameState::StartPlay);
        ToState(GameStates::GameState::Playing);
    }
    // Changes the stored number only; nothing is told about it here. Follow it with EnterPlay,
    // which calls InitNewLevel.
    void SetLevel(std::int32_t level) { services.playerData.Get<Data::LevelData>().Level = level; }

    // Dereferences without a check, so call it only while the manager has a main cannon.
    CannonController& Main() const { return *manager->GetMainCannon(); }
    float X(const CannonController& cannon) const { return cannon.GetTransform().GetPosition().x; }

    // The primary finger, at a screen x (pixels of the 1080-wide target) low on the field.
    static constexpr float FingerY = 300.0f;
    void Press(float screenX) { input.PointerDown(0, {screenX, FingerY}); }
    void MoveTo(float screenX) { input.PointerMove(0, {screenX, FingerY}); }
    // Lifts the finger where it currently is, so a release adds no movement of its own.
    void Release() { input.PointerUp(0, pointer()); }
    /// An interface button-like pad on an overlay canvas, centred on a screen point (pixels, y up).
    Platform::SceneObject& AddInterfacePad(Platform::Vector2 screenCentre, Platform::Vector2 size)
    {
        Platform::SceneObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<Platform::UI::Canvas>();
        // Brings the new canvas up to date before the pad is attached and placed on it.
        Platform::UI::Canvas::ForceUpdateCanvases();
        Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(canvas.CreateChild("Pad"));
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        // Anchors and pivot are central, so the position is an offset from the middle of the 1080
        // by 1920 screen. A pad centred on (640, 300) gets 640 - 540 = 100 and 300 - 960 = -660.
        rect.SetAnchoredPosition(screenCentre - Platform::Vector2{540.0f, 960.0f});
        rect.GetSceneObject().AddComponent<Platform::UI::Image>();
        return rect.GetSceneObject();
    }

    // RunSeconds also ends here, with its time rounded to the nearest frame: 0.8 s is 48 frames.
    void Frames(int count = 1) { services.runtime.RunFrames(count); }
    /// Frames of 1/60 s of real time.
    void RunSeconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    Platform::Clock& Clock() { return services.runtime.GetClock(); }

    // Fakes first: the cannons borrow them and go with the runtime, after them.
    FakeWeaponSource weapons;
    FakeWinStreak winStreak;
    FakeShield shield;

    Game::Testing::ServicesRig services;
    // The tween manager and the interface system take the runtime in their initialisers, so both
    // must stay declared after services.
    Platform::TweenManager tweens{services.runtime};
    Platform::Input input;
    Platform::UI::UiSystem ui{services.runtime};
    std::unique_ptr<Platform::ContactWorld> world;
    Kestrane::AudioFramework::AudioManager* audio = nullptr;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    SlowMotion::SlowMotionManager slowMotion;
    // The raw pointers from here on are set in the constructor. They refer to objects that the
    // runtime's scenes own, so the rig never deletes them.
    Platform::Scene* scene = nullptr;
    Platform::Camera* camera = nullptr;
    Levels::LevelManager* levels = nullptr;
    CannonManager* manager = nullptr;
    CannonSpeedCalculator* speed = nullptr;

private:
    Platform::Vector2 pointer() const { return input.PointerPosition(); }
};

}  // namespace Game::Cannon::Testing
