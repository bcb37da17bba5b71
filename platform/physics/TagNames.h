#pragma once

#include <string_view>

namespace Platform
{

/// Collider tags are few distinct words ("LaserBeam", "MiniLaserBeam"...) read on every contact. Interning
/// them gives each a view that never dangles, so a contact can carry its tag without copying it, even
/// when a callback retags the collider it came from.
class TagNames final
{
public:
    /// The empty text stays empty; anything else is stored once for the life of the process.
    static std::string_view Intern(std::string_view tag);
};

}  // namespace Platform
