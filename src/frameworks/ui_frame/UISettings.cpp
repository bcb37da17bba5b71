/*
 * Turns the text of the interface settings into a UISettings and builds the frame's scene object
 * from it. Text passes through plain entry structs: ToEntry fills them from the settings at hand,
 * the JSON reader writes over them, and FromEntry checks the names and converts back, replacing
 * the settings only when everything has passed. Load adds the resource lookup, falls back to
 * default settings when the text is missing or refused, and runs Validate, which blanks repeated
 * screen classes. BuildUIFrame then sets up canvas and scaler from the finished settings before it
 * hands both settings and canvas to the frame.
 */
#include "src/frameworks/ui_frame/UISettings.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"
#include "src/frameworks/ui_frame/UIFrame.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"
#include "platform/render/SortingLayers.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonRecord.h"

#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace Kestrane::UIFramework
{
namespace
{

/// The object layer interface objects live on; cameras that draw the play field can leave it out.
constexpr int InterfaceObjectLayer = 5;
/// Screens at most this many times as high as wide (tablets) keep the reference height in view.
constexpr float MatchHeightMaxAspect = 1.35f;
constexpr const char* FrameObjectName = "[UIFrame]";

// Pairs an enumeration value with its spelling in the settings text. The names are views of string
// literals, so the tables own no memory and can be constexpr.
template <class TEnum>
struct EnumName
{
    TEnum Value;
    std::string_view Name;
};

// Row order matters here: NameOf answers with the first row for a value it can't find, so that row
// is the fallback spelling. A mode missing from the table is refused on reading and written as the
// first one.
constexpr std::array<EnumName<Platform::UI::CanvasRenderMode>, 3> RenderModeNames{{
    {Platform::UI::CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
    {Platform::UI::CanvasRenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {Platform::UI::CanvasRenderMode::WorldSpace, "WorldSpace"},
}};
constexpr std::array<EnumName<Platform::UI::ScreenMatchMode>, 3> MatchModeNames{{
    {Platform::UI::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
    {Platform::UI::ScreenMatchMode::Expand, "Expand"},
    {Platform::UI::ScreenMatchMode::Shrink, "Shrink"},
}};
constexpr std::array<EnumName<LayerType>, 2> LayerTypeNames{{
    {LayerType::Panel, "Panel"},
    {LayerType::Popup, "Popup"},
}};

// Linear search by value. A value outside the table yields the first name instead of an error, so
// the result can be parsed again with the same table.
template <class TEnum, std::size_t N>
std::string NameOf(const std::array<EnumName<TEnum>, N>& names, TEnum value)
{
    for (const EnumName<TEnum>& entry : names)
        if (entry.Value == value)
            return std::string(entry.Name);
    return std::string(names[0].Name);
}

// Exact, case-sensitive match: "Popup" gives LayerType::Popup, while "popup" or an empty string
// gives nullopt, which FromEntry turns into an error.
template <class TEnum, std::size_t N>
std::optional<TEnum> Parse(const std::array<EnumName<TEnum>, N>& names, std::string_view text)
{
    for (const EnumName<TEnum>& entry : names)
        if (entry.Name == text)
            return entry.Value;
    return std::nullopt;
}

// The asset's shape as read: names for the enumerations, converted and checked afterwards.
struct ScreenInfoEntry
{
    std::string Template;
    // The flags are filled by position in ToEntry's push_back. All three are bool, so changing
    // their order here would swap their meanings there without a compile error.
    bool LoadOnDemand = false;
    bool DestroyOnClose = false;
    bool CloseWithEscape = false;

    // Self is deduced, so one field list can take a const or a mutable entry. A new field must be
    // added here and also in ToEntry and FromEntry, or its value gets lost between text and
    // settings.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Template", self.Template);
        visit("LoadOnDemand", self.LoadOnDemand);
        visit("DestroyOnClose", self.DestroyOnClose);
        visit("CloseWithEscape", self.CloseWithEscape);
    }
};

struct LayerInfoEntry
{
    std::string Name;
    // Kept as text until FromEntry parses it. A newly made entry starts as a panel layer, so its
    // type is valid before anything is read into it.
    std::string LayerType = "Panel";
    std::vector<ScreenInfoEntry> Screens;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Name", self.Name);
        visit("LayerType", self.LayerType);
        visit("Screens", self.Screens);
    }
};

struct VectorEntry
{
    float x = 0.0f;
    float y = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("x", self.x);
        visit("y", self.y);
    }
};

struct SettingsEntry
{
    std::string renderMode;
    std::string sortingLayerName;
    std::int32_t orderInLayer = 0;
    std::string screenMatchMode;
    VectorEntry referenceResolution;
    float referencePixelsPerUnit = 0.0f;
    std::vector<LayerInfoEntry> layers;

    // The names here start in lower case, unlike those of layers and screens, and must match the
    // spelling used in the text.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("renderMode", self.renderMode);
        visit("sortingLayerName", self.sortingLayerName);
        visit("orderInLayer", self.orderInLayer);
        visit("screenMatchMode", self.screenMatchMode);
        visit("referenceResolution", self.referenceResolution);
        visit("referencePixelsPerUnit", self.referencePixelsPerUnit);
        visit("layers", self.layers);
    }
};

// The inverse of FromEntry. FromText uses it to give the reader a filled entry: in a blank
// SettingsEntry both mode names are empty, and FromEntry would refuse them.
SettingsEntry ToEntry(const UISettings& settings)
{
    SettingsEntry entry;
    entry.renderMode = NameOf(RenderModeNames, settings.renderMode);
    entry.sortingLayerName = settings.sortingLayerName;
    entry.orderInLayer = settings.orderInLayer;
    entry.screenMatchMode = NameOf(MatchModeNames, settings.screenMatchMode);
    entry.referenceResolution = {settings.referenceResolution.x, settings.referenceResolution.y};
    entry.referencePixelsPerUnit = settings.referencePixelsPerUnit;
    for (const LayerInfo& layer : settings.layers)
    {
        LayerInfoEntry& out = entry.layers.emplace_back();
        out.Name = layer.Name;
        out.LayerType = NameOf(LayerTypeNames, layer.LayerType);
        for (const ScreenInfo& screen : layer.Screens)
            out.Screens.push_back({screen.Template, screen.LoadOnDemand, screen.DestroyOnClose, screen.CloseWithEscape});
    }
    return entry;
}

// Stops at the first problem, describes it in `error` and returns false. The caller's settings are
// then unchanged, because the work is done on a local result that is moved out at the end.
bool FromEntry(const SettingsEntry& entry, UISettings& settings, std::string& error)
{
    const std::optional<Platform::UI::CanvasRenderMode> renderMode = Parse(RenderModeNames, entry.renderMode);
    if (!renderMode)
    {
        error = "renderMode: unknown mode \"" + entry.renderMode + "\"";
        return false;
    }
    const std::optional<Platform::UI::ScreenMatchMode> matchMode = Parse(MatchModeNames, entry.screenMatchMode);
    if (!matchMode)
    {
        error = "screenMatchMode: unknown mode \"" + entry.screenMatchMode + "\"";
        return false;
    }
    UISettings result;
    result.renderMode = *renderMode;
    result.sortingLayerName = entry.sortingLayerName;
    result.orderInLayer = entry.orderInLayer;
    result.screenMatchMode = *matchMode;
    result.referenceResolution = {entry.referenceResolution.x, entry.referenceResolution.y};
    result.referencePixelsPerUnit = entry.referencePixelsPerUnit;
    std::set<std::string> names;
    for (std::size_t i = 0; i < entry.layers.size(); ++i)
    {
        const LayerInfoEntry& layer = entry.layers[i];
        // Names the layer by its zero-based position, since its own name may be the missing part.
        // A bad type in the second layer reports "layers[1].LayerType: expected ...".
        const std::string where = "layers[" + std::to_string(i) + "]";
        const std::optional<LayerType> type = Parse(LayerTypeNames, layer.LayerType);
        if (!type)
        {
            error = where + ".LayerType: expected \"Panel\" or \"Popup\"";
            return false;
        }
        // Layers are found by name, so two of one name would hide one of them.
        if (layer.Name.empty() || !names.insert(layer.Name).second)
        {
            error = where + ".Name: every layer needs a name of its own";
            return false;
        }
        LayerInfo& out = result.layers.emplace_back();
        out.Name = layer.Name;
        out.LayerType = *type;
        // Screens are copied unchecked here. An empty or unknown template name is no error at this
        // stage, and Validate passes over it too.
        for (const ScreenInfoEntry& screen : layer.Screens)
            out.Screens.push_back({screen.Template, screen.LoadOnDemand, screen.DestroyOnClose, screen.CloseWithEscape});
    }
    settings = std::move(result);
    return true;
}

}  // namespace

