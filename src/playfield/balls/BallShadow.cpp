#include "src/playfield/balls/BallShadow.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Game::Ball
{

float BallShadow::AlphaAtHeight(float height)
{
    return (1.0f - std::min(std::fabs(height) / FadeHeight, 1.0f)) * FloorAlpha;
}

void BallShadow::LateUpdate()
{
    if (CircleCollider2D == nullptr)
        return;
    const Platform::Transform& ball = CircleCollider2D->GetTransform();
    const Platform::Vector3 centre = ball.GetPosition();
    const float radius = CircleCollider2D->GetRadius() * ball.GetLossyScale().x;

    // The world scale, set as a local one over the parent's: our transforms compose scale per axis, so
    // this is what detaching, scaling and attaching again would leave, without touching the scene tree.
    Platform::Transform& shadow = GetTransform();
    const Platform::Vector3 wanted{2.0f * radius, Thickness, 1.0f};
    const Platform::Transform* parent = shadow.GetParent();
    const Platform::Vector3 parentScale = parent != nullptr ? parent->GetLossyScale() : Platform::Vector3::One();
    auto over = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    shadow.SetLocalScale({over(wanted.x, parentScale.x), over(wanted.y, parentScale.y), over(wanted.z, parentScale.z)});
    shadow.SetPosition({centre.x, 0.0f, 0.0f});
    // Flat on the floor whatever the ball's spin.
    shadow.SetRotation(Platform::Quaternion::Identity());

    if (SpriteRenderer != nullptr)
        SpriteRenderer->SetColor(Platform::Color::Black().WithAlpha(AlphaAtHeight(centre.y)));
}

}  // namespace Game::Ball
