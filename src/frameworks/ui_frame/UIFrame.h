#pragma once

#include "src/frameworks/ui_frame/ScreenChangeQueue.h"
#include "src/frameworks/ui_frame/UILayer.h"
#include "src/frameworks/ui_frame/UIScreenBase.h"
#include "src/frameworks/ui_frame/UISettings.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/UiEvent.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Platform
{
class Camera;
}

namespace Platform::UI
{
class Canvas;
}

namespace Kestrane::UIFramework
{

/// The screen frame: every 2D screen of the game on one canvas, in the layers of the interface
/// settings. Screens are named by class, never by instance:
///
///     frame.Open<GamePausedPanel>();
///     frame.Open<ItemUnlockedPopup>(ItemUnlockedPopupProperties(ItemType::Weapon, 3));
///     frame.Close<GamePausedPanel>();
///     if (frame.IsVisible<NavBarPanel>()) ...
///
/// Adding a screen class:
///   1. derive it from UIScreen<TProps> (TProps derived from ScreenProperties; plain UIScreen<> takes
///      none) and override the hooks (OnCreated, OnOpening, OnOpened, OnClosing, OnClosed, OnDestroyed);
///   2. register its template where its subsystem registers content:
///          ScreenTemplates::Register<MyPopup>(resources, "UI/Popups/MyPopup",
///              [](Platform::SceneObject& root, MyPopup& popup) { ... });
///   3. list that path in a layer of content/UISettings.json, with its LoadOnDemand, DestroyOnClose and
///      CloseWithEscape flags.
///
/// Lifetime: the scene installer binds the frame that UISettings::BuildUIFrame returns; start-up
/// subscribes OnScreenCreated (to inject each screen) and then calls Initialize(mainCamera), which creates
/// every screen not loaded on demand. Screens live until the frame is destroyed unless their entry
/// destroys them on close. A screen's components wake when it is created, before it is injected: set-up
/// that needs injected services goes in OnCreated.
///
/// Changes asked while the frame is busy (from a hook, a transition's end or OnScreenCreated) wait and
/// run, in order, as soon as the work under way is done; see ScreenChangeQueue.
class UIFrame final : public Platform::Component
{
public:
    using PropertiesPtr = std::shared_ptr<const ScreenProperties>;

    /// Raised with every screen instance the frame creates, before the screen's OnCreated.
    Platform::UI::UiEvent<UIScreenBase&> OnScreenCreated;

    UIFrame();
    ~UIFrame() override;

    /// Stores the settings and the canvas (what BuildUIFrame does).
    void Construct(UISettings settings, Platform::UI::Canvas& canvas);
    /// Builds the layers and creates the start-up screens. Run once, after the OnScreenCreated
    /// subscribers that want the start-up screens. A class registered twice throws std::logic_error.
    void Initialize(Platform::Camera* camera);
    bool IsInitialized() const { return initialized; }

    // Open and close throw std::logic_error for a class no layer registers.
    template <class T>
    void Open(PropertiesPtr properties = nullptr)
    {
        Open(std::type_index(typeid(T)), std::move(properties));
    }
    /// Takes the record by value: `Open<ItemUnlockedPopup>(ItemUnlockedPopupProperties(type, subType))`.
    template <class T, class TProps>
        requires std::derived_from<std::remove_cvref_t<TProps>, ScreenProperties>
    void Open(TProps&& properties)
    {
        Open(std::type_index(typeid(T)), std::make_shared<const std::remove_cvref_t<TProps>>(std::forward<TProps>(properties)));
    }
    void Open(std::type_index type, PropertiesPtr properties = nullptr);

    /// As Open; on a popup layer the dimming fades in only after `delay` seconds of game time.
    template <class T>
    void OpenScreenWithDelay(float delay, PropertiesPtr properties = nullptr)
    {
        OpenScreenWithDelay(std::type_index(typeid(T)), delay, std::move(properties));
    }
    template <class T, class TProps>
        requires std::derived_from<std::remove_cvref_t<TProps>, ScreenProperties>
    void OpenScreenWithDelay(float delay, TProps&& properties)
    {
        OpenScreenWithDelay(std::type_index(typeid(T)), delay,
                            std::make_shared<const std::remove_cvref_t<TProps>>(std::forward<TProps>(properties)));
    }
    void OpenScreenWithDelay(std::type_index type, float delay, PropertiesPtr properties = nullptr);

    template <class T>
    void Close()
    {
        Close(std::type_index(typeid(T)));
    }
    /// Nothing for a registered screen that was not created.
    void Close(std::type_index type);

    /// Null when no layer lists T or it is not created yet.
    template <class T>
    T* GetScreen() const
    {
        return dynamic_cast<T*>(GetScreen(std::type_index(typeid(T))));
    }
    UIScreenBase* GetScreen(std::type_index type) const;
    template <class T>
    bool IsVisible() const
    {
        return IsVisible(std::type_index(typeid(T)));
    }
    bool IsVisible(std::type_index type) const;
    template <class T>
    bool IsShown() const
    {
        return IsShown(std::type_index(typeid(T)));
    }
    bool IsShown(std::type_index type) const;

    template <class T>
    UILayer* GetLayer() const
    {
        return GetLayer(std::type_index(typeid(T)));
    }
    /// The layer that lists the class, or null.
    UILayer* GetLayer(std::type_index type) const;
    /// The layer of that name; throws std::out_of_range for a name no layer has.
    UILayer& GetLayer(std::string_view name) const;
    /// A new list of every layer, in creation (drawing) order.
    std::vector<UILayer*> GetAllLayers() const;

    /// Switch the canvas's pointer input off / on (nothing without a canvas).
    void OnRequestUIInteractionBlock();
    void OnRequestUIInteractionUnblock();

    Platform::UI::Canvas* GetMainCanvas() const { return MainCanvas.Get(); }
    /// The canvas's camera.
    Platform::Camera* UICamera() const;
    const UISettings& GetSettings() const { return settings; }
    ScreenChangeQueue& GetChangeQueue() { return *m_changes; }

    /// Reads the back key.
    void Update() override;

private:
    struct NamedLayer
    {
        std::string Name;
        Platform::WeakRef<UILayer> Layer;
    };

    UILayer& CreateLayer(const LayerInfo& info);
    UILayer& RequireLayer(std::type_index type) const;
    void HandleBackKey();

    UISettings settings;
    Platform::WeakRef<Platform::UI::Canvas> MainCanvas;
    std::vector<NamedLayer> LayersByName;  // creation order
    std::map<std::type_index, Platform::WeakRef<UILayer>> LayersByScreenType;
    bool initialized = false;
    std::unique_ptr<ScreenChangeQueue> m_changes;
};

}  // namespace Kestrane::UIFramework
