#pragma once

#include "src/playfield/cannon/weapons/ICannonWeaponSource.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"

#include <memory>
#include <vector>

namespace Platform
{
class Component;
class SceneObject;
}  // namespace Platform
namespace Kestrane::InjectionFramework
{
class DiContainer;
}
namespace Game::Config
{
class RemoteConfigsManager;
}
namespace Game::Items
{
class ItemsManager;
}
namespace Game::Items::Weapon::BulletManager
{
class DefaultBulletManager;
class IBulletManager;
}  // namespace Game::Items::Weapon::BulletManager
namespace Game::Items::Weapon::Controllers
{
class DefaultCannonWeaponController;
class IMainWeaponController;
}  // namespace Game::Items::Weapon::Controllers

namespace Game::Items::Weapon
{

class WeaponItem;

/// Builds the weapon of the equipped weapon item: its main weapon controller and the active bullet
/// manager (a component on "WeaponsRoot"), and gives satellite cannons and the turret default cannon
/// weapons of their own.
///
/// The container injects what it builds but does not register it: the container never owns, and extra
/// controllers die with their cannons. A default weapon is handed the bullet manager made for it, never
/// one that an earlier build shut down.
class WeaponsManager final : public Platform::Object,
                             public Kestrane::InjectionFramework::IInitializable,
                             public Kestrane::InjectionFramework::IInjectable,
                             public Cannon::ICannonWeaponSource
{
public:
    static constexpr const char* WeaponsRootName = "WeaponsRoot";

    WeaponsManager();
    ~WeaponsManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Makes "WeaponsRoot", equips the default weapon when no weapon is equipped, then builds the weapon.
    void Init() override;
    /// Builds the weapon for the equipped item again: the previous bullet manager stops listening (its
    /// bullets in flight keep moving) and the previous main weapon is kept alive, since a cannon may still
    /// hold it until the cannons are rebuilt.
    void Refresh();

    // ICannonWeaponSource
    Controllers::IMainWeaponController* WeaponController() const override;
    std::unique_ptr<Controllers::IMainWeaponController> CreateExtraController() override;
    /// Null: the win-streak missiles are the only alternative weapon, and the game has none yet.
    std::unique_ptr<Controllers::IAlternativeWeaponController> CreateAlternativeWeapon() override;

    BulletManager::IBulletManager* BulletManager() const;
    /// The equipped weapon item the weapon was built for.
    WeaponItem* ActiveWeapon() const { return activeWeapon; }

private:
    void BuildDefaultWeapon();
    BulletManager::DefaultBulletManager& CreateDefaultBulletManager();
    std::unique_ptr<Controllers::DefaultCannonWeaponController> CreateDefaultController(
        BulletManager::DefaultBulletManager& manager);
    Platform::SceneObject& Root();

    // Injected; the game scene's services outlive this manager.
    ItemsManager* itemsManager = nullptr;
    Kestrane::InjectionFramework::DiContainer* container = nullptr;

    WeaponItem* activeWeapon = nullptr;  // owned by the items record
    Platform::WeakRef<Platform::SceneObject> weaponsRoot;
    // Components of "WeaponsRoot"; weak, as the root goes with its scene.
    Platform::WeakRef<Platform::Component> activeBulletManager;
    /// Serves satellites and the turret while the active manager is not a default one; made on first
    /// need, once per build.
    Platform::WeakRef<BulletManager::DefaultBulletManager> extraBulletManager;
    std::unique_ptr<Controllers::IMainWeaponController> weaponController;
    std::vector<std::unique_ptr<Controllers::IMainWeaponController>> replacedControllers;
};

}  // namespace Game::Items::Weapon
