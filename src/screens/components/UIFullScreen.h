#pragma once

#include "src/screens/components/FullScreenCover.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UIScreen.h"
#include "src/frameworks/ui_frame/UIScreenBase.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Camera.h"

#include <vector>

namespace UI::Components
{

/// The base of screens that cover the whole display (the store, the league rank-up screen). Once its
/// open transition has ended, every active screen beneath it is made invisible and the main camera moves
/// away from the play field; both come back before its close transition starts, so during either
/// transition the screens beneath stay visible. A subclass overriding OnOpened or OnClosing runs the base
/// first; one with injected fields of its own lists them and then calls this DeclareInjections.
template <class TProps = Kestrane::UIFramework::ScreenProperties>
class UIFullScreen : public Kestrane::UIFramework::UIScreen<TProps>, public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override
    {
        fields.Inject(UIFrame).Inject(MainCamera);
    }

    /// The screens this one made invisible; empty while it is not covering.
    const std::vector<Platform::WeakRef<Kestrane::UIFramework::UIScreenBase>>& HiddenScreens() const { return screens; }
    bool IsCovering() const { return covering; }

protected:
    void OnOpened() override
    {
        Kestrane::UIFramework::UIScreen<TProps>::OnOpened();
        // A close asked while the open transition played has already begun: covering now would leave the
        // screens beneath hidden after this one is gone.
        if (covering || this->IsClosing())
            return;
        if (Platform::Camera* camera = MainCamera)
        {
            Platform::Transform& transform = camera->GetTransform();
            cameraPosition = transform.GetLocalPosition();
            transform.SetLocalPosition(cameraPosition + transform.Right() * FullScreenCover::CameraOffset);
        }
        FullScreenCover::HideScreensBeneath(*this, *UIFrame, screens);
        covering = true;
    }

    void OnClosing() override
    {
        Kestrane::UIFramework::UIScreen<TProps>::OnClosing();
        // Only what OnOpened changed is put back: a screen closed before it finished opening moved nothing.
        if (!covering)
            return;
        FullScreenCover::RestoreScreens(screens);
        if (Platform::Camera* camera = MainCamera)
            camera->GetTransform().SetLocalPosition(cameraPosition);
        covering = false;
    }

    // Injected; the frame and the scene's main camera outlive every screen.
    Kestrane::UIFramework::UIFrame* UIFrame = nullptr;
    Platform::Camera* MainCamera = nullptr;

private:
    Platform::Vector3 cameraPosition;
    std::vector<Platform::WeakRef<Kestrane::UIFramework::UIScreenBase>> screens;
    bool covering = false;
};

}  // namespace UI::Components
