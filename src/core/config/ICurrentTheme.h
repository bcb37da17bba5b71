#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game
{

class ThemeInfo;

/// The theme on show, for the play field and the weapons, which build their pools from its templates and
/// paint with its colours; the theme manager lives above them.
class ICurrentTheme
{
public:
    virtual ~ICurrentTheme() = default;
    /// Null only when no theme of the collection builds.
    virtual ThemeInfo* Theme() const = 0;
};
ORB_INTERFACE(ICurrentTheme);

}  // namespace Game
