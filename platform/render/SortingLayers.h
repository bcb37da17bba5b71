#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// The named drawing layers, in drawing order (first is drawn first). Renderers keep a layer's id,
/// which stays valid while the list is only appended to; "Default" always exists and has id 0.
/// Process-wide like the project settings it stands for; `Reset` gives tests a clean list.
class SortingLayers final
{
public:
    static constexpr int DefaultId = 0;

    /// Replaces the list with `namesInDrawOrder` ("Default" is added first when missing). Ids are
    /// given in list order, "Default" keeping 0, so the same list always gives the same ids.
    static void SetLayers(const std::vector<std::string>& namesInDrawOrder);
    /// Back to the built-in list: Background, Default, Balls, Effects, UI.
    static void Reset();

    /// The id of a named layer; false when there is none.
    static bool TryGetId(std::string_view name, int& id);
    /// Unknown names give the Default id, as an unknown layer draws with the default one.
    static int IdOf(std::string_view name);
    /// The layer's name; empty for an unknown id.
    static const std::string& NameOf(int id);
    /// Position in drawing order; unknown ids draw where Default draws.
    static int DrawOrderOf(int id);
    static int Count();

private:
    struct Layer
    {
        int Id = 0;
        std::string Name;
    };
    static std::vector<Layer>& Layers();
};

}  // namespace Platform
