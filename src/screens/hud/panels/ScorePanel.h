#pragma once

#include "src/frameworks/ui_frame/UIScreen.h"

namespace UI::Panels
{

/// The container of the run's score texts, which update themselves.
class ScorePanel final : public Kestrane::UIFramework::UIScreen<>
{
};

}  // namespace UI::Panels
