/*
 * Builds the ball artwork as lists of circles, rings, boxes, lines and polygons, in pixel
 * coordinates around the picture's middle. Small helpers each make one primitive, the star and
 * crack helpers append several to a shape, and the public methods stack them into finished
 * pictures. Order matters throughout: later primitives lie over earlier ones, so bases come first
 * and details last. Each finished shape is moved into a shared pointer to const, so it can no
 * longer be changed through that pointer.
 */
#include "src/playfield/balls/templates/BallPictures.h"

#include "platform/core/Math.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

namespace Game::Ball
{

namespace
{
using Platform::Color;
using Platform::SpritePrimitive;
using Platform::SpriteShape;
using Platform::Vector2;
using Kind = Platform::SpritePrimitiveKind;

// Pictures are square, so a circle of half the width just touches all four sides.
SpriteShape Picture(std::string name, float width)
{
    SpriteShape shape;
    shape.Name = std::move(name);
    shape.Width = width;
    shape.Height = width;
    return shape;
}

SpritePrimitive Circle(Vector2 centre, float radius, Color fill)
{
    return {.Kind = Kind::Circle, .Center = centre, .Radius = radius, .Fill = fill};
}

// The colour runs from inner at the middle to outer at the radius. No centre is given, so the
// circle stays at the picture's middle.
SpritePrimitive RadialCircle(float radius, Color inner, Color outer)
{
    return {.Kind = Kind::Circle, .Radius = radius, .Fill = inner, .GradientTo = outer};
}

SpritePrimitive Ring(float radius, float thickness, Color fill)
{
    return {.Kind = Kind::Ring, .Radius = radius, .Thickness = thickness, .Fill = fill};
}

SpritePrimitive Box(Vector2 size, Color fill)
{
    return {.Kind = Kind::Rect, .Size = size, .Fill = fill};
}

/// A five-pointed star as convex pieces: the inner pentagon and one triangle per point.
void AddStar(SpriteShape& shape, float outer, float inner, Color fill)
{
    constexpr int Points = 5;
    Vector2 tips[Points];
    Vector2 notches[Points];  // notches[k] lies between tips[k] and tips[k + 1]
    for (int k = 0; k < Points; ++k)
    {
        // Tips start straight up at 90 degrees and step by 72; each notch follows its tip by 36.
        // Tip 0 is at 90 and notch 0 at 126, while notch 4 at 414, the same as 54, closes the star
        // on the other side.
        const float tipAngle = (90.0f + 72.0f * static_cast<float>(k)) * Platform::Mathf::Deg2Rad;
        const float notchAngle = tipAngle + 36.0f * Platform::Mathf::Deg2Rad;
        tips[k] = {outer * std::cos(tipAngle), outer * std::sin(tipAngle)};
        notches[k] = {inner * std::cos(notchAngle), inner * std::sin(notchAngle)};
    }
    SpritePrimitive pentagon{.Kind = Kind::Polygon, .Fill = fill};
    pentagon.Points.assign(std::begin(notches), std::end(notches));
    shape.Primitives.push_back(std::move(pentagon));
    for (int k = 0; k < Points; ++k)
    {
        SpritePrimitive point{.Kind = Kind::Polygon, .Fill = fill};
        // Adding Points - 1 before the modulo keeps the index from going negative: for k = 0 it
        // picks notch 4.
        point.Points = {notches[(k + Points - 1) % Points], tips[k], notches[k]};
        shape.Primitives.push_back(std::move(point));
    }
}

/// A zigzag line with rounded joints, so the bends show no notches.
void AddCrack(SpriteShape& shape, std::initializer_list<Vector2> points, float thickness, Color fill)
{
    const Vector2* previous = nullptr;
    for (const Vector2& point : points)
    {
        // The first point only starts the line, so n points give n - 1 segments, and fewer than
        // two draw nothing. The disc at each segment's end has the line's full thickness as its
        // diameter, which fills the wedge left open at a bend.
        if (previous != nullptr)
        {
            SpritePrimitive line{.Kind = Kind::Line, .Thickness = thickness, .Fill = fill};
            line.Points = {*previous, point};
            shape.Primitives.push_back(std::move(line));
            shape.Primitives.push_back(Circle(point, thickness * 0.5f, fill));
        }
        previous = &point;
    }
}

// The orb's palette.
constexpr Color OrbCentre{0.80f, 0.64f, 1.00f, 1.0f};
constexpr Color OrbEdge{0.33f, 0.09f, 0.60f, 1.0f};
constexpr Color OrbRim{0.18f, 0.04f, 0.33f, 1.0f};
constexpr Color Ribbon{1.00f, 0.76f, 0.03f, 1.0f};
constexpr Color RibbonShine{1.00f, 0.89f, 0.51f, 1.0f};
constexpr Color StarEdge{0.90f, 0.45f, 0.00f, 1.0f};
constexpr Color StarFill{1.00f, 0.96f, 0.62f, 1.0f};
constexpr Color CrackDark{0.10f, 0.02f, 0.18f, 1.0f};
constexpr Color CrackGlow{1.00f, 0.93f, 0.55f, 0.85f};
constexpr Color CrackCore{1.00f, 1.00f, 0.92f, 1.0f};

// Cracks run in from just inside the rim (so the thick glowing ones stay on the orb); each later stage
// lengthens the earlier ones and adds more.
void AddCracks(SpriteShape& shape, int stage, float thickness, Color fill)
{
    if (stage >= 1)
        AddCrack(shape, {{-97, 97}, {-72, 80}, {-80, 52}, {-50, 36}}, thickness, fill);
    if (stage >= 2)
    {
        // Starts exactly where the stage 1 crack ends, so the two read as one longer crack. Moving
        // either point alone would break the join; the first two cracks of stage 3 continue stage
        // 2 the same way.
        AddCrack(shape, {{-50, 36}, {-30, 14}}, thickness, fill);
        AddCrack(shape, {{112, -79}, {88, -62}, {96, -34}, {64, -22}}, thickness, fill);
        AddCrack(shape, {{28, -135}, {18, -108}, {40, -80}, {22, -54}}, thickness, fill);
    }
    if (stage >= 3)
    {
        AddCrack(shape, {{64, -22}, {30, -8}}, thickness, fill);
        AddCrack(shape, {{22, -54}, {8, -26}}, thickness, fill);
        AddCrack(shape, {{-136, -20}, {-110, -14}, {-96, -42}, {-64, -34}, {-36, -16}}, thickness, fill);
        AddCrack(shape, {{68, 119}, {52, 96}, {72, 70}, {40, 50}, {24, 24}}, thickness, fill);
    }
}

// The stage indexes Names directly, so it must be 0 to 3.
SpriteShape::Ref PowerUpStage(int stage)
{
    static constexpr const char* Names[] = {"PowerUpBall1", "PowerUpBall2", "PowerUpBall3", "PowerUpBall4"};
    SpriteShape shape = Picture(Names[stage], BallPictures::PowerUpWidth);
    const float r = BallPictures::PowerUpWidth * 0.5f;
    shape.Primitives.push_back(RadialCircle(r, OrbCentre, OrbEdge));
    // The ribbon stays inside the orb: its half width and half length keep every corner within r.
    shape.Primitives.push_back(Box({46, 2 * r - 8}, Ribbon));
    // With r = 150 the half sides are 146 and 23, which puts a corner at about 147.8 from the
    // middle, just inside the orb. Widening the ribbon means shortening it too.
    shape.Primitives.push_back(Box({2 * r - 8, 46}, Ribbon));
    shape.Primitives.push_back(Box({14, 2 * r - 10}, RibbonShine));
    shape.Primitives.push_back(Box({2 * r - 10, 14}, RibbonShine));
    shape.Primitives.push_back(Ring(r, 9, OrbRim));
    shape.Primitives.push_back(Ring(r - 18, 5, Color{1, 1, 1, 0.22f}));
    if (stage == 3)
    {
        // Nearly broken: the light inside shows through the cracks and around the star.
        shape.Primitives.push_back(RadialCircle(r * 0.72f, Color{1.0f, 0.95f, 0.70f, 0.75f}, Color{1.0f, 0.95f, 0.70f, 0.0f}));
        // The same cracks are drawn twice: the core, 6 wide, covers the middle of the glow, 18
        // wide, and leaves 6 of glow on each side. Swapping the calls would bury the core.
        AddCracks(shape, stage, 18, CrackGlow);
        AddCracks(shape, stage, 6, CrackCore);
    }
    else
    {
        AddCracks(shape, stage, 8, CrackDark);
    }
    // The larger star shows only as a border around the smaller one, 10 wide at the tips and 6 at
    // the notches. Both come last so that ribbon and cracks pass beneath them.
    AddStar(shape, 70, 31, StarEdge);
    AddStar(shape, 60, 25, StarFill);
    return std::make_shared<const SpriteShape>(std::move(shape));
}
}  // namespace

SpriteShape::Ref BallPictures::Disc()
{
    SpriteShape shape = Picture("BallDisc", DiscWidth);
    shape.Primitives.push_back(RadialCircle(DiscWidth * 0.5f, Color::White(), Color{0.80f, 0.80f, 0.80f, 1.0f}));
    return std::make_shared<const SpriteShape>(std::move(shape));
}

SpriteShape::Ref BallPictures::DiscGloss()
{
    const float r = DiscWidth * 0.5f;
    SpriteShape shape = Picture("BallDiscGloss", DiscWidth);
    shape.Primitives.push_back(RadialCircle(r * 0.78f, Color{1, 1, 1, 0.16f}, Color{1, 1, 1, 0.0f}));
    shape.Primitives.push_back(Ring(r - 16, 9, Color{1, 1, 1, 0.22f}));
    // Translucent black darkens whatever colour the disc below has been given, so one gloss
    // picture serves every tint.
    shape.Primitives.push_back(Ring(r, 14, Color{0, 0, 0, 0.24f}));
    return std::make_shared<const SpriteShape>(std::move(shape));
}

SpriteShape::Ref BallPictures::Shadow()
{
    const float r = ShadowWidth * 0.5f;
    SpriteShape shape = Picture("BallShadow", ShadowWidth);
    // Two fades over each other: dark in the middle, soft at the rim.
    shape.Primitives.push_back(RadialCircle(r, Color::White(), Color{1, 1, 1, 0.0f}));
    // This fade ends at 28 of the 50 pixels; beyond that only the wider one is left, which keeps
    // the rim soft.
    shape.Primitives.push_back(RadialCircle(r * 0.56f, Color::White(), Color{1, 1, 1, 0.0f}));
    return std::make_shared<const SpriteShape>(std::move(shape));
}

std::vector<SpriteShape::Ref> BallPictures::PowerUpStages()
{
    std::vector<SpriteShape::Ref> stages;
    // The order counts: the power-up template shows the first entry at the start and hands the
    // whole list to its view.
    for (int stage = 0; stage < 4; ++stage)
        stages.push_back(PowerUpStage(stage));
    return stages;
}

}  // namespace Game::Ball
