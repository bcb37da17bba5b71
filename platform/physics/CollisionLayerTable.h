#pragma once

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// The named collision layers, which pairs of them report contacts, and the global 2D gravity: the
/// content asset "CollisionLayers". A layer's number is its place in the list.
class CollisionLayerTable final
{
public:
    static constexpr int MaxLayers = 32;
    static constexpr const char* ResourcePath = "CollisionLayers";
    static constexpr Vector2 DefaultGravity{0.0f, -9.81f};

    /// One layer, "Default", that reports nothing.
    CollisionLayerTable();

    /// {"Layers": [names], "Contacts": [[nameA, nameB], ...], "Gravity": [x, y]}; "Gravity" is optional.
    /// Absent on any fault, with the reason in `error`.
    static std::optional<CollisionLayerTable> Parse(std::string_view json, std::string& error);

    int Count() const { return static_cast<int>(m_names.size()); }
    /// -1 for a name that is not in the table.
    int IndexOf(std::string_view name) const;

    /// The number of a named layer for templates built at any time: the running contact world's, or the
    /// content table read directly when there is no world yet (tests, early start-up); -1 when neither
    /// knows the name.
    static int FindLayer(std::string_view name);
    /// Empty for a number that is not in the table.
    std::string_view NameOf(int layer) const;

    bool Reports(int layerA, int layerB) const;
    void SetReports(int layerA, int layerB, bool reports);
    /// The layers that report contacts with `layer`.
    LayerMask ContactsOf(int layer) const;

    Vector2 GetGravity() const { return m_gravity; }
    void SetGravity(Vector2 gravity) { m_gravity = gravity; }

private:
    std::vector<std::string> m_names;
    std::array<std::uint32_t, MaxLayers> m_matrix{};  // bit b of row a: layers a and b report contacts
    Vector2 m_gravity = DefaultGravity;
};

}  // namespace Platform
