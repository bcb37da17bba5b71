#pragma once

#include "src/frameworks/ui_frame/UIScreen.h"

namespace UI::Panels
{

/// The boss-fight banner. It has no behaviour of its own: the start of play opens it on a boss level and
/// closes it again.
class BossFightPanel final : public Kestrane::UIFramework::UIScreen<>
{
};

}  // namespace UI::Panels
