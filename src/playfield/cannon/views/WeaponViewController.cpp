/*
 * Indexes the cannon's weapon views by id and switches which one is active. Awake must build the
 * index before SetCurrentWeapon or GetWeapon can find a view.
 */
#include "src/playfield/cannon/views/WeaponViewController.h"

#include "src/playfield/cannon/weapons/BaseWeaponView.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace Game::Cannon
{

void WeaponViewController::Awake()
{
    weaponsDict.clear();
    for (BaseWeaponView* view : weapons)
        if (view != nullptr && !weaponsDict.emplace(view->Id(), view).second)
            Platform::Log::Warning("[WeaponViewController] the weapon view id \"" + view->Id() +
                                   "\" is listed twice; the first view keeps it");
    currentWeapon = weapons.empty() ? nullptr : weapons.front();
}

void WeaponViewController::SetCurrentWeapon(std::string_view id)
{
    // Looked up before anything is hidden, so an unknown id leaves the view on show untouched.
    BaseWeaponView* next = GetWeapon(id);
    if (next == nullptr)
    {
        Platform::Log::Warning("[WeaponViewController] the cannon has no weapon view \"" + std::string(id) +
                               "\"; it keeps the view on show");
        return;
    }
    currentWeapon = next;
    for (BaseWeaponView* view : weapons)
        if (view != nullptr)
            view->GetSceneObject().SetActive(view == next);
}

WeaponViewController::BaseWeaponView* WeaponViewController::GetWeapon(std::string_view id) const
{
    const auto found = weaponsDict.find(id);
    return found != weaponsDict.end() ? found->second : nullptr;
}

}  // namespace Game::Cannon
