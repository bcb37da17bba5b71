#pragma once

#include "src/frameworks/ui_frame/ScreenProperties.h"

#include <functional>
#include <string>
#include <utility>

namespace UI::Popups
{

/// A yes/no question: the four texts as shown, and what each answer does.
class ConfirmationPopupProperties final : public Kestrane::UIFramework::ScreenProperties
{
public:
    /// `cancelAction` may be empty: the popup then offers no cancel button.
    ConfirmationPopupProperties(std::string title, std::string message, std::string confirmButtonText,
                                std::function<void()> confirmAction, std::string cancelButtonText,
                                std::function<void()> cancelAction = {})
        : Title(std::move(title)),
          Message(std::move(message)),
          ConfirmButtonText(std::move(confirmButtonText)),
          CancelButtonText(std::move(cancelButtonText)),
          CancelAction(std::move(cancelAction)),
          ConfirmAction(std::move(confirmAction))
    {
    }

    std::string Title;
    std::string Message;
    std::string ConfirmButtonText;
    std::string CancelButtonText;
    std::function<void()> CancelAction;
    std::function<void()> ConfirmAction;
};

}  // namespace UI::Popups
