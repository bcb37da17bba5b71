#pragma once

#include "src/core/numbers/SuperNumber.h"

#include <cmath>

namespace UI::Panels
{

/// Rewards multiplied by a fractional factor are cut down to whole coins or diamonds before they are
/// shown or paid, so the amount on the screen is the amount the wallet gets.
class WholeUnits final
{
public:
    WholeUnits() = delete;

    /// Past 2^24 the number's float mantissa holds no fraction of a unit anyway; NaN, infinities and
    /// negative amounts stay as they are (the wallet clamps them).
    static Game::Utils::SuperNumber Floor(const Game::Utils::SuperNumber& amount)
    {
        const double value = static_cast<double>(amount);
        if (!(value >= 0.0 && value < ExactLimit))
            return amount;
        return Game::Utils::SuperNumber::ConvertToSuperNumber(std::floor(value));
    }

private:
    static constexpr double ExactLimit = 16777216.0;
};

}  // namespace UI::Panels