// False means `settings` still holds what it held before the call: parsing and reading touch just
// the local entry, and FromEntry assigns on success alone.
bool UISettings::FromText(std::string_view text, UISettings& settings, std::string& error)
{
    const Platform::JsonResult<Platform::JsonValue> parsed = Platform::Json::Parse(text);
    if (!parsed.HasValue())
    {
        error = parsed.IsAbsent() ? "the text is empty" : parsed.Error;
        return false;
    }
    SettingsEntry entry = ToEntry(settings);
    if (!Platform::JsonRecord::Read(parsed.Value, entry, error))
        return false;
    return FromEntry(entry, settings, error);
}

// Failures are logged, not passed on to the caller, who receives default settings both for a
// missing text and for one that does not read.
UISettings UISettings::Load(const Platform::Resources& resources, std::string_view path)
{
    UISettings settings;
    const std::optional<std::string> text = resources.LoadText(std::string(path));
    if (!text)
    {
        Platform::Log::Error("[UIFrame] the interface settings '" + std::string(path) + "' are missing");
        return settings;
    }
    std::string error;
    if (!FromText(*text, settings, error))
    {
        Platform::Log::Error("[UIFrame] the interface settings '" + std::string(path) + "' do not read: " + error);
        return UISettings{};
    }
    settings.Validate(resources);
    return settings;
}

