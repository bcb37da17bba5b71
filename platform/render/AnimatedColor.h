/*
 * Reads and writes a colour's channels by property name, with "Color" starting at channel 0 and
 * "Alpha" at channel 3. A false result means an unknown name or too many values, and nothing has
 * been written then.
 */
#pragma once

#include "platform/core/Math.h"

#include <span>
#include <string_view>

namespace Platform
{

/// The "Color" and "Alpha" animation properties of anything with one colour, shared by the renderers.
struct AnimatedColor
{
    static bool Get(const Color& color, std::string_view property, std::span<float> values)
    {
        const float channels[4] = {color.r, color.g, color.b, color.a};
        if (property == "Color")
            return Copy(channels, 0, values);
        if (property == "Alpha")
            return Copy(channels, 3, values);
        return false;
    }
    static bool Set(Color& color, std::string_view property, std::span<const float> values)
    {
        float channels[4] = {color.r, color.g, color.b, color.a};
        // 4 marks an unknown name. Otherwise 4 - first is the room left, so "Alpha" accepts one
        // value at most, while "Color" given two values changes only r and g.
        const std::size_t first = property == "Color" ? 0 : property == "Alpha" ? 3 : 4;
        if (first == 4 || values.size() > 4 - first)
            return false;
        for (std::size_t i = 0; i < values.size(); ++i)
            channels[first + i] = values[i];
        color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }

private:
    static bool Copy(const float (&channels)[4], std::size_t first, std::span<float> values)
    {
        if (values.size() > 4 - first)
            return false;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = channels[first + i];
        return true;
    }
};

}  // namespace Platform
