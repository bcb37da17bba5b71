#pragma once

namespace UI::Panels
{

/// A screen that embeds the reward spinner and carries on once it has hidden.
class IHasSpinnerWidget
{
public:
    virtual ~IHasSpinnerWidget() = default;
    virtual void AfterSpinnerWidget() = 0;
};

}  // namespace UI::Panels