// Keeps the first entry of a screen class and blanks later ones. The set spans all layers, so a
// class listed in two different layers counts as repeated too. UILayer throws for a class listed
// twice, so a repeat within one layer has to go before the layers are initialized.
void UISettings::Validate(const Platform::Resources& resources)
{
    std::set<std::type_index> seen;
    for (LayerInfo& layer : layers)
        for (ScreenInfo& screen : layer.Screens)
        {
            if (screen.Template.empty())
                continue;
            // The class is known only from the template, so templates are loaded here even for
            // entries marked LoadOnDemand. Entries without a template, or whose template shows no
            // screen class, are left as they are.
            const Platform::Template* source = resources.LoadTemplate(screen.Template);
            if (source == nullptr)
                continue;
            const ScreenTemplateFacts facts = ScreenTemplates::Inspect(*source);
            if (!facts.ScreenType)
                continue;
            if (seen.insert(*facts.ScreenType).second)
                continue;
            Platform::Log::Error("List has a component with the same type " + Platform::TypeName::Short(*facts.ScreenType));
            // Reset in place, not erased: erasing would invalidate the running loop and shift the
            // entries behind it. A list of A, B, A keeps its length of three, with the last entry
            // blank.
            screen = ScreenInfo{};
        }
}

// Throws std::logic_error without an active scene. Each call creates another object in that scene;
// the returned reference is to a component on it, so the caller does not own the frame.
UIFrame& UISettings::BuildUIFrame() const
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::Scene* scene = runtime.Scenes().GetActiveScene();
    if (scene == nullptr)
        throw std::logic_error("[UIFrame] BuildUIFrame needs an active scene");
    Platform::SceneObject& object = scene->CreateObject(FrameObjectName);
    object.SetLayer(InterfaceObjectLayer);

    Platform::UI::Canvas& canvas = object.AddComponent<Platform::UI::Canvas>();
    canvas.SetRenderMode(renderMode);
    canvas.SetSortingOrder(orderInLayer);
    // Name and id both come from sortingLayerName, so the two stay in agreement; change them
    // together.
    canvas.SetSortingLayerName(sortingLayerName);
    canvas.SetSortingLayerId(Platform::SortingLayers::IdOf(sortingLayerName));

    Platform::UI::CanvasScaler& scaler = object.AddComponent<Platform::UI::CanvasScaler>();
    scaler.SetScaleMode(Platform::UI::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetScreenMatchMode(screenMatchMode);
    // Read once, here: the frame is built for the screen the game starts on.
    const Platform::Device& device = runtime.GetDevice();
    // Height over width, divided as floats to keep the fraction. A 1536 x 2048 screen gives about
    // 1.33, within 1.35, so the match is 1 and height decides; 1080 x 1920 gives about 1.78, so
    // the match is 0 and width decides. Screens wider than high fall below 1 and match height as
    // well.
    const float aspect = static_cast<float>(device.ScreenHeight()) / static_cast<float>(device.ScreenWidth());
    scaler.SetMatchWidthOrHeight(aspect <= MatchHeightMaxAspect ? 1.0f : 0.0f);
    scaler.SetReferencePixelsPerUnit(referencePixelsPerUnit);

    // The canvas carries its own pointer-input switch, which stands for the frame's raycaster.
    UIFrame& frame = object.AddComponent<UIFrame>();
    // Comes last, so the frame receives a canvas whose mode, sorting and scaling are already set.
    frame.Construct(*this, canvas);
    return frame;
}

}  // namespace Kestrane::UIFramework
