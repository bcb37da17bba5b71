#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace Game::Utils
{

class IMainWeaponFireRate;

/// Evaluates the damage formulas that remote records carry as text, such as "{dps} * 0.5".
class FormulaCalculator final : public Platform::Object, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr std::string_view DpsPlaceholder = "{dps}";

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// The formula's value cut toward zero to a whole number. A formula that cannot be evaluated (also one
    /// whose "{dps}" could not be replaced for want of a main cannon) is logged as an error and gives 0.
    float GetDamageValue(const std::string& expression);

private:
    IMainWeaponFireRate* mainWeaponFireRate = nullptr;  // injected; the cannon manager, which outlives this
};

}  // namespace Game::Utils
