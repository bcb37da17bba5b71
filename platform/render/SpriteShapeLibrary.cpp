/*
 * Holds sprite shapes by name and fills itself from built-ins and JSON text. LoadFromResources
 * fetches a text and passes it to LoadJson, which turns each entry into a shape through ParseShape
 * and ParsePart. Those helpers report bad content by throwing, and LoadJson turns the exception
 * into a log line and a false result. Register stores each shape behind a shared pointer to const,
 * so a picture obtained from Find outlives its replacement or a Reset.
 */
#include "platform/render/SpriteShapeLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/RenderJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Platform
{

namespace
{
using nlohmann::json;

// Matching is case-sensitive, and an unknown kind throws, which rejects the whole text and not
// just this part.
SpritePrimitiveKind ParseKind(const std::string& kind)
{
    static const std::pair<const char*, SpritePrimitiveKind> kinds[] = {
        {"Circle", SpritePrimitiveKind::Circle},           {"Ring", SpritePrimitiveKind::Ring},
        {"Rect", SpritePrimitiveKind::Rect},               {"RoundedRect", SpritePrimitiveKind::RoundedRect},
        {"Capsule", SpritePrimitiveKind::Capsule},         {"Polygon", SpritePrimitiveKind::Polygon},
        {"Line", SpritePrimitiveKind::Line},
    };
    for (const auto& [name, value] : kinds)
        if (kind == name)
            return value;
    throw std::invalid_argument("unknown part kind \"" + kind + "\"");
}

// Missing points give an empty list here; ParsePart decides which kinds need some.
std::vector<Vector2> ParsePoints(const json& part)
{
    std::vector<Vector2> points;
    auto it = part.find("Points");
    if (it == part.end())
        return points;
    if (!it->is_array())
        throw std::invalid_argument("\"Points\" must be [[x, y], ...]");
    for (const json& point : *it)
    {
        const std::vector<float> xy = RenderJson::Floats(point, "Points");
        if (xy.size() != 2)
            throw std::invalid_argument("\"Points\" must be [[x, y], ...]");
        points.push_back({xy[0], xy[1]});
    }
    return points;
}

SpritePrimitive ParsePart(const json& part)
{
    SpritePrimitive p;
    p.Kind = ParseKind(RenderJson::String(part, "Kind", "Circle"));
    p.Center = RenderJson::Vec2(part, "Center", {});
    p.Size = RenderJson::Vec2(part, "Size", {});
    p.Radius = RenderJson::Float(part, "Radius", 0.0f);
    p.Thickness = RenderJson::Float(part, "Thickness", 0.0f);
    p.Fill = RenderJson::ColorOf(part, "Color", Color::White());
    // Set only when the key is present, because having a value is what switches Circle and Rect to
    // gradient drawing.
    if (part.contains("GradientTo"))
        p.GradientTo = RenderJson::ColorOf(part, "GradientTo", Color::White());
    const std::string direction = RenderJson::String(part, "Direction", "Vertical");
    // Checked for every kind, even those that ignore the direction, so a misspelt value fails the
    // load.
    if (direction != "Vertical" && direction != "Horizontal")
        throw std::invalid_argument("\"Direction\" must be \"Vertical\" or \"Horizontal\"");
    p.Direction = direction == "Vertical" ? GradientDirection::Vertical : GradientDirection::Horizontal;
    p.Points = ParsePoints(part);
    // Only the number of points is checked; keeping them convex and in order is up to the content.
    if (p.Kind == SpritePrimitiveKind::Polygon && p.Points.size() < 3)
        throw std::invalid_argument("a Polygon needs at least three \"Points\"");
    if (p.Kind == SpritePrimitiveKind::Line && p.Points.size() != 2)
        throw std::invalid_argument("a Line needs two \"Points\"");
    return p;
}

SpriteShape ParseShape(const json& entry)
{
    SpriteShape shape;
    shape.Name = RenderJson::String(entry, "Name");
    if (shape.Name.empty())
        throw std::invalid_argument("every shape needs a \"Name\"");
    shape.Width = RenderJson::Float(entry, "Width", 100.0f);
    // Height falls back to the Width just read, so this must come after it: an entry with only
    // "Width": 512 is 512 by 512.
    shape.Height = RenderJson::Float(entry, "Height", shape.Width);
    shape.PixelsPerUnit = RenderJson::Float(entry, "PixelsPerUnit", 100.0f);
    shape.Pivot = RenderJson::Vec2(entry, "Pivot", {0.5f, 0.5f});
    // Asking for "positive" and negating also rejects NaN, which would pass a test for "zero or
    // less".
    if (!(shape.Width > 0.0f && shape.Height > 0.0f && shape.PixelsPerUnit > 0.0f))
        throw std::invalid_argument("\"" + shape.Name + "\": Width, Height and PixelsPerUnit must be positive");
    if (auto parts = entry.find("Parts"); parts != entry.end())
    {
        if (!parts->is_array())
            throw std::invalid_argument("\"Parts\" must be an array");
        for (const json& part : *parts)
            shape.Primitives.push_back(ParsePart(part));
    }
    return shape;
}

// Pivot and PixelsPerUnit keep the struct's defaults, so a 100 by 100 built-in covers one world
// unit each way, centred on its object.
SpriteShape BuiltIn(const char* name, float width, float height, SpritePrimitive primitive)
{
    SpriteShape shape;
    shape.Name = name;
    shape.Width = width;
    shape.Height = height;
    shape.Primitives.push_back(std::move(primitive));
    return shape;
}
}  // namespace

SpriteShapeLibrary& SpriteShapeLibrary::Shared()
{
    static SpriteShapeLibrary library;
    return library;
}

SpriteShapeLibrary::SpriteShapeLibrary()
{
    RegisterBuiltIns();
}

void SpriteShapeLibrary::RegisterBuiltIns()
{
    using K = SpritePrimitiveKind;
    // Coordinates are measured from the picture's centre, so a radius of 50 just reaches the edges
    // of a 100 pixel picture.
    Register(BuiltIn("Circle", 100, 100, {.Kind = K::Circle, .Radius = 50}));
    Register(BuiltIn("Square", 100, 100, {.Kind = K::Rect, .Size = {100, 100}}));
    Register(BuiltIn("RoundedSquare", 100, 100, {.Kind = K::RoundedRect, .Size = {100, 100}, .Radius = 20}));
    // Radius is the outer edge, so a thickness of 12 leaves a hole of radius 38.
    Register(BuiltIn("Ring", 100, 100, {.Kind = K::Ring, .Radius = 50, .Thickness = 12}));
    Register(BuiltIn("Capsule", 200, 100, {.Kind = K::Capsule, .Size = {200, 100}}));
    Register(BuiltIn("Triangle", 100, 100, {.Kind = K::Polygon, .Points = {{-50, -50}, {50, -50}, {0, 50}}}));
}

void SpriteShapeLibrary::Register(SpriteShape shape)
{
    // The key is copied out first because the assignment below evaluates its right side first,
    // which moves the shape and its name away.
    std::string name = shape.Name;
    m_shapes[std::move(name)] = std::make_shared<const SpriteShape>(std::move(shape));
}

SpriteShape::Ref SpriteShapeLibrary::Find(std::string_view name) const
{
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    auto it = m_shapes.find(name);
    return it == m_shapes.end() ? nullptr : it->second;
}

bool SpriteShapeLibrary::LoadJson(std::string_view text, std::string_view sourceName)
{
    // Shapes gather here and are registered only after the last one parses: if the third of three
    // entries is bad, the first two are dropped as well.
    std::vector<SpriteShape> parsed;
    try
    {
        const json root = json::parse(text);
        // On a root that isn't an object, find returns end(), so such a text gets the same
        // "Shapes" error as one without the key.
        const auto shapes = root.find("Shapes");
        if (shapes == root.end() || !shapes->is_array())
            throw std::invalid_argument("\"Shapes\" must be an array");
        for (const json& entry : *shapes)
            parsed.push_back(ParseShape(entry));
    }
    catch (const std::exception& e)
    {
        Log::Error("Sprite shapes in " + std::string(sourceName) + " could not be read: " + e.what());
        return false;
    }
    // Registered in text order, so when a name occurs twice the later entry wins.
    for (SpriteShape& shape : parsed)
        Register(std::move(shape));
    return true;
}

bool SpriteShapeLibrary::LoadFromResources(const Resources& resources, const std::string& path)
{
    const std::optional<std::string> text = resources.LoadText(path);
    if (!text)
    {
        Log::Error("Sprite shapes not found: " + path);
        return false;
    }
    return LoadJson(*text, path);
}

void SpriteShapeLibrary::Reset()
{
    // This releases only the library's own references; renderers still showing a loaded picture
    // keep it.
    m_shapes.clear();
    RegisterBuiltIns();
}

}  // namespace Platform
