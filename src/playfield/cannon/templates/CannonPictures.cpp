/*
 * Draws a cannon skin's parts as vector shapes from simple primitives, coloured by the skin's
 * look. Each part has a builder that starts an empty picture and appends primitives from back to
 * front, so the order of the push_back calls decides what covers what. Coordinates are pixels from
 * the picture's centre, with y pointing up. ForLook runs the builders, composes the store's
 * thumbnail out of five finished parts, and hands everything out as shared, constant shapes whose
 * names begin with the skin's template name.
 */
#include "src/playfield/cannon/templates/CannonPictures.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace Game::Cannon
{

namespace
{
using Platform::Color;
using Platform::SpritePrimitive;
using Platform::SpriteShape;
using Platform::Vector2;
using Kind = Platform::SpritePrimitiveKind;

// Converts the world-unit sizes and positions of CannonPictures into picture pixels: 0.25 units
// become 25 pixels.
constexpr float PixelsPerUnit = 100.0f;
constexpr float ThumbnailSize = 256.0f;  // pixels
constexpr float CannonHeight = 168.0f;   // pixels from the floor to the muzzle
// 168 * 1.4 is about 235 of the 256 pixels, which leaves some 10 pixels free above and below. A
// larger scale or a taller cannon has to keep that product under ThumbnailSize.
constexpr float ThumbnailScale = 1.4f;   // the cannon fills most of the square

// The pivot is given as a fraction of the picture, the middle by default. It does not shift the
// primitives, whose coordinates still count from the centre.
SpriteShape Picture(std::string name, float width, float height, Vector2 pivot = {0.5f, 0.5f})
{
    SpriteShape shape;
    shape.Name = std::move(name);
    shape.Width = width;
    shape.Height = height;
    shape.Pivot = pivot;
    return shape;
}

SpritePrimitive Circle(Vector2 centre, float radius, Color fill)
{
    return {.Kind = Kind::Circle, .Center = centre, .Radius = radius, .Fill = fill};
}

SpritePrimitive Ring(Vector2 centre, float radius, float thickness, Color fill)
{
    return {.Kind = Kind::Ring, .Center = centre, .Radius = radius, .Thickness = thickness, .Fill = fill};
}

SpritePrimitive Box(Vector2 centre, Vector2 size, Color fill)
{
    return {.Kind = Kind::Rect, .Center = centre, .Size = size, .Fill = fill};
}

SpritePrimitive RoundedBox(Vector2 centre, Vector2 size, float corner, Color fill)
{
    return {.Kind = Kind::RoundedRect, .Center = centre, .Size = size, .Radius = corner, .Fill = fill};
}

SpritePrimitive Capsule(Vector2 centre, Vector2 size, Color fill)
{
    return {.Kind = Kind::Capsule, .Center = centre, .Size = size, .Fill = fill};
}

// The shape lies wholly in Points and Center stays at its default, as in Line; AddPart relies on
// this when it moves a part.
SpritePrimitive Polygon(std::initializer_list<Vector2> points, Color fill)
{
    SpritePrimitive polygon{.Kind = Kind::Polygon, .Fill = fill};
    polygon.Points.assign(points.begin(), points.end());
    return polygon;
}

SpritePrimitive Line(Vector2 from, Vector2 to, float thickness, Color fill)
{
    SpritePrimitive line{.Kind = Kind::Line, .Thickness = thickness, .Fill = fill};
    line.Points = {from, to};
    return line;
}

// At t = 0 the result is `from`, at t = 1 it is `to`; the shades below are derived this way so
// that they follow the skin's own paint.
Color Mix(Color from, Color to, float t) { return Color::Lerp(from, to, t); }

// Translucent, so the paint beneath shows through and one highlight serves all skins.
constexpr Color Highlight{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color Soot{0.08f, 0.08f, 0.10f, 1.0f};

/// A five-pointed star as convex pieces: the inner pentagon and one triangle per point.
void AddStar(SpriteShape& shape, Vector2 centre, float outer, float inner, Color fill)
{
    constexpr int Points = 5;
    Vector2 tips[Points];
    Vector2 notches[Points];  // notches[k] lies between tips[k] and tips[k + 1]
    for (int k = 0; k < Points; ++k)
    {
        // Tip 0 points straight up and the others follow counter-clockwise, 72 degrees apart, with
        // each notch 36 degrees past its tip. For outer 10 and inner 4.3, tip 0 lies at (0, 10)
        // and notch 0 at about (-2.5, 3.5) from the centre.
        const float tipAngle = (90.0f + 72.0f * static_cast<float>(k)) * Platform::Mathf::Deg2Rad;
        const float notchAngle = tipAngle + 36.0f * Platform::Mathf::Deg2Rad;
        tips[k] = centre + Vector2{outer * std::cos(tipAngle), outer * std::sin(tipAngle)};
        notches[k] = centre + Vector2{inner * std::cos(notchAngle), inner * std::sin(notchAngle)};
    }
    SpritePrimitive pentagon{.Kind = Kind::Polygon, .Fill = fill};
    pentagon.Points.assign(std::begin(notches), std::end(notches));
    shape.Primitives.push_back(std::move(pentagon));
    for (int k = 0; k < Points; ++k)
    {
        SpritePrimitive point{.Kind = Kind::Polygon, .Fill = fill};
        // Tip k stands between the notches before and after it. Adding Points before the remainder
        // keeps the index from going negative: for k = 0 it is 4, the last notch.
        point.Points = {notches[(k + Points - 1) % Points], tips[k], notches[k]};
        shape.Primitives.push_back(std::move(point));
    }
}

// The shape is moved into constant shared storage, so every change to it has to be made before
// this call.
SpriteShape::Ref Share(SpriteShape shape) { return std::make_shared<const SpriteShape>(std::move(shape)); }

// ---- the parts ---------------------------------------------------------------------------------------

SpriteShape Shadow(const std::string& prefix)
{
    // Takes no look: the shadow is the same for each skin apart from its name. The circle fades
    // from opaque white to fully transparent white.
    SpriteShape shape = Picture(prefix + "Shadow", 100, 100);
    shape.Primitives.push_back({.Kind = Kind::Circle, .Radius = 50, .Fill = Color::White(), .GradientTo = Color::White().WithAlpha(0.0f)});
    return shape;
}

/// The band with its grousers painted on: the thumbnail's treads and the piece that flies off whole.
SpriteShape Treads(const std::string& prefix, const CannonLook& look)
{
    SpriteShape shape = Picture(prefix + "Treads", 140, 46);
    const Color grouser = Mix(look.Tread, Soot, 0.5f);
    // Grousers first, so the band covers their roots and only their tips stick out.
    for (int i = 0; i < 10; ++i)
    {
        const float x = -54.0f + 12.0f * static_cast<float>(i);
        // Ten pairs run from x = -54 to 54. Each grouser spans 16 to 22 pixels from the middle
        // line while the band ends at 19, so 3 pixels show outside it.
        shape.Primitives.push_back(RoundedBox({x, 19.0f}, {8, 6}, 1.5f, grouser));
        shape.Primitives.push_back(RoundedBox({x, -19.0f}, {8, 6}, 1.5f, grouser));
    }
    shape.Primitives.push_back(Capsule({0, 0}, {132, 38}, look.Tread));
    shape.Primitives.push_back(Capsule({0, 0}, {120, 26}, Mix(look.Tread, Color::White(), 0.12f)));
    shape.Primitives.push_back(Line({-52, 15}, {52, 15}, 2, Color::White().WithAlpha(0.12f)));
    return shape;
}

/// The band alone: on the driving cannon its links run round it.
SpriteShape TreadBand(const std::string& prefix, const CannonLook& look)
{
    // These are the same three band primitives as in Treads. Change both together, or the driving
    // cannon's band will differ from the thumbnail's and from the piece that flies off.
    SpriteShape shape = Picture(prefix + "TreadBand", 140, 46);
    shape.Primitives.push_back(Capsule({0, 0}, {132, 38}, look.Tread));
    shape.Primitives.push_back(Capsule({0, 0}, {120, 26}, Mix(look.Tread, Color::White(), 0.12f)));
    shape.Primitives.push_back(Line({-52, 15}, {52, 15}, 2, Color::White().WithAlpha(0.12f)));
    return shape;
}

/// One grouser, its tip pointing up (out of the band) and its middle on the links' path.
SpriteShape TreadLink(const std::string& prefix, const CannonLook& look)
{
    SpriteShape shape = Picture(prefix + "TreadLink", 10, 8);
    // Same size, corner and colour as the grousers painted in Treads, so the moving links match
    // the painted ones.
    shape.Primitives.push_back(RoundedBox({0, 0}, {8, 6}, 1.5f, Mix(look.Tread, Soot, 0.5f)));
    shape.Primitives.push_back(Box({0, 2}, {6, 1}, Color::White().WithAlpha(0.10f)));
    return shape;
}

SpriteShape Wheel(const std::string& prefix, const CannonLook& look)
{
    // The picture's size follows WheelRadius, but the hub, the rim and the spoke widths below are
    // fixed pixels and do not grow with it.
    const float r = CannonPictures::WheelRadius * PixelsPerUnit;
    SpriteShape shape = Picture(prefix + "Wheel", 2 * r, 2 * r);
    const Color rim = Mix(look.Tread, Soot, 0.4f);
    shape.Primitives.push_back(Circle({0, 0}, r, Mix(look.BarrelShade, Color::White(), 0.45f)));
    // Spokes, so a turning wheel is seen to turn.
    shape.Primitives.push_back(Line({-r + 3, 0}, {r - 3, 0}, 3, look.BarrelShade));
    shape.Primitives.push_back(Line({0, -r + 3}, {0, r - 3}, 3, look.BarrelShade));
    // Rim and hub come after the spokes, so the rim tidies their outer ends and the hub hides
    // their crossing.
    shape.Primitives.push_back(Ring({0, 0}, r, 3, rim));
    shape.Primitives.push_back(Circle({0, 0}, 4.5f, look.Trim));
    return shape;
}

void AddHullDecal(SpriteShape& shape, const CannonLook& look)
{
    // A decal value without a case here leaves the hull plain. The cases are centred near y = 3,
    // in the light upper part of the hull.
    switch (look.HullDecal)
    {
    case CannonLook::Decal::Stripe:
        shape.Primitives.push_back(Box({0, 3}, {84, 5}, look.Trim));
        break;
    case CannonLook::Decal::Flames:
        // Three tongues of flame on each side, licking back from the front, with a hot core.
        for (float side : {-1.0f, 1.0f})
        {
            // `side` mirrors x alone, so both halves share their heights. The longest tongue ends
            // at x = 48, inside the body, which is about 55 pixels wide to each side at that
            // height.
            shape.Primitives.push_back(Polygon({{side * 6, -6}, {side * 48, -2}, {side * 14, 2}}, look.Trim));
            shape.Primitives.push_back(Polygon({{side * 6, -1}, {side * 40, 5}, {side * 14, 7}}, look.Trim));
            shape.Primitives.push_back(Polygon({{side * 6, 4}, {side * 30, 11}, {side * 12, 11}}, look.Trim));
            // Added after the tongues of its side, so the hot core covers their roots.
            shape.Primitives.push_back(Polygon({{side * 6, -3}, {side * 28, 1}, {side * 6, 7}}, Color{1.0f, 0.55f, 0.12f, 1.0f}));
        }
        break;
    case CannonLook::Decal::Star:
        AddStar(shape, {0, 3}, 10, 4.3f, look.Trim);
        break;
    }
}

SpriteShape Hull(const std::string& prefix, const CannonLook& look)
{
    SpriteShape shape = Picture(prefix + "Hull", 130, 40);
    // The dark shape is the full hull. The lighter one on top starts 10 pixels higher, which
    // leaves a shaded strip along the bottom.
    shape.Primitives.push_back(Polygon({{-61, -15}, {61, -15}, {48, 15}, {-48, 15}}, look.BodyShade));
    shape.Primitives.push_back(Polygon({{-57, -5}, {57, -5}, {48, 15}, {-48, 15}}, look.Body));
    shape.Primitives.push_back(Line({-45, 12}, {45, 12}, 3, Highlight));
    // Five rivets at x = -46, -23, 0, 23 and 46, in the middle of the shaded strip.
    for (int i = -2; i <= 2; ++i)
        shape.Primitives.push_back(Circle({23.0f * static_cast<float>(i), -10}, 2.6f, look.Trim));
    // The decal goes on last, so nothing of the hull covers it.
    AddHullDecal(shape, look);
    return shape;
}

SpriteShape Turret(const std::string& prefix, const CannonLook& look)
{
    constexpr float R = 33.0f;
    SpriteShape shape = Picture(prefix + "Turret", 80, 80);
    SpritePrimitive dome{.Kind = Kind::Polygon, .Fill = look.Body};
    for (int i = 0; i <= 12; ++i)
    {
        // Thirteen points from 0 to 180 degrees in steps of 15 make a half disc; the polygon
        // closes itself along the flat side from (-33, 0) to (33, 0).
        const float angle = 15.0f * static_cast<float>(i) * Platform::Mathf::Deg2Rad;
        dome.Points.push_back({R * std::cos(angle), R * std::sin(angle)});
    }
    shape.Primitives.push_back(std::move(dome));
    shape.Primitives.push_back(Capsule({0, 22}, {24, 8}, look.BodyShade));
    shape.Primitives.push_back(Circle({-13, 17}, 6, Highlight));
    // This rim covers the dome's flat edge and juts out 3 pixels on each side, 36 against the
    // dome's 33.
    shape.Primitives.push_back(RoundedBox({0, 2}, {72, 6}, 2, look.BodyShade));
    return shape;
}

SpriteShape Barrel(const std::string& prefix, const CannonLook& look)
{
    // From its foot inside the dome (45 pixels below the centre) up to the muzzle.
    SpriteShape shape = Picture(prefix + "Barrel", 40, 90);
    // Spans y = -45 to 33. The muzzle block further down covers 28 to 42, so it overlaps the tube
    // and no gap shows at the joint.
    shape.Primitives.push_back(RoundedBox({0, -6}, {22, 78}, 5, look.Barrel));
    shape.Primitives.push_back(Box({7, -6}, {6, 72}, look.BarrelShade));
    shape.Primitives.push_back(Box({-6, -6}, {3, 68}, Highlight));
    shape.Primitives.push_back(RoundedBox({0, -28}, {27, 7}, 2, look.BarrelShade));
    shape.Primitives.push_back(RoundedBox({0, 6}, {27, 7}, 2, look.Trim));
    shape.Primitives.push_back(RoundedBox({0, 35}, {32, 14}, 3, look.BarrelShade));
    // The star is the one decal that reaches beyond the hull: its crown band lies on the muzzle
    // block and must therefore follow it.
    if (look.HullDecal == CannonLook::Decal::Star)
        shape.Primitives.push_back(Box({0, 31}, {32, 4}, look.Trim));
    shape.Primitives.push_back(Box({0, 40}, {28, 3}, Color::White().WithAlpha(0.25f)));
    return shape;
}

SpriteShape Flash(const std::string& prefix)
{
    // Its pivot is its base, 36 pixels below the picture's centre: a random scale grows it out of the muzzle.
    SpriteShape shape = Picture(prefix + "Flash", 60, 72, {0.5f, 0.0f});
    // The flame is layered from large to small: orange tongues, then the yellow middle, then a
    // white core at the base. Another order would bury the hotter layers.
    const Color outer{1.0f, 0.55f, 0.10f, 0.9f};
    shape.Primitives.push_back(Polygon({{-28, -4}, {-9, -22}, {-7, -8}}, outer));
    shape.Primitives.push_back(Polygon({{28, -4}, {7, -8}, {9, -22}}, outer));
    shape.Primitives.push_back(Polygon({{0, 36}, {-20, -14}, {0, -36}, {20, -14}}, outer));
    const Color hot{1.0f, 0.90f, 0.30f, 1.0f};
    shape.Primitives.push_back(Circle({0, -25}, 13, hot));
    shape.Primitives.push_back(Polygon({{0, 18}, {-11, -16}, {0, -34}, {11, -16}}, hot));
    shape.Primitives.push_back(Circle({0, -25}, 8, Color::White()));
    return shape;
}

// ---- the configurable weapons' guns -------------------------------------------------------------------
// Each stands where the barrel stands, its foot inside the dome and its muzzle 42 pixels above its centre.

SpriteShape Minigun(const std::string& prefix, const CannonLook& look)
{
    SpriteShape shape = Picture(prefix + "Minigun", 40, 90);
    for (const float x : {-8.0f, 0.0f, 8.0f})
    {
        // Three tubes 7 pixels wide stand 8 apart, which leaves a one-pixel gap between them. The
        // clamps added after the loop run across all three and tie them together.
        shape.Primitives.push_back(RoundedBox({x, -1}, {7, 82}, 3, look.Barrel));
        shape.Primitives.push_back(Box({x + 2, -1}, {2, 78}, look.BarrelShade));
    }
    shape.Primitives.push_back(RoundedBox({0, -24}, {30, 9}, 2, look.BarrelShade));
    shape.Primitives.push_back(RoundedBox({0, 8}, {29, 6}, 2, look.Trim));
    shape.Primitives.push_back(RoundedBox({0, 34}, {31, 10}, 3, look.BarrelShade));
    // The bores sit at the tubes' upper ends and are drawn after the muzzle block, which would
    // otherwise hide their lower halves.
    for (const float x : {-8.0f, 0.0f, 8.0f})
        shape.Primitives.push_back(Circle({x, 40}, 2.6f, Soot));
    return shape;
}

SpriteShape Bfg(const std::string& prefix, const CannonLook& look)
{
    SpriteShape shape = Picture(prefix + "Bfg", 50, 90);
    // A fixed colour, not taken from the look, so this gun glows green on every skin.
    const Color glow{0.45f, 1.0f, 0.55f, 1.0f};
    shape.Primitives.push_back(RoundedBox({0, -10}, {34, 62}, 8, look.Barrel));
    shape.Primitives.push_back(Box({10, -10}, {7, 56}, look.BarrelShade));
    // A dimmed wide capsule under a bright narrow one gives the slot a soft edge; the muzzle
    // repeats the pair on a smaller scale.
    shape.Primitives.push_back(Capsule({0, -8}, {12, 44}, Mix(glow, Soot, 0.35f)));
    shape.Primitives.push_back(Capsule({0, -8}, {6, 36}, glow));
    shape.Primitives.push_back(RoundedBox({0, 28}, {44, 18}, 5, look.BarrelShade));
    shape.Primitives.push_back(RoundedBox({0, 31}, {38, 6}, 2, look.Trim));
    shape.Primitives.push_back(Capsule({0, 39}, {26, 7}, Mix(glow, Soot, 0.55f)));
    shape.Primitives.push_back(Capsule({0, 39}, {14, 3}, glow));
    return shape;
}

SpriteShape Shotgun(const std::string& prefix, const CannonLook& look)
{
    SpriteShape shape = Picture(prefix + "Shotgun", 44, 90);
    for (const float x : {-8.0f, 8.0f})
    {
        // The tubes reach from 2 to 14 pixels on either side of the middle, so 4 pixels stay open
        // between them, bridged by the trim band and the grip below.
        shape.Primitives.push_back(RoundedBox({x, -2}, {12, 80}, 4, look.Barrel));
        shape.Primitives.push_back(Box({x + 3, -2}, {3, 74}, look.BarrelShade));
        shape.Primitives.push_back(RoundedBox({x, 37}, {15, 7}, 2, look.BarrelShade));
        shape.Primitives.push_back(Circle({x, 40}, 3.4f, Soot));
    }
    shape.Primitives.push_back(RoundedBox({0, -22}, {34, 8}, 2, look.Trim));
    shape.Primitives.push_back(RoundedBox({0, 10}, {34, 14}, 4, look.BarrelShade));
    // Three grooves across the grip, which spans y = 3 to 17. They have to stay within it if it is
    // moved.
    for (const float y : {6.0f, 10.0f, 14.0f})
        shape.Primitives.push_back(Line({-14, y}, {14, y}, 1.5f, Soot.WithAlpha(0.5f)));
    return shape;
}

SpriteShape SawLauncher(const std::string& prefix, const CannonLook& look)
{
    SpriteShape shape = Picture(prefix + "SawLauncher", 50, 90);
    shape.Primitives.push_back(RoundedBox({0, -18}, {24, 52}, 5, look.Barrel));
    shape.Primitives.push_back(Box({7, -18}, {5, 46}, look.BarrelShade));
    shape.Primitives.push_back(RoundedBox({0, 6}, {30, 8}, 2, look.Trim));
    // The blade sits in the launcher's jaws, its teeth all round.
    constexpr float BladeY = 26.0f;
    constexpr float BladeRadius = 16.0f;
    const Color steel = Mix(look.Barrel, Color::White(), 0.35f);
    constexpr int Teeth = 12;
    for (int i = 0; i < Teeth; ++i)
    {
        // Teeth stand 30 degrees apart and each root is 18 degrees wide, so 12 degrees of plain
        // rim remain between neighbours.
        const float a = 360.0f / Teeth * static_cast<float>(i) * Platform::Mathf::Deg2Rad;
        const float b = a + 18.0f * Platform::Mathf::Deg2Rad;
        // Tooth 0 runs from (12.8, 26) out to (21, 26) and back to about (12.2, 30). The tip
        // shares the angle of the first root point, so one edge is radial, the other slopes, and
        // all teeth lean the same way.
        shape.Primitives.push_back(Polygon({{BladeRadius * 0.8f * std::cos(a), BladeY + BladeRadius * 0.8f * std::sin(a)},
                                            {(BladeRadius + 5) * std::cos(a), BladeY + (BladeRadius + 5) * std::sin(a)},
                                            {BladeRadius * 0.8f * std::cos(b), BladeY + BladeRadius * 0.8f * std::sin(b)}},
                                           steel));
    }
    // Drawn over the teeth: their roots lie at 12.8, inside this radius of 16, so the disc hides
    // the joints.
    shape.Primitives.push_back(Circle({0, BladeY}, BladeRadius, steel));
    shape.Primitives.push_back(Ring({0, BladeY}, BladeRadius * 0.7f, 2, look.BarrelShade));
    shape.Primitives.push_back(Circle({0, BladeY}, 5, look.Trim));
    return shape;
}

// ---- the shield's shells ------------------------------------------------------------------------------

SpriteShape ShieldShell(const std::string& prefix)
{
    // Three of these stand turned apart about the up axis, so together they read as one spinning globe.
    const float r = CannonPictures::ShieldRadius * PixelsPerUnit;
    // The picture is 4 pixels larger than the globe, which leaves 2 pixels around the outer ring.
    SpriteShape shape = Picture(prefix + "ShieldShell", 2 * r + 4, 2 * r + 4);
    shape.Primitives.push_back({.Kind = Kind::Circle, .Radius = r, .Fill = Color::White().WithAlpha(0.0f),
                                .GradientTo = Color::White().WithAlpha(0.16f)});
    shape.Primitives.push_back(Ring({0, 0}, r, 5, Color::White()));
    shape.Primitives.push_back(Ring({0, 0}, r - 7, 2, Color::White().WithAlpha(0.4f)));
    return shape;
}

// ---- the store's picture -----------------------------------------------------------------------------

/// Adds `part`, centred at `at` world units from the cannon's origin, to a picture of the whole cannon.
void AddPart(SpriteShape& thumbnail, const SpriteShape& part, Platform::Vector3 at)
{
    // Positions count from the floor, so half the cannon's height is taken off to centre it. A
    // part at y = 0.5 gets 50 - 84 = -34 pixels, or -47.6 after scaling. The z value is ignored:
    // overlap depends on the order of the AddPart calls alone.
    const Vector2 offset{at.x * PixelsPerUnit, at.y * PixelsPerUnit - CannonHeight * 0.5f};
    // Each primitive is copied, because ForLook still hands out the part itself at its own size
    // and place.
    for (SpritePrimitive primitive : part.Primitives)
    {
        // The offset is added before scaling, so the distances between parts grow with the parts
        // and the cannon keeps its proportions.
        primitive.Center = (primitive.Center + offset) * ThumbnailScale;
        primitive.Size = primitive.Size * ThumbnailScale;
        primitive.Radius *= ThumbnailScale;
        primitive.Thickness *= ThumbnailScale;
        // Polygons and lines hold their place in Points and the other kinds in Center, so both
        // have to be moved.
        for (Vector2& point : primitive.Points)
            point = (point + offset) * ThumbnailScale;
        thumbnail.Primitives.push_back(std::move(primitive));
    }
}

SpriteShape Thumbnail(const CannonLook& look, const SpriteShape& barrel, const SpriteShape& treads,
                      const SpriteShape& wheel, const SpriteShape& hull, const SpriteShape& turret)
{
    SpriteShape shape = Picture(look.TemplateName + "Thumbnail", ThumbnailSize, ThumbnailSize);
    // Back to front: the barrel comes first so that the dome can hide its foot, the wheels lie on
    // the treads, and the turret closes the stack.
    AddPart(shape, barrel, CannonPictures::BarrelPosition);
    AddPart(shape, treads, CannonPictures::TreadsPosition);
    for (const float x : CannonPictures::WheelX)
        AddPart(shape, wheel, CannonPictures::TreadsPosition + Platform::Vector3{x, 0.0f, 0.0f});
    AddPart(shape, hull, CannonPictures::HullPosition);
    AddPart(shape, turret, CannonPictures::TurretPosition);
    return shape;
}
}  // namespace

// Builds the full set anew on each call and keeps nothing, so a caller that needs the shapes again
// should hold on to the returned references.
CannonPictures::Set CannonPictures::ForLook(const CannonLook& look)
{
    const std::string prefix = look.TemplateName;
    SpriteShape barrel = Barrel(prefix, look);
    SpriteShape treads = Treads(prefix, look);
    SpriteShape wheel = Wheel(prefix, look);
    SpriteShape hull = Hull(prefix, look);
    SpriteShape turret = Turret(prefix, look);
    // Has to come before the set is filled: it copies primitives from the five parts, which are
    // moved from below.
    SpriteShape thumbnail = Thumbnail(look, barrel, treads, wheel, hull, turret);
    // Designated initialisers must follow the order in which Set declares its members, so a new
    // picture goes in at the same place in both.
    return Set{
        .Shadow = Share(Shadow(prefix)),
        .Treads = Share(std::move(treads)),
        .TreadBand = Share(TreadBand(prefix, look)),
        .TreadLink = Share(TreadLink(prefix, look)),
        .Wheel = Share(std::move(wheel)),
        .Hull = Share(std::move(hull)),
        .Turret = Share(std::move(turret)),
        .Barrel = Share(std::move(barrel)),
        .Flash = Share(Flash(prefix)),
        .Minigun = Share(Minigun(prefix, look)),
        .Bfg = Share(Bfg(prefix, look)),
        .Shotgun = Share(Shotgun(prefix, look)),
        .SawLauncher = Share(SawLauncher(prefix, look)),
        .ShieldShell = Share(ShieldShell(prefix)),
        .Thumbnail = Share(std::move(thumbnail)),
    };
}

}  // namespace Game::Cannon
