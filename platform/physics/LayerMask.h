#pragma once

#include <cstdint>

namespace Platform
{

/// A set of collision layers, one bit per layer index (at most 32 layers).
struct LayerMask
{
    std::uint32_t Bits = 0;

    constexpr bool Contains(int layer) const
    {
        return layer >= 0 && layer < 32 && ((Bits >> static_cast<unsigned>(layer)) & 1u) != 0;
    }
    constexpr bool IsEmpty() const { return Bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    /// An index outside 0..31 gives the empty mask.
    static constexpr LayerMask Of(int layer)
    {
        return layer >= 0 && layer < 32 ? LayerMask{1u << static_cast<unsigned>(layer)} : LayerMask{};
    }
    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
};

}  // namespace Platform
