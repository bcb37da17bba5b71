/*
 * Builds one UILayer per settings entry, then serves calls that name a screen by its class: the
 * class is looked up in LayersByScreenType and the work is handed to the layer found there.
 * Construct has to run before Initialize, which reads the stored settings and canvas. The canvas
 * and the layers are held weakly, so lookups check for null before use. Layers ask through two
 * events for pointer input to be switched off and on, and that same canvas switch decides whether
 * Update lets the back key through.
 */
#include "src/frameworks/ui_frame/UIFrame.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrane::UIFramework
{

UIFrame::UIFrame() : m_changes(std::make_unique<ScreenChangeQueue>()) {}

UIFrame::~UIFrame() = default;

void UIFrame::Construct(UISettings newSettings, Platform::UI::Canvas& canvas)
{
    settings = std::move(newSettings);
    MainCanvas = &canvas;
}

void UIFrame::Initialize(Platform::Camera* camera)
{
    // The flag is set only at the end of the work below, so it still reads false while the layers
    // are being built.
    if (initialized)
        throw std::logic_error("[UIFrame] Initialize must run once");
    Platform::UI::Canvas* canvas = MainCanvas.Get();
    // Without a camera or a canvas only this canvas set-up is skipped; the layers are built all
    // the same.
    if (camera != nullptr && canvas != nullptr)
    {
        canvas->SetCamera(camera);
        canvas->SetSortingOrder(settings.orderInLayer);
        canvas->SetSortingLayerName(settings.sortingLayerName);
        canvas->SetSortingLayerId(Platform::SortingLayers::IdOf(settings.sortingLayerName));
    }
    // One piece of work: screens the start-up screens open wait until every layer exists and is known.
    m_changes->Dispatch([this] {
        for (const LayerInfo& info : settings.layers)
            CreateLayer(info);
        // Filled only once every layer exists, so start-up screens find no screen by class yet.
        for (const NamedLayer& named : LayersByName)
        {
            UILayer* layer = named.Layer.Get();
            if (layer == nullptr)
                continue;
            // A layer already refuses a class listed twice within itself, so a failed emplace here
            // means that an earlier layer claimed the class.
            for (std::type_index type : layer->GetAllScreenTypes())
                if (!LayersByScreenType.emplace(type, layer).second)
                    throw std::logic_error("[UIFrame] the screen " + Platform::TypeName::Full(type) +
                                           " is listed in two layers");
        }
        // Set before any waiting change runs, since Dispatch drains the queue only after this
        // lambda has returned.
        initialized = true;
    });
}

UILayer& UIFrame::CreateLayer(const LayerInfo& info)
{
    Platform::SceneObject& object = GetSceneObject().CreateChild(info.Name);
    Platform::UI::RectTransform::Ensure(object).StretchToParent();
    UILayer& layer = object.AddComponent<UILayer>();
    // Recorded before the layer is initialised, so an OnScreenCreated subscriber can already find
    // it by name while its start-up screens are being made.
    LayersByName.push_back({info.Name, &layer});
    layer.RequestUIInteractionBlock.AddListener([this] { OnRequestUIInteractionBlock(); }, this);
    layer.RequestUIInteractionUnblock.AddListener([this] { OnRequestUIInteractionUnblock(); }, this);
    // The layer keeps the callback for screens it makes later, on first opening or after a
    // destroying close, so the frame is held weakly. The queue passed along is shared by all
    // layers, which keeps changes to different layers in the order asked.
    Platform::WeakRef<UIFrame> self(this);
    layer.InitializeLayer(
        info,
        [self](UIScreenBase& screen) {
            if (UIFrame* frame = self.Get())
                frame->OnScreenCreated.Invoke(screen);
        },
        m_changes.get());
    return layer;
}

UILayer* UIFrame::GetLayer(std::type_index type) const
{
    const auto found = LayersByScreenType.find(type);
    // A class whose layer has since been destroyed gives null, just like a class that was never
    // listed.
    return found != LayersByScreenType.end() ? found->second.Get() : nullptr;
}

UILayer& UIFrame::RequireLayer(std::type_index type) const
{
    if (UILayer* layer = GetLayer(type))
        return *layer;
    throw std::logic_error("[UIFrame] no layer holds the screen " + Platform::TypeName::Full(type));
}

UILayer& UIFrame::GetLayer(std::string_view name) const
{
    // An entry whose layer is gone is passed over and the search goes on, so the result is the
    // first live layer of that name.
    for (const NamedLayer& named : LayersByName)
        if (named.Name == name)
            if (UILayer* layer = named.Layer.Get())
                return *layer;
    throw std::out_of_range("[UIFrame] there is no layer named '" + std::string(name) + "'");
}

std::vector<UILayer*> UIFrame::GetAllLayers() const
{
    std::vector<UILayer*> result;
    result.reserve(LayersByName.size());
    for (const NamedLayer& named : LayersByName)
        if (UILayer* layer = named.Layer.Get())
            result.push_back(layer);
    return result;
}

// The layer is looked up at once even if the opening itself has to wait in the queue, so an
// unlisted class throws to the caller that asked for it.
void UIFrame::Open(std::type_index type, PropertiesPtr properties) { RequireLayer(type).OpenScreen(type, std::move(properties)); }

void UIFrame::OpenScreenWithDelay(std::type_index type, float delay, PropertiesPtr properties)
{
    RequireLayer(type).OpenScreenWithDelay(type, delay, std::move(properties));
}

void UIFrame::Close(std::type_index type) { RequireLayer(type).CloseScreen(type); }

UIScreenBase* UIFrame::GetScreen(std::type_index type) const
{
    const UILayer* layer = GetLayer(type);
    return layer != nullptr ? layer->GetScreen(type) : nullptr;
}

bool UIFrame::IsVisible(std::type_index type) const
{
    // False also covers a class no layer lists and a screen not yet created or destroyed on close.
    const UIScreenBase* screen = GetScreen(type);
    return screen != nullptr && screen->IsVisible();
}

bool UIFrame::IsShown(std::type_index type) const
{
    const UIScreenBase* screen = GetScreen(type);
    return screen != nullptr && screen->IsShown();
}

void UIFrame::OnRequestUIInteractionBlock()
{
    if (Platform::UI::Canvas* canvas = MainCanvas.Get())
        canvas->SetPointerInputEnabled(false);
}

void UIFrame::OnRequestUIInteractionUnblock()
{
    if (Platform::UI::Canvas* canvas = MainCanvas.Get())
        canvas->SetPointerInputEnabled(true);
}

Platform::Camera* UIFrame::UICamera() const
{
    const Platform::UI::Canvas* canvas = MainCanvas.Get();
    return canvas != nullptr ? canvas->GetCamera() : nullptr;
}

void UIFrame::Update()
{
    if (!initialized)
        return;
    const Platform::Input* input = Platform::Input::TryCurrent();
    if (input == nullptr || !input->BackPressed())
        return;
    const Platform::UI::Canvas* canvas = MainCanvas.Get();
    // A popup transition is running: the back key waits like every other input.
    if (canvas != nullptr && !canvas->IsPointerInputEnabled())
        return;
    HandleBackKey();
}

void UIFrame::HandleBackKey()
{
    // The layer drawn on top first; once a popup layer shows anything, the ones below never react.
    for (auto it = LayersByName.rbegin(); it != LayersByName.rend(); ++it)
    {
        UILayer* layer = it->Layer.Get();
        if (layer == nullptr || !layer->IsPopupLayer())
            continue;
        std::vector<UIScreenBase*> visible = layer->GetVisibleScreens();
        // A popup layer with nothing visible passes the key press on to the next popup layer
        // below.
        if (visible.empty())
            continue;
        // The layer returns its screens in registration order, not drawing order. All are its
        // direct children, so their sibling indices compare: screens at 1, 3 and 2 sort to 3, 2,
        // 1, and the front one is the topmost.
        std::stable_sort(visible.begin(), visible.end(), [](const UIScreenBase* a, const UIScreenBase* b) {
            return a->GetSceneObject().GetSiblingIndex() > b->GetSceneObject().GetSiblingIndex();
        });
        const std::type_index top = visible.front()->GetScreenType();
        const ScreenInfo* info = layer->GetScreenInfo(top);
        if (info != nullptr && info->CloseWithEscape)
            layer->CloseScreen(top);
        // Reached whether or not the top popup was closed: one without CloseWithEscape uses up the
        // press, and the popups beneath it stay open.
        return;
    }
}

}  // namespace Kestrane::UIFramework
