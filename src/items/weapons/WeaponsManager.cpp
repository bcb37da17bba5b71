/*
 * Turns the equipped weapon item into a working weapon: a bullet manager component on the root
 * object and a controller that fires through it. Init makes sure that some weapon is equipped and
 * then calls Refresh, which retires the previous build and makes a new one. Extra controllers for
 * other cannons share the active default bullet manager when there is one. Components are held by
 * weak references, because the scene owns them, while the main controller is owned here. The
 * injected fields must be filled before Init runs.
 */
#include "src/items/weapons/WeaponsManager.h"

#include "src/items/model/ItemsManager.h"
#include "src/items/model/WeaponItem.h"
#include "src/items/weapons/controllers/DefaultCannonWeaponController.h"
#include "src/items/weapons/managers/DefaultBulletManager.h"
#include "src/items/weapons/managers/IBulletManager.h"

#include "src/core/config/weapons/WeaponConfig.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/playfield/cannon/weapons/IAlternativeWeaponController.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace Game::Items::Weapon
{
using BulletManager::DefaultBulletManager;
using BulletManager::IBulletManager;
using Controllers::DefaultCannonWeaponController;
using Controllers::IMainWeaponController;

WeaponsManager::WeaponsManager() = default;
// Defined here because the header only forward-declares the controllers that the unique_ptr
// members delete.
WeaponsManager::~WeaponsManager() = default;

void WeaponsManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(itemsManager).Inject(container);
}

void WeaponsManager::Init()
{
    // Called for its effect: the root exists before any bullet manager needs it.
    Root();
    // Adding a weapon only makes it owned, so it has to be equipped as well for Refresh to find
    // it.
    if (itemsManager->GetEquippedItem<WeaponItem>() == nullptr)
        itemsManager->EquipItem(itemsManager->AddWeaponItem(0));
    Refresh();
}

// Creates the root on first use and again if the earlier one has gone with its scene, so callers
// need not check for it.
Platform::SceneObject& WeaponsManager::Root()
{
    if (Platform::SceneObject* existing = weaponsRoot.Get())
        return *existing;
    // In the scene being built, so the bullet managers go with the game scene.
    Platform::SceneManager& scenes = Platform::Runtime::Current().Scenes();
    Platform::Scene* active = scenes.GetActiveScene();
    // Without an active scene the root goes into the persistent one.
    Platform::Scene& home = active != nullptr ? *active : scenes.GetPersistentScene();
    Platform::SceneObject& created = home.CreateObject(WeaponsRootName);
    weaponsRoot = &created;
    return created;
}

void WeaponsManager::Refresh()
{
    activeWeapon = itemsManager->GetEquippedItem<WeaponItem>();
    // Deinit comes before the reset, since BulletManager() reads the reference that is about to be
    // cleared. It also comes before the new manager is made, so the old one has stopped listening
    // by then.
    if (IBulletManager* previous = BulletManager())
        previous->Deinit();
    // Only the references are dropped; the components stay on the root. Clearing the extra one as
    // well keeps a later CreateExtraController from reusing a manager of the previous build.
    activeBulletManager.Reset();
    extraBulletManager.Reset();
    // On the first build there is nothing to keep. Later, the old controller moves to the list and
    // lives as long as this manager, so pointers handed out by WeaponController() stay valid.
    if (weaponController != nullptr)
        replacedControllers.push_back(std::move(weaponController));

    // No weapon and a weapon without a table entry both give null here and get the default cannon
    // without this warning.
    const Config::WeaponConfig* config = activeWeapon != nullptr ? activeWeapon->Config() : nullptr;
    if (config != nullptr && config->Id != 0)
    {
        // The configurable weapon's controller (its ammunition, charge and table bullets) is not part of
        // the game yet; the switch that lets a player equip one is off in every table the game builds.
        Platform::Log::Warning("[WeaponsManager] the configurable weapon " + std::to_string(config->Id) +
                               " cannot be built yet; the default cannon fires instead");
    }
    BuildDefaultWeapon();
}

void WeaponsManager::BuildDefaultWeapon()
{
    // The manager comes first because the controller's constructor takes it by reference.
    DefaultBulletManager& manager = CreateDefaultBulletManager();
    activeBulletManager = &manager;
    weaponController = CreateDefaultController(manager);
}

DefaultBulletManager& WeaponsManager::CreateDefaultBulletManager()
{
    DefaultBulletManager& manager = Root().AddComponent<DefaultBulletManager>();
    // Injection precedes Init, so the component's injected fields are set when Init runs.
    container->Inject(&manager);
    manager.Init();
    return manager;
}

std::unique_ptr<DefaultCannonWeaponController> WeaponsManager::CreateDefaultController(DefaultBulletManager& manager)
{
    auto controller = std::make_unique<DefaultCannonWeaponController>(manager);
    container->Inject(controller.get());
    return controller;
}

IMainWeaponController* WeaponsManager::WeaponController() const { return weaponController.get(); }

IBulletManager* WeaponsManager::BulletManager() const
{
    // Null before the first build and also once the component has been destroyed with its scene.
    return dynamic_cast<IBulletManager*>(activeBulletManager.Get());
}

std::unique_ptr<IMainWeaponController> WeaponsManager::CreateExtraController()
{
    // The usual case: each caller gets a controller of its own, but all of them share the active
    // bullet manager.
    if (auto* manager = dynamic_cast<DefaultBulletManager*>(activeBulletManager.Get()))
        return CreateDefaultController(*manager);
    // Reached when the active manager is gone or of another kind. The first call makes a default
    // manager and remembers it; later calls reuse it while it lives.
    DefaultBulletManager* extra = extraBulletManager.Get();
    if (extra == nullptr)
    {
        extra = &CreateDefaultBulletManager();
        extraBulletManager = extra;
    }
    return CreateDefaultController(*extra);
}

std::unique_ptr<Controllers::IAlternativeWeaponController> WeaponsManager::CreateAlternativeWeapon()
{
    // The missile weapon will answer here once the win-streak missiles are built; until then the main
    // cannon has no alternative weapon and its weapon runner fires the main weapon alone.
    return nullptr;
}

}  // namespace Game::Items::Weapon
