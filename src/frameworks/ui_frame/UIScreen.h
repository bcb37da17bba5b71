#pragma once

#include "src/frameworks/ui_frame/UIScreenBase.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Kestrane::UIFramework
{

/// The base of every panel and popup, opened with properties of class TProps (or none). Screens override
/// the six hooks; OnCreated runs once, after the frame created and injected the screen, so set-up that
/// needs injected services belongs there rather than in Awake or OnEnable, which run before injection.
///
/// Open: refuses a record of another class (logged), does nothing when already open; otherwise
/// activates the screen, OnOpening, plays animIn, and at its end OnOpened and the callback.
/// Close: does nothing when hidden or already closing; otherwise OnClosing, plays animOut, and at its end
/// hides the screen, OnClosed and the callback. Without a transition both finish before they return.
template <class TProps = ScreenProperties>
class UIScreen : public UIScreenBase
{
    static_assert(std::is_base_of_v<ScreenProperties, TProps>, "screen properties derive from ScreenProperties");

public:
    /// The properties of the last opening that passed any; kept after closing.
    std::shared_ptr<const TProps> Properties;

    void InitScreen() override { OnCreated(); }

    void Open(std::shared_ptr<const ScreenProperties> props, TransitionCallback onTransitionCompleteCallback) override
    {
        if (props != nullptr)
        {
            std::shared_ptr<const TProps> typed = std::dynamic_pointer_cast<const TProps>(props);
            if (typed == nullptr)
            {
                Platform::Log::Error("Properties passed have wrong type! (" + Platform::TypeName::FullOf(*props) +
                                     " instead of " + Platform::TypeName::Full<TProps>() + ")");
                return;
            }
            Properties = std::move(typed);
        }
        Platform::SceneObject& object = GetSceneObject();
        if (object.IsActiveSelf())
            return;
        object.SetActive(true);
        m_isVisible = true;
        OnOpening();
        DoAnimation(animIn.Get(), MakeFinish(true, std::move(onTransitionCompleteCallback)), true);
    }

    void Close(TransitionCallback onTransitionCompleteCallback) override
    {
        // A second close while the first one plays would start animOut again: a fade ends the first run
        // at once and then waits on a hidden object, so its callback came only at the next opening and
        // closed that instead.
        if (!GetSceneObject().IsActiveSelf() || m_isClosing)
            return;
        m_isClosing = true;
        OnClosing();
        DoAnimation(animOut.Get(), MakeFinish(false, std::move(onTransitionCompleteCallback)), false);
    }

    bool IsVisible() const override { return m_isVisible; }
    bool IsShown() const override { return m_isShown; }
    bool IsClosing() const override { return m_isClosing; }
    bool AcceptsProperties(const ScreenProperties& props) const override
    {
        if constexpr (std::is_same_v<TProps, ScreenProperties>)
            return true;
        else
            return dynamic_cast<const TProps*>(&props) != nullptr;
    }

    /// For the screen's own close buttons: asks the layer to close this screen, as UIFrame::Close would.
    void UI_Close() { CloseRequest.Invoke(GetScreenType()); }

    /// Screens clean up in OnDestroyed.
    void OnDestroy() final { OnDestroyed(); }

protected:
    virtual void OnCreated() {}
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnDestroyed() {}

    /// Plays `transition`, or without one applies the end state at once and finishes in this call.
    void DoAnimation(UITransition* transition, TransitionCallback callWhenFinished, bool isOpeningAnimation)
    {
        if (transition != nullptr)
        {
            transition->Animate(GetTransform(), std::move(callWhenFinished));
            return;
        }
        GetSceneObject().SetActive(isOpeningAnimation);
        m_isVisible = isOpeningAnimation;
        m_isShown = isOpeningAnimation;
        callWhenFinished();
    }

private:
    TransitionCallback MakeFinish(bool opening, TransitionCallback callback)
    {
        // Held weakly: a transition may finish frames later, after the screen was destroyed.
        Platform::WeakRef<UIScreen> self(this);
        return [self, opening, callback = std::move(callback)] {
            UIScreen* screen = self.Get();
            if (screen == nullptr)
                return;
            // The hooks and the layer's callback run as one piece of the frame's work, so screens they
            // open or close wait until the layer has finished with this one.
            ScreenChangeQueue::DispatchOn(screen->GetChangeQueue(), [screen, opening, &callback] {
                if (opening)
                    screen->FinishOpening();
                else
                    screen->FinishClosing();
                if (callback)
                    callback();
            });
        };
    }

    void FinishOpening()
    {
        m_isShown = true;
        OnOpened();
    }

    void FinishClosing()
    {
        m_isClosing = false;
        m_isShown = false;
        GetSceneObject().SetActive(false);
        m_isVisible = false;
        OnClosed();
    }

    bool m_isVisible = false;
    bool m_isShown = false;
    bool m_isClosing = false;
};

}  // namespace Kestrane::UIFramework
