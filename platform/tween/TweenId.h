#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform
{

class Object;

/// What the game tags tweens with, to complete or kill "all tweens of an id" at once: a number, a
/// name, or an object (an animation view tags its own tweens with itself). Ids of different kinds
/// never match each other: 3 is not "3".
class TweenId final
{
public:
    TweenId() = default;
    TweenId(int number);  // NOLINT: implicit, ids are written as plain values
    /// Names are interned once; later uses of the same name cost no allocation.
    TweenId(std::string_view name);  // NOLINT
    TweenId(const char* name) : TweenId(std::string_view(name)) {}  // NOLINT
    TweenId(const std::string& name) : TweenId(std::string_view(name)) {}  // NOLINT
    /// By the object's instance id, which is never reused, so a destroyed owner's id cannot come back.
    TweenId(const Object& owner);  // NOLINT
    TweenId(const Object* owner);  // NOLINT

    bool IsNone() const { return m_kind == Kind::None; }
    bool operator==(const TweenId&) const = default;

private:
    enum class Kind : std::uint8_t
    {
        None,
        Number,
        Name,
        Object,
    };

    Kind m_kind = Kind::None;
    std::uint64_t m_value = 0;
};

}  // namespace Platform
