#pragma once

#include "src/frameworks/injection/DiContainer.h"

#include <memory>

namespace Platform
{
struct Template;
}

namespace Kestrane::InjectionFramework
{

/// The process-wide holder of the one container; creates the project installer, once, from the template
/// "ProjectInstaller" of the resource store, as a root object kept across scene changes.
class ProjectContext final
{
public:
    static constexpr const char* ProjectInstallerFilename = "ProjectInstaller";

    static ProjectContext& Instance();
    /// Tests only: forget the instance, its container and the initialised flag.
    static void ResetForTests();

    void TryInit();
    DiContainer& GetDiContainer() { return *_diContainer; }
    const Platform::Template* GetProjectInstallerTemplate() const;

private:
    ProjectContext();

    std::unique_ptr<DiContainer> _diContainer;
    bool _isInitialized = false;
    static std::unique_ptr<ProjectContext> _instance;
};

}  // namespace Kestrane::InjectionFramework
