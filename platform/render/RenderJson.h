#pragma once

#include "platform/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Platform
{

/// Readers for the value shapes that render content uses (pictures, clips, state sets). Each returns
/// `fallback` for a missing key and throws std::invalid_argument, naming the key, for a value of the
/// wrong shape, so a content mistake is reported instead of drawn as garbage.
namespace RenderJson
{
float Float(const nlohmann::json& object, const char* key, float fallback);
bool Bool(const nlohmann::json& object, const char* key, bool fallback);
std::string String(const nlohmann::json& object, const char* key, const std::string& fallback = {});
/// [x, y]
Vector2 Vec2(const nlohmann::json& object, const char* key, Vector2 fallback);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1
Color ColorValue(const nlohmann::json& value, const char* key);
Color ColorOf(const nlohmann::json& object, const char* key, Color fallback);
/// A number or an array of numbers.
std::vector<float> Floats(const nlohmann::json& value, const char* key);
}  // namespace RenderJson

}  // namespace Platform
