#pragma once

#include <string_view>

namespace UI::Panels
{

/// The boosters the offer before a level can show, numbered as the booster service numbers them. The name
/// of each also forms its advert placement ("Booster" followed by the name).
enum class BoostersType : int
{
    SplitBullets = 0,
    ExtraCannon = 1,
    Shield = 2,
    DoubleDamage = 3,
    FastCharge = 4,
};

/// The enumeration's own name; empty for a value outside it.
constexpr std::string_view BoostersTypeName(BoostersType type)
{
    switch (type)
    {
        case BoostersType::SplitBullets:
            return "SplitBullets";
        case BoostersType::ExtraCannon:
            return "ExtraCannon";
        case BoostersType::Shield:
            return "Shield";
        case BoostersType::DoubleDamage:
            return "DoubleDamage";
        case BoostersType::FastCharge:
            return "FastCharge";
    }
    return {};
}

}  // namespace UI::Panels
