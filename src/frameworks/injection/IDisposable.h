#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Kestrane::InjectionFramework
{

/// Teardown hook: called by the installer that bound the object, right after unregistering it.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};
ORB_INTERFACE(IDisposable);

}  // namespace Kestrane::InjectionFramework
