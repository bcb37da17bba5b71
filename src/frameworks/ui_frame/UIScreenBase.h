#pragma once

#include "src/frameworks/ui_frame/ScreenChangeQueue.h"
#include "src/frameworks/ui_frame/ScreenProperties.h"
#include "src/frameworks/ui_frame/UITransition.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Animator.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace Kestrane::UIFramework
{

class UILayer;

/// A screen of the frame: the component at the root of a screen template, whose class is the key by
/// which the frame opens, closes and finds it. Screens derive from UIScreen<TProps>, which implements
/// everything abstract here.
class UIScreenBase : public Platform::Component
{
public:
    using TransitionCallback = std::function<void()>;

    // Set on the template; each may be left out.
    Platform::WeakRef<UITransition> animIn;
    Platform::WeakRef<UITransition> animOut;
    /// For others to pause (a full screen switches the animators of the screens it hides off).
    Platform::WeakRef<Platform::Animator> animator;
    /// For others to fade (a full screen hides the screens beneath it through their groups).
    Platform::WeakRef<Platform::UI::AlphaGroup> canvasGroup;

    /// Raised by the screen to ask its layer to close it, with the screen's own class.
    Platform::UI::UiEvent<std::type_index> CloseRequest;

    /// False keeps the frame from registering the screen's class at all (a screen of the generation that
    /// remote configuration did not choose). Asked of an uninjected, unwoken copy of the template.
    virtual bool CanInstantiate() const { return true; }
    /// Called once by the layer right after creating the instance and raising OnScreenCreated.
    virtual void InitScreen() = 0;
    /// Called by the layer only; the callback may be empty (panel layers pass none).
    virtual void Open(std::shared_ptr<const ScreenProperties> props, TransitionCallback onTransitionCompleteCallback) = 0;
    virtual void Close(TransitionCallback onTransitionCompleteCallback) = 0;
    /// From the moment opening starts until the close transition has ended.
    virtual bool IsVisible() const = 0;
    /// From the moment the open transition has ended until the close transition has ended.
    virtual bool IsShown() const = 0;
    /// From the start of a close until its transition has ended.
    virtual bool IsClosing() const = 0;
    /// Whether Open would take these properties; a refused record opens nothing.
    virtual bool AcceptsProperties(const ScreenProperties& props) const = 0;

    /// The class the frame knows this screen by.
    std::type_index GetScreenType() const { return std::type_index(typeid(*this)); }

protected:
    /// The queue of the frame that created this screen, or null outside any frame.
    ScreenChangeQueue* GetChangeQueue() const { return m_changes.Get(); }

private:
    friend class UILayer;

    Platform::WeakRef<ScreenChangeQueue> m_changes;
};

}  // namespace Kestrane::UIFramework
