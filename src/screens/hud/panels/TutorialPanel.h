#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace UI::Panels
{

/// The first-upgrade hint: it closes itself at the first upgrade after it has opened.
class TutorialPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

protected:
    void OnOpened() override;

private:
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
};

}  // namespace UI::Panels
