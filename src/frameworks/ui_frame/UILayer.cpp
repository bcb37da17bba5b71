#include "src/frameworks/ui_frame/UILayer.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Kestrane::UIFramework
{
namespace
{
constexpr const char* BlockerName = "BackgroundBlocker";
constexpr Platform::Color BlockerColor{0.0f, 0.0f, 0.0f, 0.75f};
constexpr float BlockerFadeSeconds = 1.0f;  // game time

// Before a screen goes: its objects are destroyed only at the end of the frame, and a tween or routine
// left running until then (or a delayed call tagged with one of its components, which no destroy ends)
// would call into a screen that is closed and about to be gone.
void StopScreenWork(Platform::SceneObject& object)
{
    Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent();
    if (tweens != nullptr)
    {
        tweens->KillTarget(&object);
        // Transform tweens (and rect slides) are keyed by the transform's own address.
        tweens->KillTarget(static_cast<const void*>(&object.GetTransform()));
    }
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
    {
        Platform::Component& component = object.GetComponentAt(i);
        component.StopAllRoutines();
        if (tweens != nullptr)
        {
            tweens->KillTarget(&component);
            tweens->KillId(Platform::TweenId(component));
        }
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        StopScreenWork(object.GetChild(i));
}
}  // namespace

void UILayer::InitializeLayer(LayerInfo info, ScreenCreatedCallback onCreated, ScreenChangeQueue* changes)
{
    layerInfo = std::move(info);
    onScreenCreated = std::move(onCreated);
    m_changes = changes;
    ScreensByType.clear();
    ScreensByType.reserve(layerInfo.Screens.size());
    // Start-up screens are made in list order; screens they ask to open wait until the list is done.
    ScreenChangeQueue::DispatchOn(m_changes.Get(), [this] {
        for (std::size_t i = 0; i < layerInfo.Screens.size(); ++i)
            RegisterEntry(i);
    });
    // Made after the start-up screens, so it starts as the layer's last child.
    if (IsPopupLayer())
        CreateBackgroundBlocker();
}

void UILayer::RegisterEntry(std::size_t infoIndex)
{
    const ScreenInfo& info = layerInfo.Screens[infoIndex];
    if (info.Template.empty())
        return;  // cleared by validation, which logged why
    const Platform::Template* source = Platform::Runtime::Current().GetResources().LoadTemplate(info.Template);
    if (source == nullptr)
    {
        Platform::Log::Error("[UIFrame] layer '" + layerInfo.Name + "': no screen template at '" + info.Template +
                             "'; the entry is skipped");
        return;
    }
    const ScreenTemplateFacts facts = ScreenTemplates::Inspect(*source);
    if (!facts.ScreenType)
    {
        Platform::Log::Error("[UIFrame] layer '" + layerInfo.Name + "': the template '" + info.Template +
                             "' has no screen component at its root; the entry is skipped");
        return;
    }
    if (!facts.CanInstantiate)
        return;
    if (FindSlot(*facts.ScreenType) != nullptr)
        throw std::logic_error("[UIFrame] layer '" + layerInfo.Name + "' lists the screen " +
                               Platform::TypeName::Full(*facts.ScreenType) + " twice");
    ScreensByType.push_back(ScreenSlot{.Type = *facts.ScreenType, .InfoIndex = infoIndex, .Template = source, .Instance = {}});
    if (!info.LoadOnDemand)
        CreateScreen(ScreensByType.back());
}

UIScreenBase& UILayer::CreateScreen(ScreenSlot& slot)
{
    const std::type_index type = slot.Type;
    Platform::SceneObject& instance = Platform::UI::UiSystem::Instantiate(*slot.Template, GetSceneObject());
    UIScreenBase* screen = instance.GetComponent<UIScreenBase>();
    if (screen == nullptr || screen->GetScreenType() != type)
    {
        Platform::Runtime::Current().Destroy(instance);
        throw std::logic_error("[UIFrame] the template '" + slot.Template->Path + "' no longer makes the screen " +
                               Platform::TypeName::Full(type));
    }
    if (instance.IsActiveSelf())
        instance.SetActive(false);
    slot.Instance = screen;
    screen->m_changes = m_changes;
    Platform::WeakRef<UILayer> self(this);
    screen->CloseRequest.AddListener(
        [self](std::type_index requested) {
            if (UILayer* layer = self.Get())
                layer->OnCloseRequestedByScreen(requested);
        },
        this);
    // Injection happens in this callback, so a screen's injected fields are set before its OnCreated.
    if (onScreenCreated)
        onScreenCreated(*screen);
    screen->InitScreen();
    return *screen;
}

UILayer::ScreenSlot* UILayer::FindSlot(std::type_index type)
{
    for (ScreenSlot& slot : ScreensByType)
        if (slot.Type == type)
            return &slot;
    return nullptr;
}

const UILayer::ScreenSlot* UILayer::FindSlot(std::type_index type) const
{
    for (const ScreenSlot& slot : ScreensByType)
        if (slot.Type == type)
            return &slot;
    return nullptr;
}

UILayer::ScreenSlot& UILayer::RequireSlot(std::type_index type)
{
    if (ScreenSlot* slot = FindSlot(type))
        return *slot;
    throw std::logic_error("[UIFrame] layer '" + layerInfo.Name + "' does not hold the screen " +
                           Platform::TypeName::Full(type));
}

UIScreenBase& UILayer::GetOrCreate(std::type_index type)
{
    ScreenSlot& slot = RequireSlot(type);
    if (UIScreenBase* existing = slot.Instance.Get())
        return *existing;
    return CreateScreen(slot);
}

UIScreenBase* UILayer::GetScreen(std::type_index type) const
{
    const ScreenSlot* slot = FindSlot(type);
    return slot != nullptr ? slot->Instance.Get() : nullptr;
}

const ScreenInfo* UILayer::GetScreenInfo(std::type_index type) const
{
    const ScreenSlot* slot = FindSlot(type);
    return slot != nullptr ? &layerInfo.Screens[slot->InfoIndex] : nullptr;
}

std::vector<UIScreenBase*> UILayer::GetVisibleScreens() const
{
    std::vector<UIScreenBase*> result;
    for (const ScreenSlot& slot : ScreensByType)
        if (UIScreenBase* screen = slot.Instance.Get(); screen != nullptr && screen->IsVisible())
            result.push_back(screen);
    return result;
}

std::vector<UIScreenBase*> UILayer::GetAllScreens() const
{
    std::vector<UIScreenBase*> result;
    for (const ScreenSlot& slot : ScreensByType)
        if (UIScreenBase* screen = slot.Instance.Get())
            result.push_back(screen);
    return result;
}

std::vector<std::type_index> UILayer::GetAllScreenTypes() const
{
    std::vector<std::type_index> result;
    result.reserve(ScreensByType.size());
    for (const ScreenSlot& slot : ScreensByType)
        result.push_back(slot.Type);
    return result;
}

bool UILayer::IsAnyScreenVisible() const
{
    for (const ScreenSlot& slot : ScreensByType)
        if (const UIScreenBase* screen = slot.Instance.Get(); screen != nullptr && screen->IsVisible())
            return true;
    return false;
}

void UILayer::CreateBackgroundBlocker()
{
    Platform::SceneObject& blocker = GetSceneObject().CreateChild(BlockerName);
    Platform::UI::RectTransform::Ensure(blocker).StretchToParent();
    blocker.AddComponent<Platform::UI::AlphaGroup>();
    blocker.AddComponent<Platform::UI::Image>().SetColor(BlockerColor);
    blocker.SetActive(false);
    backgroundBlocker = &blocker;
}

// ---- opening and closing ----------------------------------------------------------------------------

void UILayer::Request(ScreenChangeQueue::Change change)
{
    if (ScreenChangeQueue* queue = m_changes.Get())
        queue->Request(std::move(change));
    else
        change();
}

void UILayer::OpenScreen(std::type_index type, PropertiesPtr properties)
{
    RequireSlot(type);
    Platform::WeakRef<UILayer> self(this);
    Request([self, type, properties = std::move(properties)] {
        if (UILayer* layer = self.Get())
            layer->ApplyOpen(type, properties, false, 0.0f);
    });
}

void UILayer::OpenScreenWithDelay(std::type_index type, float delay, PropertiesPtr properties)
{
    RequireSlot(type);
    Platform::WeakRef<UILayer> self(this);
    Request([self, type, delay, properties = std::move(properties)] {
        if (UILayer* layer = self.Get())
            layer->ApplyOpen(type, properties, true, delay);
    });
}

void UILayer::CloseScreen(std::type_index type)
{
    Platform::WeakRef<UILayer> self(this);
    Request([self, type] {
        if (UILayer* layer = self.Get())
            layer->ApplyClose(type);
    });
}

void UILayer::OnCloseRequestedByScreen(std::type_index type) { CloseScreen(type); }

void UILayer::ApplyOpen(std::type_index type, const PropertiesPtr& properties, bool withDelay, float delay)
{
    UIScreenBase& screen = GetOrCreate(type);
    if (!IsPopupLayer())
    {
        screen.Open(properties, nullptr);
        return;
    }
    if (properties != nullptr && !screen.AcceptsProperties(*properties))
    {
        // The screen logs the refusal and opens nothing. Asking for a block here would leave pointer input
        // off for good, since only a finished transition gives it back.
        screen.Open(properties, nullptr);
        return;
    }
    if (!screen.GetSceneObject().IsActiveSelf())
        RequestUIInteractionBlock.Invoke();
    Platform::WeakRef<UILayer> self(this);
    screen.Open(properties, [self] {
        if (UILayer* layer = self.Get())
            layer->RequestUIInteractionUnblock.Invoke();
    });
    if (!withDelay)
    {
        ShowBackgroundBlocker();
        screen.GetSceneObject().SetAsLastSibling();
        return;
    }
    Platform::WeakRef<UIScreenBase> opened(&screen);
    Platform::Tween::DelayedCall(delay, [self, opened] {
        UILayer* layer = self.Get();
        UIScreenBase* target = opened.Get();
        // A popup closed (or closing) during the wait gets no dimming: an orphan blocker would swallow
        // every touch.
        if (layer == nullptr || target == nullptr || !target->IsVisible() || target->IsClosing())
            return;
        layer->ShowBackgroundBlockerWithFade();
        target->GetSceneObject().SetAsLastSibling();
    });
}

void UILayer::ApplyClose(std::type_index type)
{
    ScreenSlot* slot = FindSlot(type);
    UIScreenBase* screen = slot != nullptr ? slot->Instance.Get() : nullptr;
    if (screen == nullptr)
        return;
    if (!IsPopupLayer())
    {
        screen->Close(nullptr);
        CheckDestroyOnClose(type);
        return;
    }
    // Only a close that actually starts moves the blocker: a hidden popup has nothing to close, and one
    // already closing has asked for its block and will give it back once. Refreshing for either would
    // take the dimming away from the popups still open.
    if (!screen->GetSceneObject().IsActiveSelf() || screen->IsClosing())
        return;
    RequestUIInteractionBlock.Invoke();
    // Before Close: a popup without a close transition is already hidden when Close returns.
    RefreshBackgroundBlocker(screen);
    Platform::WeakRef<UILayer> self(this);
    screen->Close([self, type] {
        if (UILayer* layer = self.Get())
            layer->OnPopupClosed(type);
    });
}

void UILayer::OnPopupClosed(std::type_index type)
{
    if (UIScreenBase* screen = GetScreen(type))
        screen->GetSceneObject().SetAsFirstSibling();
    RequestUIInteractionUnblock.Invoke();
    CheckDestroyOnClose(type);
    RefreshBackgroundBlocker(nullptr);
}

void UILayer::CheckDestroyOnClose(std::type_index type)
{
    ScreenSlot* slot = FindSlot(type);
    if (slot == nullptr || !layerInfo.Screens[slot->InfoIndex].DestroyOnClose)
        return;
    if (UIScreenBase* screen = slot->Instance.Get())
    {
        StopScreenWork(screen->GetSceneObject());
        Platform::Runtime::Current().Destroy(screen->GetSceneObject());
    }
    slot->Instance.Reset();
}

void UILayer::OnDestroy()
{
    for (const ScreenSlot& slot : ScreensByType)
        if (UIScreenBase* screen = slot.Instance.Get())
            StopScreenWork(screen->GetSceneObject());
}

// ---- the dimming background -------------------------------------------------------------------------

void UILayer::ShowBackgroundBlocker()
{
    Platform::SceneObject* blocker = backgroundBlocker.Get();
    if (blocker == nullptr)
        return;
    blocker->SetActive(true);
    blocker->SetAsLastSibling();
}

void UILayer::ShowBackgroundBlockerWithFade()
{
    Platform::SceneObject* blocker = backgroundBlocker.Get();
    if (blocker == nullptr)
        return;
    Platform::UI::AlphaGroup* group = blocker->GetComponent<Platform::UI::AlphaGroup>();
    if (group != nullptr)
        group->SetAlpha(0.0f);
    blocker->SetActive(true);
    if (group != nullptr)
    {
        Platform::TweenManager::Current().KillTarget(group);
        Platform::UI::UiTweens::Fade(*group, 1.0f, BlockerFadeSeconds);
    }
    blocker->SetAsLastSibling();
}

void UILayer::RefreshBackgroundBlocker(const UIScreenBase* closing)
{
    Platform::SceneObject* blocker = backgroundBlocker.Get();
    if (blocker == nullptr)
        return;
    // Directly under the topmost popup that stays open. Stepping the blocker down one place at the start
    // and at the end of a close gets there for a layer of two popups, but with three or more it would
    // end up under the wrong one and leave a popup in the middle undimmed. Popups still playing their
    // close are passed over too, so overlapping closes leave it under the same popup whichever ends first.
    int topIndex = -1;
    for (const ScreenSlot& slot : ScreensByType)
    {
        const UIScreenBase* screen = slot.Instance.Get();
        if (screen == nullptr || screen == closing || !screen->IsVisible() || screen->IsClosing())
            continue;
        topIndex = std::max(topIndex, screen->GetSceneObject().GetSiblingIndex());
    }
    if (topIndex < 0)
    {
        blocker->SetActive(false);
        return;
    }
    const int blockerIndex = blocker->GetSiblingIndex();
    blocker->SetSiblingIndex(blockerIndex < topIndex ? topIndex - 1 : topIndex);
}

}  // namespace Kestrane::UIFramework
