#pragma once

// The default cannon's weapon side as the game wires it: the core services of the services rig (player
// stats over the saved upgrade levels, remote tuning, the hub, the container), an audio manager that
// knows "Fire", the project's collision layers, a tween manager, the bullet templates and a theme that
// names them. Objects made here live in the persistent scene.

#include "src/items/weapons/bullets/BulletTemplates.h"
#include "src/items/weapons/bullets/DefaultBullet.h"
#include "src/items/weapons/controllers/DefaultCannonWeaponController.h"
#include "src/items/weapons/managers/DefaultBulletManager.h"

#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/playfield/cannon/CannonModel.h"

#include "tests/core/services/ServicesRig.h"

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/physics/ContactWorld.h"
#include "platform/tween/TweenManager.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Game::Items::Weapon::Testing
{

inline constexpr const char* WeaponsAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Fire", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.01}]}}
  ]
})";

inline std::string ReadProjectLayers()
{
    std::ifstream file(std::string(ORBBURST_CONTENT_DIR) + "/CollisionLayers.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The theme on show, naming the shipped bullet templates unless a test changes them.
class FakeTheme final : public Platform::Object, public ICurrentTheme
{
public:
    FakeTheme()
    {
        Info.BulletTemplate = Bullet::BulletTemplates::DefaultBulletPath;
        Info.BulletBoostedTemplate = Bullet::BulletTemplates::DefaultBulletBoostedPath;
    }
    ThemeInfo* Theme() const override { return Current; }

    ThemeInfo Info;
    ThemeInfo* Current = &Info;
};

/// Feeds a weapon the time its finger has been held, before the routines resume, as the cannon does.
class HoldingFinger final : public Platform::Component
{
public:
    void Update() override
    {
        if (Weapon == nullptr)
            return;
        HeldTime += Platform::Runtime::Current().GetClock().SmoothDeltaTime();
        Weapon->SetTouchedTime(HeldTime);
    }
    Controllers::DefaultCannonWeaponController* Weapon = nullptr;
    float HeldTime = 0.0f;
};

class WeaponsRig
{
public:
    WeaponsRig()
    {
        Platform::Resources& resources = rig.runtime.GetResources();
        resources.RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, WeaponsAudioDatabase);
        audio = &Persistent().CreateObject("Weapons Audio").AddComponent<Kestrane::AudioFramework::AudioManager>();
        audio->Init();
        audio->TurnOnSounds();
        rig.audio = audio;
        resources.RegisterText(Platform::CollisionLayerTable::ResourcePath, ReadProjectLayers());
        world = std::make_unique<Platform::ContactWorld>(rig.runtime);
        tweens = std::make_unique<Platform::TweenManager>(rig.runtime);
        Bullet::BulletTemplates::Register(resources);
        rig.AddOptional(theme);
    }
    ~WeaponsRig()
    {
        tweens.reset();
        world.reset();
    }

    /// Binds and starts the services; set upgrade levels before or after, they are read when asked.
    void Start() { rig.Start(); }

    void SetUpgrade(::Game::Data::UpgradeType type, std::int32_t level) { rig.playerData.Get<::Game::Data::UpgradeData>().Set(type, level); }
    /// The fire-speed level that gives `bulletsPerSecond` with the start fire speed of 3.
    void SetFireSpeed(int bulletsPerSecond) { SetUpgrade(::Game::Data::UpgradeType::FireSpeed, bulletsPerSecond - 3); }
    /// The attack level; the bullet managers read it when play starts.
    void SetAttack(int attack)
    {
        SetUpgrade(::Game::Data::UpgradeType::FirePower, attack);
        rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameStates::GameState::StartPlay, GameStates::GameState::Playing);
    }

    BulletManager::DefaultBulletManager& MakeDefaultManager()
    {
        auto& manager = Persistent().CreateObject("WeaponsRoot").AddComponent<BulletManager::DefaultBulletManager>();
        rig.container.Inject(&manager);
        manager.Init();
        return manager;
    }

    std::unique_ptr<Controllers::DefaultCannonWeaponController> MakeController(BulletManager::DefaultBulletManager& manager)
    {
        auto controller = std::make_unique<Controllers::DefaultCannonWeaponController>(manager);
        rig.container.Inject(controller.get());
        return controller;
    }

    Platform::SceneObject& MakeObject(const char* name, Platform::Vector3 position = {})
    {
        Platform::SceneObject& object = Persistent().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    int FireSounds() const { return static_cast<int>(rig.audioDevice.CountPlays("Fire")); }

    Platform::Scene& Persistent() { return rig.runtime.Scenes().GetPersistentScene(); }
    Platform::Runtime& Runtime() { return rig.runtime; }

    Game::Testing::ServicesRig rig;
    FakeTheme theme;
    Kestrane::AudioFramework::AudioManager* audio = nullptr;
    std::unique_ptr<Platform::ContactWorld> world;
    std::unique_ptr<Platform::TweenManager> tweens;
};

/// A cannon to fire from: its model, its bullet anchor and muzzle flash, a host for the fire routine and
/// the finger that holds it.
struct TestCannon
{
    TestCannon(WeaponsRig& weapons, Cannon::CannonType type, Controllers::DefaultCannonWeaponController& weapon)
        : Model(type, type == Cannon::CannonType::Turret ? 100 : 0, 1.0f),
          Root(&weapons.MakeObject("Cannon", {0.0f, 1.0f, 0.0f})),
          Anchor(&Root->CreateChild("BulletAnchor")),
          Flash(&Root->CreateChild("Flash")),
          Finger(&Root->AddComponent<HoldingFinger>()),
          Weapon(&weapon)
    {
        Finger->Weapon = &weapon;
        weapon.SetCannon(&Model, nullptr, &Anchor->GetTransform(), &Flash->GetTransform());
    }

    void StartFiring() { Root->GetComponent<HoldingFinger>()->StartRoutine(Weapon->Fire()); }

    Cannon::CannonModel Model;
    Platform::SceneObject* Root;
    Platform::SceneObject* Anchor;
    Platform::SceneObject* Flash;
    HoldingFinger* Finger;
    Controllers::DefaultCannonWeaponController* Weapon;
};

}  // namespace Game::Items::Weapon::Testing
