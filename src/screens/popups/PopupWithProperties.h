#pragma once

#include "src/screens/components/AbstractPopup.h"

#include "src/frameworks/ui_frame/ScreenProperties.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace UI::Popups
{

/// A plain popup opened with a record of class TProps. The popup base takes any record, so this one
/// refuses a record of another class the way every typed screen does (logged, nothing opens) and keeps
/// the accepted record typed.
template <class TProps>
class PopupWithProperties : public UI::Components::AbstractPopup
{
    static_assert(std::is_base_of_v<Kestrane::UIFramework::ScreenProperties, TProps>, "popup properties derive from ScreenProperties");

public:
    void Open(std::shared_ptr<const Kestrane::UIFramework::ScreenProperties> props, TransitionCallback onTransitionCompleteCallback) override
    {
        if (props != nullptr)
        {
            std::shared_ptr<const TProps> typed = std::dynamic_pointer_cast<const TProps>(props);
            if (typed == nullptr)
            {
                Platform::Log::Error("Properties passed have wrong type! (" + Platform::TypeName::FullOf(*props) + " instead of " +
                                     Platform::TypeName::Full<TProps>() + ")");
                return;
            }
            typedProperties = std::move(typed);
        }
        AbstractPopup::Open(std::move(props), std::move(onTransitionCompleteCallback));
    }

    bool AcceptsProperties(const Kestrane::UIFramework::ScreenProperties& props) const override
    {
        return dynamic_cast<const TProps*>(&props) != nullptr;
    }

    /// The record of the last opening that passed one; null before any did.
    const TProps* PopupProperties() const { return typedProperties.get(); }

private:
    std::shared_ptr<const TProps> typedProperties;
};

}  // namespace UI::Popups
