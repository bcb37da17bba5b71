#pragma once

namespace Kestrane::UIFramework
{

/// Base of every record of screen arguments. A screen names the subclass it accepts as the type
/// parameter of UIScreen; the frame hands records over as std::shared_ptr<const ScreenProperties>, and
/// the screen keeps the last one it accepted.
class ScreenProperties
{
public:
    virtual ~ScreenProperties() = default;
};

}  // namespace Kestrane::UIFramework
