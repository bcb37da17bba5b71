#pragma once

#include "platform/core/Component.h"

namespace Game
{

/// The publisher service's objects: creating them starts the service, as the service's own objects would.
class PublisherServicesObject final : public Platform::Component
{
public:
    void Awake() override;
};

}  // namespace Game
