#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Platform
{
class Transform;
}

namespace Game::Cannon
{

/// Where the main cannon stands, for the balls (push direction) and the bosses' eyes. The cannon manager
/// serves it; with no cannon built yet the answer is null.
class IMainCannonLocator
{
public:
    virtual ~IMainCannonLocator() = default;
    virtual Platform::Transform* GetMainCannonTransform() const = 0;
};
ORB_INTERFACE(IMainCannonLocator);

}  // namespace Game::Cannon
