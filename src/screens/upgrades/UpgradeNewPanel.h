#pragma once

#include "src/frameworks/ui_frame/UIScreen.h"

namespace UI::Panels
{

/// The newer generation of the upgrade screen. It has no behaviour of its own: every upgrade on it is an
/// UpgradeTypePanel of its template.
class UpgradeNewPanel final : public Kestrane::UIFramework::UIScreen<>
{
public:
    /// Only the generation that remote configuration chose is created.
    bool CanInstantiate() const override;
};

}  // namespace UI::Panels
