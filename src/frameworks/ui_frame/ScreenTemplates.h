#pragma once

#include "src/frameworks/ui_frame/UIScreenBase.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Kestrane::UIFramework
{

/// What the frame needs to know of a screen template before it makes an instance.
struct ScreenTemplateFacts
{
    /// The class of the root's screen component; none when the root has no screen component.
    std::optional<std::type_index> ScreenType;
    bool CanInstantiate = false;
};

/// Screen templates in the resource store. Registering a screen is one call beside the screen class:
///
///     ScreenTemplates::Register<GamePausedPanel>(resources, "UI/Panels/GamePausedPanel",
///         [](Platform::SceneObject& root, GamePausedPanel& panel) { /* children, buttons, transitions */ });
///
/// and one entry with that path in a layer of content/UISettings.json.
class ScreenTemplates final
{
public:
    ScreenTemplates() = delete;

    /// A template whose root carries a rect stretched over its layer and the TScreen component, which
    /// `build` (optional) then fills in.
    template <class TScreen>
    static void Register(Platform::Resources& resources, const std::string& path,
                         std::function<void(Platform::SceneObject& root, TScreen& screen)> build = {})
    {
        static_assert(std::is_base_of_v<UIScreenBase, TScreen>, "a screen template's root is a screen");
        resources.RegisterTemplate(path, [build = std::move(build)](Platform::SceneObject& root) {
            Platform::UI::RectTransform::Ensure(root).StretchToParent();
            TScreen& screen = root.AddComponent<TScreen>();
            if (build)
                build(root, screen);
        });
    }

    /// Reads the facts off a copy of the template built apart from every scene: its components are never
    /// woken nor injected, as the frame would read them off the template itself.
    static ScreenTemplateFacts Inspect(const Platform::Template& source);
};

}  // namespace Kestrane::UIFramework
