#pragma once

#include "src/frameworks/injection/Installer.h"

namespace Platform
{
struct Template;
}

namespace Game
{

/// The composition root of the services that live for the whole run. Made once, from the template
/// "ProjectInstaller", by the project context; its `Setup` finishes without waiting.
class ProjectInstaller final : public Kestrane::InjectionFramework::Installer
{
public:
    const Platform::Template* PublisherServicesTemplate = nullptr;
    const Platform::Template* FlightModeControllerTemplate = nullptr;

protected:
    Platform::Routine Setup() override;
};

}  // namespace Game
