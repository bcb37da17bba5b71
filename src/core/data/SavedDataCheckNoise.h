#pragma once

#include <cstdint>

namespace Game::Data
{

/// The fixed values of the integrity noise that guards legacy save envelopes (see SavedData::CreateCheck).
/// Every envelope ever checked was checked with exactly these: changing any of them makes every stored
/// envelope fail its check, and its progress is skipped on import. They must never change.
struct SavedDataCheckNoise final
{
    /// Spreads the sum of two bytes (0..510) before the polynomial.
    static constexpr std::uint32_t Multiplier = 89;
    /// The cubic n * (n * n * Cubic + Linear) + Constant, evaluated with 32-bit wrap-around.
    static constexpr std::uint32_t Cubic = 21407;
    static constexpr std::uint32_t Linear = 811961;
    static constexpr std::uint32_t Constant = 1299817571;
    /// The masked value (0..2^31-1) divided by this and taken from 1 gives a noise value in (-1, 1].
    static constexpr float Scale = 1073741824.0f;
    /// Two bytes are exchanged when the absolute noise of their sum is below this.
    static constexpr float Threshold = 0.3f;
};

}  // namespace Game::Data
