#pragma once

namespace Pelacor::Optimization::Kitloom::UIKit
{

/// Where a moving element comes from or goes to, as seen on the screen.
enum class Directions
{
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
};

}  // namespace Pelacor::Optimization::Kitloom::UIKit
