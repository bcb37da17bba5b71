#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Kestrane::InjectionFramework
{

/// Start-up hook: called after every object of an installer's pass has been injected, in queue order.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Init() = 0;
};
ORB_INTERFACE(IInitializable);

}  // namespace Kestrane::InjectionFramework
