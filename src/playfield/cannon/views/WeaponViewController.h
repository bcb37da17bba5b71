#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Items::Weapon::View
{
class BaseWeaponView;
}

namespace Game::Cannon
{

/// The cannon's guns, one per weapon view id; exactly one of them is shown. The first listed is shown
/// when the cannon is made (the default cannon's barrel); a configurable weapon shows its tier's view.
class WeaponViewController final : public Platform::Component
{
public:
    using BaseWeaponView = Items::Weapon::View::BaseWeaponView;

    // Set on the template; the views are the controller's children and go with it.
    std::vector<BaseWeaponView*> weapons;

    BaseWeaponView* CurrentWeapon() const { return currentWeapon; }
    /// Shows the view with this id and hides the others. An id the cannon has no view for keeps the view
    /// on show (a gun is always drawn) and logs a warning.
    void SetCurrentWeapon(std::string_view id);
    /// Null for an id the cannon has no view for.
    BaseWeaponView* GetWeapon(std::string_view id) const;

    void Awake() override;

private:
    std::map<std::string, BaseWeaponView*, std::less<>> weaponsDict;
    BaseWeaponView* currentWeapon = nullptr;
};

}  // namespace Game::Cannon
