#pragma once

#include "platform/core/Component.h"

namespace Platform
{
class CircleCollider;
class SpriteRenderer;
}  // namespace Platform

namespace Game::Ball
{

/// The ball's shadow on the floor line: as wide as the ball, flat, darker the lower the ball flies.
class BallShadow final : public Platform::Component
{
public:
    static constexpr float Thickness = 0.132f;         // world units
    static constexpr float FadeHeight = 6.0f;          // world units above the floor where it is gone
    static constexpr float FloorAlpha = 48.0f / 255.0f;  // of a ball centred on the floor line

    // Set on the template: the ball's collider and this object's own picture.
    Platform::CircleCollider* CircleCollider2D = nullptr;
    Platform::SpriteRenderer* SpriteRenderer = nullptr;

    /// After the ball has moved this frame.
    void LateUpdate() override;

    /// The shadow's alpha for a ball centre at `height` above (or below) the floor line.
    static float AlphaAtHeight(float height);
};

}  // namespace Game::Ball
