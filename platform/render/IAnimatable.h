#pragma once

#include <span>
#include <string_view>

namespace Platform
{

/// A component whose values animation clips can drive beyond the transform, by property name:
/// "Color" (r, g, b, a) and "Alpha" (a) for renderers, and whatever names other modules' components
/// (interface graphics, alpha groups) answer to. Both calls return false for a property they lack.
class IAnimatable
{
public:
    virtual ~IAnimatable() = default;
    /// Writes `values.size()` components of the property into `values`.
    virtual bool GetAnimatedValue(std::string_view property, std::span<float> values) const = 0;
    virtual bool SetAnimatedValue(std::string_view property, std::span<const float> values) = 0;
};

}  // namespace Platform
