#pragma once

#include "src/frameworks/ui_frame/LayerInfo.h"
#include "src/frameworks/ui_frame/ScreenChangeQueue.h"
#include "src/frameworks/ui_frame/UIScreenBase.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Platform
{
class SceneObject;
struct Template;
}  // namespace Platform

namespace Kestrane::UIFramework
{

/// One layer of the frame: a child of the frame's canvas, stretched over it, whose screens are its
/// direct children. It owns its screen instances, which live until it is destroyed unless their entry
/// destroys them on close; either way a screen's tweens and routines are stopped before it goes. A popup layer also keeps a dimming "BackgroundBlocker" directly under its top
/// popup, and raises RequestUIInteractionBlock / Unblock around its popups' transitions.
///
/// Opens and closes asked while the frame is busy wait in the frame's change queue (see ScreenChangeQueue).
class UILayer final : public Platform::Component
{
public:
    using ScreenCreatedCallback = std::function<void(UIScreenBase&)>;
    using PropertiesPtr = std::shared_ptr<const ScreenProperties>;

    Platform::UI::UiEvent<> RequestUIInteractionBlock;
    Platform::UI::UiEvent<> RequestUIInteractionUnblock;

    /// Registers the entries whose template can be instantiated and creates those not loaded on demand.
    /// Throws std::logic_error for a class listed twice. `changes` (optional) is the frame's queue.
    void InitializeLayer(LayerInfo layerInfo, ScreenCreatedCallback onScreenCreated, ScreenChangeQueue* changes = nullptr);

    // Open and close throw std::logic_error for a class this layer does not register.
    template <class T>
    void OpenScreen(PropertiesPtr properties = nullptr)
    {
        OpenScreen(std::type_index(typeid(T)), std::move(properties));
    }
    void OpenScreen(std::type_index type, PropertiesPtr properties = nullptr);
    /// As OpenScreen; on a popup layer the dimming fades in only after `delay` seconds of game time.
    void OpenScreenWithDelay(std::type_index type, float delay, PropertiesPtr properties = nullptr);
    template <class T>
    void CloseScreen()
    {
        CloseScreen(std::type_index(typeid(T)));
    }
    void CloseScreen(std::type_index type);

    template <class T>
    T* GetScreen() const
    {
        return dynamic_cast<T*>(GetScreen(std::type_index(typeid(T))));
    }
    /// Null when the class is not registered here or not created.
    UIScreenBase* GetScreen(std::type_index type) const;
    bool IsRegistered(std::type_index type) const { return FindSlot(type) != nullptr; }
    /// The entry of a registered class, or null.
    const ScreenInfo* GetScreenInfo(std::type_index type) const;

    /// Created instances that are visible, in registration order.
    std::vector<UIScreenBase*> GetVisibleScreens() const;
    std::vector<UIScreenBase*> GetAllScreens() const;
    std::vector<std::type_index> GetAllScreenTypes() const;
    bool IsAnyScreenVisible() const;
    const LayerInfo& GetLayerInfo() const { return layerInfo; }
    bool IsPopupLayer() const { return layerInfo.LayerType == LayerType::Popup; }
    /// The dimming object of a popup layer; null on panel layers.
    Platform::SceneObject* GetBackgroundBlocker() const { return backgroundBlocker.Get(); }

    /// The handler of every created screen's CloseRequest.
    void OnCloseRequestedByScreen(std::type_index type);

    /// The screens go with the layer: their tweens and routines are stopped first.
    void OnDestroy() override;

private:
    struct ScreenSlot
    {
        std::type_index Type;
        std::size_t InfoIndex = 0;  // into layerInfo.Screens
        const Platform::Template* Template = nullptr;  // owned by the resource store, which outlives the game
        Platform::WeakRef<UIScreenBase> Instance;
    };

    ScreenSlot* FindSlot(std::type_index type);
    const ScreenSlot* FindSlot(std::type_index type) const;
    ScreenSlot& RequireSlot(std::type_index type);
    void RegisterEntry(std::size_t infoIndex);
    UIScreenBase& CreateScreen(ScreenSlot& slot);
    UIScreenBase& GetOrCreate(std::type_index type);
    void CreateBackgroundBlocker();
    void Request(ScreenChangeQueue::Change change);

    void ApplyOpen(std::type_index type, const PropertiesPtr& properties, bool withDelay, float delay);
    void ApplyClose(std::type_index type);
    void OnPopupClosed(std::type_index type);
    void CheckDestroyOnClose(std::type_index type);
    void ShowBackgroundBlocker();
    void ShowBackgroundBlockerWithFade();
    /// Puts the blocker under the topmost visible popup that is not closing (nor `closing`, whose close is
    /// about to start), or hides it when none is left.
    void RefreshBackgroundBlocker(const UIScreenBase* closing);

    LayerInfo layerInfo;
    ScreenCreatedCallback onScreenCreated;
    std::vector<ScreenSlot> ScreensByType;  // in the order of the layer's screen list
    Platform::WeakRef<Platform::SceneObject> backgroundBlocker;
    Platform::WeakRef<ScreenChangeQueue> m_changes;
};

}  // namespace Kestrane::UIFramework
