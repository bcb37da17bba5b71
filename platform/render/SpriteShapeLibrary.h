#pragma once

#include "platform/render/SpriteShape.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Platform
{

class Resources;

/// The pictures sprites can show, by name: a few built-in shapes ("Circle", "Square", "RoundedSquare",
/// "Ring", "Capsule", "Triangle", each 100 pixels across) and whatever content adds. Process-wide,
/// like the project's imported sprites; `Reset` returns to the built-ins between tests.
///
/// Content text: {"Shapes": [{"Name": "BallDisc", "Width": 512, "Height": 512, "PixelsPerUnit": 100,
///   "Pivot": [0.5, 0.5], "Parts": [{"Kind": "Circle", "Center": [0, 0], "Radius": 256, "Color": "#FFFFFF",
///   "GradientTo": "#DDDDDD"}, ...]}]}. Kinds: Circle, Ring, Rect, RoundedRect, Capsule, Polygon, Line
///   (see SpritePrimitive); "Direction" is "Vertical" or "Horizontal"; "Points" is [[x, y], ...].
class SpriteShapeLibrary final
{
public:
    static SpriteShapeLibrary& Shared();

    /// Replaces a picture of the same name; renderers showing the old one keep it until they change.
    void Register(SpriteShape shape);
    SpriteShape::Ref Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return m_shapes.find(name) != m_shapes.end(); }
    std::size_t Count() const { return m_shapes.size(); }

    /// Adds every picture of a content text. A text that cannot be read is logged with `sourceName`
    /// and adds nothing, so one bad picture never leaves half a set.
    bool LoadJson(std::string_view text, std::string_view sourceName);
    /// The text asset at `path` of the resource store; false (logged) when it is missing or bad.
    bool LoadFromResources(const Resources& resources, const std::string& path);

    void Reset();

private:
    SpriteShapeLibrary();
    void RegisterBuiltIns();

    std::map<std::string, SpriteShape::Ref, std::less<>> m_shapes;
};

}  // namespace Platform
