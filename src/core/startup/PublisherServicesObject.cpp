#include "src/core/startup/PublisherServicesObject.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/LocalPublisher.h"

namespace Game
{

void PublisherServicesObject::Awake()
{
    // A test's recording publisher is started by the test; only the local stand-in starts itself here.
    if (auto* local = dynamic_cast<Platform::LocalPublisher*>(Platform::Runtime::Current().TryGetService<Platform::PublisherService>()))
        local->Start();
}

}  // namespace Game
