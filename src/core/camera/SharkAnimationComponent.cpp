/*
 * Runs an endless routine that waits, places the hidden shark, shows it and hides it again. One
 * round takes the drawn wait plus the showing, so 5.5 to 8.5 seconds pass between appearances. The
 * routine ends by itself when the shark is gone.
 */
#include "src/core/camera/SharkAnimationComponent.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Game::Environment::Animations
{

void SharkAnimationComponent::Start()
{
    Platform::SceneObject* shark = Shark.Get();
    if (shark == nullptr)
    {
        Platform::Log::Warning("SharkAnimationComponent on " + GetSceneObject().GetName() + " has no shark");
        return;
    }
    shark->SetActive(false);
    StartRoutine(Animate());
}

Platform::Routine SharkAnimationComponent::Animate()
{
    Platform::Random& random = Platform::Random::Default();
    while (true)
    {
        co_await Platform::WaitSeconds(random.FloatBetween(MinWait, MaxWait));
        // Fetched anew after each wait, because the object may have been destroyed while the
        // routine was suspended.
        Platform::SceneObject* shark = Shark.Get();
        if (shark == nullptr)
            co_return;  // the scenery went before us
        Platform::Transform& transform = shark->GetTransform();
        transform.SetPosition({random.FloatBetween(-MaxOffsetX, MaxOffsetX), transform.GetPosition().y, 0.0f});
        const bool facesLeft = random.Fraction() < 0.5f;
        // A negative x scale mirrors the shark, and with it the local glide of its children, so it
        // still swims the way it faces. Position and scale are set while it is hidden, so no jump
        // is seen.
        transform.SetLocalScale({facesLeft ? -Scale : Scale, Scale, Scale});
        shark->SetActive(true);

        co_await Platform::WaitSeconds(ShownSeconds);
        shark = Shark.Get();
        if (shark == nullptr)
            co_return;
        shark->SetActive(false);
    }
}

}  // namespace Game::Environment::Animations
