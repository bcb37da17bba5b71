/*
 * Decides once, on Awake, whether a button takes the navigation-bar look, and applies it to the
 * image and animator it finds. A later change of the remote setting does not reach a button
 * already awake.
 */
#include "src/screens/components/CustomButtonView.h"

#include "src/core/config/Constants.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"

namespace UI::Components
{

void CustomButtonView::Awake()
{
    Platform::SceneObject& object = GetSceneObject();
    // References are filled in before the setting is checked, so they are resolved even when the
    // look stays unchanged.
    if (buttonImage.Get() == nullptr)
        buttonImage = object.GetComponent<Platform::UI::Image>();
    if (animator.Get() == nullptr)
        animator = object.GetComponent<Platform::Animator>();

    if (!Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNavBar)
        return;
    if (Platform::Animator* target = animator.Get())
        target->SetController(animatorController);
    if (Platform::UI::Image* image = buttonImage.Get())
    {
        image->SetPicture(buttonSprite);
        image->SetColor(Game::Config::Constants::Colors::White);
    }
}

}  // namespace UI::Components
