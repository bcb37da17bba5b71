/*
 * Reads the layer table from JSON and answers which layers report contacts with each other.
 * `Parse` builds a fresh table in a fixed order: names first, then gravity, then contact pairs,
 * which are resolved through those names. Each layer has one row of bits in the matrix, and
 * `SetReports` writes both rows of a pair, so the relation stays symmetric. Lookups check layer
 * numbers against `Count()` before they touch a row.
 */
#include "platform/physics/CollisionLayerTable.h"

#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/physics/ContactWorld.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Platform
{
namespace
{
// Names are appended in list order, and that position becomes the layer number. The caller must
// pass an empty `names`, since entries already there would shift the numbers and count as
// duplicates.
bool ReadLayers(const nlohmann::json& root, std::vector<std::string>& names, std::string& error)
{
    const auto found = root.find("Layers");
    if (found == root.end() || !found->is_array() || found->empty())
    {
        error = "\"Layers\" must be a non-empty list of names";
        return false;
    }
    // The matrix has `MaxLayers` rows and each row as many bits, so this limit is what makes a
    // check against `Count()` enough for indexing.
    if (found->size() > static_cast<std::size_t>(CollisionLayerTable::MaxLayers))
    {
        error = "more than 32 layers";
        return false;
    }
    for (const nlohmann::json& entry : *found)
    {
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty())
        {
            error = "a layer name is not a non-empty text";
            return false;
        }
        const std::string& name = entry.get_ref<const std::string&>();
        for (const std::string& existing : names)
            if (existing == name)
            {
                error = "layer \"" + name + "\" is listed twice";
                return false;
            }
        names.push_back(name);
    }
    return true;
}

// A missing entry succeeds and leaves `gravity` at the value it came with, the default when called
// from `Parse`. A present entry of the wrong form is a fault.
bool ReadGravity(const nlohmann::json& root, Vector2& gravity, std::string& error)
{
    const auto found = root.find("Gravity");
    if (found == root.end())
        return true;
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number())
    {
        error = "\"Gravity\" must be [x, y]";
        return false;
    }
    // Checked as doubles: narrowing a value beyond the float range is undefined.
    const double x = (*found)[0].get<double>();
    const double y = (*found)[1].get<double>();
    constexpr double Largest = std::numeric_limits<float>::max();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too. 1e39 fits a double but exceeds the largest float, about 3.4e38, and fails here.
    if (!(std::fabs(x) <= Largest) || !(std::fabs(y) <= Largest))
    {
        error = "\"Gravity\" must be finite";
        return false;
    }
    gravity = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// A missing list succeeds and leaves all pairs silent. A pair may name the same layer twice, which
// makes that layer report contacts with itself.
bool ReadContacts(const nlohmann::json& root, CollisionLayerTable& table, std::string& error)
{
    const auto found = root.find("Contacts");
    if (found == root.end())
        return true;
    if (!found->is_array())
    {
        error = "\"Contacts\" must be a list of layer pairs";
        return false;
    }
    for (const nlohmann::json& pair : *found)
    {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        {
            error = "a contact entry is not a pair of layer names";
            return false;
        }
        const std::string& a = pair[0].get_ref<const std::string&>();
        const std::string& b = pair[1].get_ref<const std::string&>();
        const int layerA = table.IndexOf(a);
        const int layerB = table.IndexOf(b);
        if (layerA < 0 || layerB < 0)
        {
            // When both names are unknown, the message gives the first.
            error = "contact pair names unknown layer \"" + (layerA < 0 ? a : b) + "\"";
            return false;
        }
        table.SetReports(layerA, layerB, true);
    }
    return true;
}
}  // namespace

CollisionLayerTable::CollisionLayerTable() : m_names{"Default"} {}

std::optional<CollisionLayerTable> CollisionLayerTable::Parse(std::string_view json, std::string& error)
{
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        error = "not a JSON object";
        return std::nullopt;
    }
    CollisionLayerTable table;
    // The constructor's "Default" has to go first, or it would take number 0 and push the
    // content's own layers up by one.
    table.m_names.clear();
    // The order matters: `ReadContacts` looks names up in the table that `ReadLayers` has just
    // filled. The first failure stops the chain, so `error` keeps its reason.
    if (!ReadLayers(root, table.m_names, error) || !ReadGravity(root, table.m_gravity, error) ||
        !ReadContacts(root, table, error))
        return std::nullopt;
    return table;
}

int CollisionLayerTable::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string_view CollisionLayerTable::NameOf(int layer) const
{
    if (layer < 0 || layer >= Count())
        return {};
    return m_names[static_cast<std::size_t>(layer)];
}

bool CollisionLayerTable::Reports(int layerA, int layerB) const
{
    if (layerA < 0 || layerA >= Count() || layerB < 0 || layerB >= Count())
        return false;
    return LayerMask{m_matrix[static_cast<std::size_t>(layerA)]}.Contains(layerB);
}

// Numbers outside the table are ignored without a report.
void CollisionLayerTable::SetReports(int layerA, int layerB, bool reports)
{
    if (layerA < 0 || layerA >= Count() || layerB < 0 || layerB >= Count())
        return;
    const auto bitA = LayerMask::Of(layerA).Bits;
    const auto bitB = LayerMask::Of(layerB).Bits;
    auto& rowA = m_matrix[static_cast<std::size_t>(layerA)];
    auto& rowB = m_matrix[static_cast<std::size_t>(layerB)];
    // For layers 1 and 3, row 1 gains or loses bit 3 and row 3 bit 1. With equal layers both
    // references name the same row, and the second write changes nothing.
    rowA = reports ? (rowA | bitB) : (rowA & ~bitB);
    rowB = reports ? (rowB | bitA) : (rowB & ~bitA);
}

LayerMask CollisionLayerTable::ContactsOf(int layer) const
{
    if (layer < 0 || layer >= Count())
        return {};
    return {m_matrix[static_cast<std::size_t>(layer)]};
}

int CollisionLayerTable::FindLayer(std::string_view name)
{
    Runtime& runtime = Runtime::Current();
    // A running world's answer is final, even when it is -1; the asset is not consulted then.
    if (const auto* world = runtime.TryGetService<ContactWorld>())
        return world->NameToLayer(name);
    const std::optional<std::string> text = runtime.GetResources().LoadText(ResourcePath);
    if (!text)
        return -1;
    std::string error;
    // The fault text is dropped here: a missing asset, a broken one and an unknown name all give
    // -1. Each call without a world loads and parses the asset again.
    const std::optional<CollisionLayerTable> table = Parse(*text, error);
    return table ? table->IndexOf(name) : -1;
}

}  // namespace Platform
