#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <memory>
#include <string>

namespace Platform
{
class Animator;
class AnimatorController;
}  // namespace Platform

namespace Platform::UI
{
class Image;
}

namespace UI::Components
{

/// Gives a menu button the navigation-bar look when the bottom navigation bar is switched on remotely:
/// its picture, white colour and the bar's animation states. Read when the object wakes, so it needs no
/// injection; references left empty on the template are taken from the same object.
class CustomButtonView final : public Platform::Component
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Image> buttonImage;
    std::string buttonSprite;  // picture name of the navigation-bar look
    Platform::WeakRef<Platform::Animator> animator;
    std::shared_ptr<const Platform::AnimatorController> animatorController;

    void Awake() override;
};

}  // namespace UI::Components
