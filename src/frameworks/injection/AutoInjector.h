#pragma once

#include "platform/core/Component.h"

namespace Kestrane::InjectionFramework
{

/// Injects every component of its object and the object's descendants when the object is created at run
/// time, through the project container. No `Init` is called.
class AutoInjector final : public Platform::Component
{
public:
    void Awake() override;
};

}  // namespace Kestrane::InjectionFramework
