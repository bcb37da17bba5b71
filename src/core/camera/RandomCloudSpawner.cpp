#include "src/core/camera/RandomCloudSpawner.h"

#include "src/core/config/Constants.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Game::Environment::Animations
{
namespace
{

constexpr float StartX = -Config::Constants::GameHalfWidth - RandomCloudSpawner::Margin;
constexpr float EndX = Config::Constants::GameHalfWidth + RandomCloudSpawner::Margin;

float Draw(float from, float to) { return Platform::Random::Default().FloatBetween(from, to); }

void SetDrawnScale(Platform::Transform& cloud)
{
    cloud.SetLocalScale(Platform::Vector3::One() * Draw(RandomCloudSpawner::MinScale, RandomCloudSpawner::MaxScale));
}

}  // namespace

void RandomCloudSpawner::OnEnable()
{
    if (CloudTemplate == nullptr)
    {
        Platform::Log::Warning("RandomCloudSpawner on " + GetSceneObject().GetName() + " has no cloud template");
        return;
    }
    Platform::Runtime& runtime = Platform::Runtime::Current();
    clouds.reserve(clouds.size() + static_cast<std::size_t>(std::max(Count, 0)));
    for (std::int32_t i = 0; i < Count; ++i)
    {
        // Anywhere from off-screen left to the right wall: the sky starts full rather than filling from the left.
        const Platform::Vector3 position{Draw(StartX, Config::Constants::GameHalfWidth), Draw(MinHeight, MaxHeight), 0.0f};
        Platform::SceneObject& cloud = runtime.Instantiate(*CloudTemplate, &GetSceneObject(), position);
        SetDrawnScale(cloud.GetTransform());
        clouds.emplace_back(&cloud);
        StartDrift(cloud.GetTransform());
    }
}

void RandomCloudSpawner::OnDisable()
{
    Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent();
    Platform::Runtime& runtime = Platform::Runtime::Current();
    for (const Platform::WeakRef<Platform::SceneObject>& reference : clouds)
    {
        Platform::SceneObject* cloud = reference.Get();
        if (cloud == nullptr)
            continue;
        if (tweens != nullptr)
            tweens->KillTarget(&cloud->GetTransform());
        // At once rather than at the end of the frame: when this object is itself being destroyed, its
        // children go with it, and a deferred request would still name them afterwards.
        runtime.DestroyImmediate(*cloud);
    }
    clouds.clear();
}

void RandomCloudSpawner::StartDrift(Platform::Transform& cloud)
{
    Platform::TweenManager::Current().KillTarget(&cloud);
    const float speed = Draw(MinSpeed, MaxSpeed);
    const float duration = std::abs(EndX - cloud.GetPosition().x) / speed;
    Platform::Transform* transform = &cloud;
    // The tween dies with the cloud, and the clouds die with this spawner's object, so `this` outlives it.
    Platform::TransformTweens::MoveX(cloud, EndX, duration)
        .SetEase(Platform::Ease::Linear)
        .SetTimeMode(Platform::TimeMode::Real)
        .OnComplete([this, transform] { ComeRound(*transform); });
}

void RandomCloudSpawner::ComeRound(Platform::Transform& cloud)
{
    cloud.SetPosition({StartX, Draw(MinHeight, MaxHeight), 0.0f});
    SetDrawnScale(cloud);
    StartDrift(cloud);
}

}  // namespace Game::Environment::Animations
