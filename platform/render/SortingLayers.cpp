/*
 * Keeps one process-wide ordered list of layers and translates between a layer's name, its id and
 * its position. The list is built from the built-in names on first use, SetLayers swaps in a whole
 * new one, and the lookups scan it from the front. Ids and positions are separate numbers: in the
 * built-in list Background has id 1 but position 0, while Default has id 0 and position 1.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace Platform
{

namespace
{
// Backgrounds under everything, balls over the field's sprites, effects over balls; world-space UI last.
const std::vector<std::string>& BuiltInNames()
{
    static const std::vector<std::string> names{"Background", "Default", "Balls", "Effects", "UI"};
    return names;
}
}  // namespace

std::vector<SortingLayers::Layer>& SortingLayers::Layers()
{
    static std::vector<Layer> layers = [] {
        std::vector<Layer> built;
        int nextId = 1;
        // Default takes its fixed id without using up a number, so the others get Background 1,
        // Balls 2, Effects 3 and UI 4.
        for (const std::string& name : BuiltInNames())
            built.push_back({name == "Default" ? DefaultId : nextId++, name});
        return built;
    }();
    return layers;
}

void SortingLayers::SetLayers(const std::vector<std::string>& namesInDrawOrder)
{
    std::vector<Layer> built;
    const bool hasDefault = std::find(namesInDrawOrder.begin(), namesInDrawOrder.end(), "Default") != namesInDrawOrder.end();
    if (!hasDefault)
        built.push_back({DefaultId, "Default"});
    int nextId = 1;
    for (const std::string& name : namesInDrawOrder)
    {
        // The first occurrence of a name wins, and skipped entries use no id: {"A", "", "A", "B"}
        // gives Default 0, A 1, B 2.
        const bool duplicate = std::any_of(built.begin(), built.end(), [&](const Layer& l) { return l.Name == name; });
        if (duplicate || name.empty())
            continue;
        built.push_back({name == "Default" ? DefaultId : nextId++, name});
    }
    Layers() = std::move(built);
}

void SortingLayers::Reset()
{
    SetLayers(BuiltInNames());
}

bool SortingLayers::TryGetId(std::string_view name, int& id)
{
    for (const Layer& layer : Layers())
        if (layer.Name == name)
        {
            id = layer.Id;
            return true;
        }
    return false;
}

int SortingLayers::IdOf(std::string_view name)
{
    int id = DefaultId;
    return TryGetId(name, id) ? id : DefaultId;
}

// The reference points into the current list, so it must not be held across SetLayers or Reset.
const std::string& SortingLayers::NameOf(int id)
{
    static const std::string none;
    for (const Layer& layer : Layers())
        if (layer.Id == id)
            return layer.Name;
    return none;
}

int SortingLayers::DrawOrderOf(int id)
{
    const std::vector<Layer>& layers = Layers();
    int defaultOrder = 0;
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        if (layers[i].Id == id)
            return static_cast<int>(i);
        // An unknown id runs through the whole list, so Default's position has been noted by the
        // end; with the built-in list id 99 gives 1.
        if (layers[i].Id == DefaultId)
            defaultOrder = static_cast<int>(i);
    }
    return defaultOrder;
}

int SortingLayers::Count()
{
    return static_cast<int>(Layers().size());
}

}  // namespace Platform
