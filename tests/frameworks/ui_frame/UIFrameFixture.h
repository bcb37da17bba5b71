/*
 * Gives the frame tests a shared set of screens, a three-layer configuration and a fixture that
 * starts a runtime around them. The screens write each of their hooks to one journal, so a test
 * can compare the exact order of calls. SetUp clears state that outlives a test, registers the
 * templates and fills the settings; a test may then change the settings before StartFrame builds
 * the frame from them and creates the start-up screens.
 */
#pragma once

#include "src/frameworks/ui_frame/ScreenTemplates.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UIScreen.h"
#include "src/frameworks/ui_frame/UISettings.h"
#include "src/frameworks/ui_frame/transitions/SimpleFadeTransition.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"
#include "platform/input/Input.h"
#include "platform/render/SortingLayers.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kestrane::UIFramework::Testing
{

/// Every hook of every test screen, as "Class.Hook", in call order.
inline std::vector<std::string>& Journal()
{
    // One list for the whole process, the same from every file that includes this header; SetUp
    // empties it before each test.
    static std::vector<std::string> journal;
    return journal;
}

struct InfoProperties : ScreenProperties
{
    explicit InfoProperties(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

// A class of properties that none of the screens here takes, for handing a screen the wrong kind.
struct OtherProperties : ScreenProperties
{
};

template <class TProps = ScreenProperties>
class JournalScreen : public UIScreen<TProps>
{
protected:
    void OnCreated() override { Write("OnCreated"); }
    void OnOpening() override { Write("OnOpening"); }
    void OnOpened() override { Write("OnOpened"); }
    void OnClosing() override { Write("OnClosing"); }
    void OnClosed() override { Write("OnClosed"); }
    void OnDestroyed() override { Write("OnDestroyed"); }

    // The name is taken from the object itself, so a hook written once in this template is logged
    // as "MenuPanel.OnCreated" for a MenuPanel.
    void Write(const char* hook) { Journal().push_back(Platform::TypeName::ShortOf(*this) + "." + hook); }
};

class MenuPanel final : public JournalScreen<>
{
};
class HudPanel final : public JournalScreen<>
{
};
class InfoPopup final : public JournalScreen<InfoProperties>
{
};
/// Waits for a choice: the back key leaves it alone.
class ChoicePopup final : public JournalScreen<>
{
};
/// Fades in and out over half a second of game time.
class FadePopup final : public JournalScreen<>
{
};
/// Loaded on demand and destroyed on each close.
class LazyPopup final : public JournalScreen<>
{
};
/// In the popup layer drawn over the others.
class AlertPopup final : public JournalScreen<>
{
};
/// In the popup layer drawn over the others; the back key leaves it alone.
class LockPopup final : public JournalScreen<>
{
};
class HiddenPanel final : public JournalScreen<>
{
public:
    // The panel is listed in the settings like the others, so the frame has to ask this and leave
    // it out.
    bool CanInstantiate() const override { return false; }
};
/// Opens InfoPopup from its own opening hook, through the frame handed to it at creation.
class ChainPanel final : public JournalScreen<>
{
public:
    // Filled in by the listener that StartFrame adds. The opening hook uses it without a check, so
    // the panel can be opened only in a frame that was started that way.
    UIFrame* Frame = nullptr;

protected:
    // The base hook goes first so that the panel's own line precedes the result of the nested
    // open. The last line records whether that open took effect at once (1) or is still waiting
    // (0).
    void OnOpening() override
    {
        JournalScreen::OnOpening();
        Frame->Open<InfoPopup>(InfoProperties("chained"));
        Journal().push_back(std::string("ChainPanel.InfoVisibleInsideHook=") + (Frame->IsVisible<InfoPopup>() ? "1" : "0"));
    }
};

// With the defaults a screen is created at start-up, kept after closing and left alone by the back
// key. The flags go by position: three times true makes it closable by that key, loaded on demand
// and destroyed on close.
inline ScreenInfo Entry(std::string path, bool escape = false, bool onDemand = false, bool destroyOnClose = false)
{
    return ScreenInfo{.Template = std::move(path), .LoadOnDemand = onDemand, .DestroyOnClose = destroyOnClose, .CloseWithEscape = escape};
}

/// A headless runtime with input, tweens and the interface system, the test screens registered as
/// templates, and a frame built from three layers: "Panels", "Popups" and "TopPopups".
class UIFrameFixture : public ::testing::Test
{
public:
    static void RegisterTestScreens(Platform::Resources& resources)
    {
        ScreenTemplates::Register<MenuPanel>(resources, "UI/Test/MenuPanel");
        ScreenTemplates::Register<HudPanel>(resources, "UI/Test/HudPanel");
        ScreenTemplates::Register<ChainPanel>(resources, "UI/Test/ChainPanel");
        ScreenTemplates::Register<HiddenPanel>(resources, "UI/Test/HiddenPanel");
        ScreenTemplates::Register<InfoPopup>(resources, "UI/Test/InfoPopup");
        ScreenTemplates::Register<ChoicePopup>(resources, "UI/Test/ChoicePopup");
        // Both fades are of the same class on the same root, so looking a component up by class
        // could not tell them apart; the popup's two pointers say which one plays when.
        ScreenTemplates::Register<FadePopup>(resources, "UI/Test/FadePopup", [](Platform::SceneObject& root, FadePopup& popup) {
            auto& in = root.AddComponent<Pelacor::UI::SimpleFadeTransition>();
            auto& out = root.AddComponent<Pelacor::UI::SimpleFadeTransition>();
            out.fadeOut = true;
            popup.animIn = &in;
            popup.animOut = &out;
        });
        ScreenTemplates::Register<LazyPopup>(resources, "UI/Test/LazyPopup");
        ScreenTemplates::Register<AlertPopup>(resources, "UI/Test/AlertPopup");
        ScreenTemplates::Register<LockPopup>(resources, "UI/Test/LockPopup");
    }

protected:
    // The tween manager and the interface system are built from the runtime, so it has to be
    // declared before them.
    Platform::Runtime runtime;
    Platform::Input input;
    Platform::TweenManager tweens{runtime};
    Platform::UI::UiSystem ui{runtime};
    Platform::Scene* scene = nullptr;
    UIFrame* frame = nullptr;
    UISettings settings;
    // In order of creation, not owned. Entries are not removed when a screen is destroyed, so such
    // a pointer may be counted but no longer followed.
    std::vector<UIScreenBase*> created;

    void SetUp() override
    {
        Journal().clear();
        Platform::SortingLayers::Reset();
        Platform::UI::LayoutRebuilder::ClearPending();
        // The input object is made without the runtime, so this hook is what moves it on once in
        // each frame.
        runtime.AddFrameHook(Platform::FramePhase::Input, [this] { input.BeginFrame(); });
        runtime.Scenes().RegisterScene("Ui", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Ui");
        RegisterTestScreens(runtime.GetResources());
        settings = MakeSettings();
    }

    // Returns a new value each time, so a test can spoil one copy and still get a clean second
    // one. The order of the layers matters: later ones lie above earlier ones.
    static UISettings MakeSettings()
    {
        UISettings result;
        result.layers = {
            LayerInfo{.Name = "Panels", .LayerType = LayerType::Panel,
                      .Screens = {Entry("UI/Test/MenuPanel"), Entry("UI/Test/HudPanel"), Entry("UI/Test/ChainPanel"),
                                  Entry("UI/Test/HiddenPanel")}},
            LayerInfo{.Name = "Popups", .LayerType = LayerType::Popup,
                      .Screens = {Entry("UI/Test/InfoPopup", true), Entry("UI/Test/ChoicePopup", false),
                                  Entry("UI/Test/FadePopup", true), Entry("UI/Test/LazyPopup", true, true, true)}},
            LayerInfo{.Name = "TopPopups", .LayerType = LayerType::Popup, .Screens = {Entry("UI/Test/AlertPopup", true), Entry("UI/Test/LockPopup")}},
        };
        return result;
    }

    /// Builds the frame from `settings`, subscribes like start-up does, and initialises it.
    void StartFrame()
    {
        // The listener has to be added between building and initialising. Initialize creates the
        // start-up screens and announces them, so a later listener would miss them and ChainPanel
        // would be left without its frame.
        frame = &settings.BuildUIFrame();
        frame->OnScreenCreated.AddListener([this](UIScreenBase& screen) {
            created.push_back(&screen);
            if (auto* chain = dynamic_cast<ChainPanel*>(&screen))
                chain->Frame = frame;
        });
        frame->Initialize(nullptr);
    }

    bool PointerInputOn() const { return frame->GetMainCanvas()->IsPointerInputEnabled(); }

    // Press and release get a frame each, so the next call counts as a new press. Tests that
    // measure time must allow for these two frames.
    void PressBack()
    {
        input.KeyDown(Platform::KeyCode::Escape);
        runtime.RunFrame();
        input.KeyUp(Platform::KeyCode::Escape);
        runtime.RunFrame();
    }

    /// The children of a layer by name, inactive ones included, in sibling order.
    std::vector<std::string> ChildrenOf(const std::string& layerName) const
    {
        std::vector<std::string> names;
        const Platform::SceneObject& layer = frame->GetLayer(layerName).GetSceneObject();
        for (std::size_t i = 0; i < layer.GetChildCount(); ++i)
        {
            const Platform::SceneObject& child = layer.GetChild(i);
            // Looks at the child's own switch only, so a layer that is itself off does not mark
            // its children.
            names.push_back(child.GetName() + (child.IsActiveSelf() ? "" : "(off)"));
        }
        return names;
    }
};

}  // namespace Kestrane::UIFramework::Testing
