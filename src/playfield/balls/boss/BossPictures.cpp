/*
 * Builds the vector pictures of the three bosses out of circles, boxes, polygons and lines, in
 * pixels, with y pointing up and the origin in the middle. ForKind picks a palette, a name prefix
 * and the shapes special to the kind, and passes prefix and palette on to the builders that the
 * kinds share. The builders make their primitives through small helpers and hand the list to
 * Picture, which wraps it in a shared shape. Order within a list matters: outlines come first and
 * the parts that must cover them follow.
 */
#include "src/playfield/balls/boss/BossPictures.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace Game::Ball::Boss
{

namespace
{
using Platform::Color;
using Platform::SpritePrimitive;
using Platform::SpritePrimitiveKind;
using Platform::SpriteShape;
using Platform::Vector2;

constexpr Color Hex(unsigned rgb, float alpha = 1.0f)
{
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

/// The colours that make one boss's character.
struct Palette
{
    // BodyCentre and BodyEdge are the two ends of the body's radial gradient; the edge colour also
    // fills the lids of the figure eight.
    Color BodyCentre;
    Color BodyEdge;
    Color Outline;  // rim, brows, closed mouth
    Color Feature;  // horns, fins, spikes
    // Laid over Feature in a smaller shape, so that a border of Feature stays visible around it.
    Color FeatureLight;
    // Body sets its own alpha on this colour, so only red, green and blue count here.
    Color Cheek;
};

// The values are positional and all of one type, so reordering the fields of Palette would
// recolour the bosses without a compile error.
constexpr Palette EightPalette{Hex(0xB07CFF), Hex(0x5A22C8), Hex(0x2B0D66), Hex(0xE0A526), Hex(0xFFE08A), Hex(0xFF7FB8)};
constexpr Palette FloatPalette{Hex(0x8BF5E6), Hex(0x12A0A8), Hex(0x07505E), Hex(0x0C7E8E), Hex(0x4FD8D2), Hex(0xFF8FA8)};
constexpr Palette RollPalette{Hex(0xFFC25A), Hex(0xE2472A), Hex(0x6A1A0D), Hex(0x5B2418), Hex(0xF6E7CF), Hex(0xFF6F5E)};

SpritePrimitive Circle(Vector2 centre, float radius, Color fill)
{
    SpritePrimitive part;
    part.Kind = SpritePrimitiveKind::Circle;
    part.Center = centre;
    part.Radius = radius;
    part.Fill = fill;
    return part;
}

// Fill holds the colour at the centre and GradientTo the one reached at the rim. The same colour
// with alpha 0 at the rim makes a soft spot, as on the cheeks.
SpritePrimitive RadialCircle(Vector2 centre, float radius, Color centreColor, Color edgeColor)
{
    SpritePrimitive part = Circle(centre, radius, centreColor);
    part.GradientTo = edgeColor;
    return part;
}

// For a box Radius means the rounding of the corners, not half the size.
SpritePrimitive Box(SpritePrimitiveKind kind, Vector2 centre, Vector2 size, float cornerRadius, Color fill)
{
    SpritePrimitive part;
    part.Kind = kind;
    part.Center = centre;
    part.Size = size;
    part.Radius = cornerRadius;
    part.Fill = fill;
    return part;
}

SpritePrimitive Polygon(std::initializer_list<Vector2> points, Color fill)
{
    SpritePrimitive part;
    part.Kind = SpritePrimitiveKind::Polygon;
    part.Points.assign(points);
    part.Fill = fill;
    return part;
}

SpritePrimitive Line(Vector2 from, Vector2 to, float thickness, Color fill)
{
    SpritePrimitive part;
    part.Kind = SpritePrimitiveKind::Line;
    part.Points = {from, to};
    part.Thickness = thickness;
    part.Fill = fill;
    return part;
}

/// The same polygon seen in a mirror across the vertical axis, points kept in their winding.
SpritePrimitive Mirrored(SpritePrimitive part)
{
    for (Vector2& point : part.Points)
        point.x = -point.x;
    // Negating x alone turns the winding round, so the order is reversed to turn it back: (-118,
    // 92), (-44, 140), (-158, 236) becomes (158, 236), (44, 140), (118, 92). The part came in by
    // value, so the caller keeps the unmirrored one.
    std::vector<Vector2> reversed(part.Points.rbegin(), part.Points.rend());
    part.Points = std::move(reversed);
    part.Center.x = -part.Center.x;
    return part;
}

// Width and height span the picture around its origin, and callers choose them to hold the
// outermost point: a horn tip at (-158, 236) fits 340 by 480, whose halves are 170 and 240.
SpriteShape::Ref Picture(std::string name, float width, float height, std::vector<SpritePrimitive> parts)
{
    auto shape = std::make_shared<SpriteShape>();
    shape->Name = std::move(name);
    shape->Width = width;
    shape->Height = height;
    shape->Primitives = std::move(parts);
    return shape;
}

SpriteShape::Ref Body(const std::string& prefix, const Palette& palette)
{
    // The outline disc has the full radius of 160 and the gradient disc 152, which leaves a rim 8
    // pixels wide. The soft light has radius 116 and lies 40 off centre, so it reaches 156 at most
    // and stays on the body.
    const float r = BossPictures::BodyRadiusPixels;
    return Picture(prefix + "Body", 2.0f * r, 2.0f * r,
                   {
                       Circle({0.0f, 0.0f}, r, palette.Outline),
                       RadialCircle({0.0f, 0.0f}, r - 8.0f, palette.BodyCentre, palette.BodyEdge),
                       // A soft light from the upper left, then the glossy spots of a round toy.
                       RadialCircle({-24.0f, 32.0f}, r - 44.0f, Color::Lerp(palette.BodyCentre, Color::White(), 0.35f).WithAlpha(0.55f),
                                    palette.BodyCentre.WithAlpha(0.0f)),
                       Circle({-110.0f, 84.0f}, 14.0f, Color::White().WithAlpha(0.6f)),
                       Circle({-130.0f, 58.0f}, 6.0f, Color::White().WithAlpha(0.45f)),
                       RadialCircle({-100.0f, -34.0f}, 26.0f, palette.Cheek.WithAlpha(0.55f), palette.Cheek.WithAlpha(0.0f)),
                       RadialCircle({100.0f, -34.0f}, 26.0f, palette.Cheek.WithAlpha(0.55f), palette.Cheek.WithAlpha(0.0f)),
                   });
}

// The feet of the horns lie about 150 and 147 pixels from the centre, under the body's disc of
// 160, so the body hides where a horn starts. Each triangle lies inside the one before it, which
// gives rim, horn and shine.
SpriteShape::Ref EightHorns()
{
    const Palette& p = EightPalette;
    const SpritePrimitive outer = Polygon({{-118.0f, 92.0f}, {-44.0f, 140.0f}, {-158.0f, 236.0f}}, p.Outline);
    const SpritePrimitive horn = Polygon({{-108.0f, 100.0f}, {-56.0f, 134.0f}, {-150.0f, 218.0f}}, p.Feature);
    const SpritePrimitive shine = Polygon({{-100.0f, 112.0f}, {-82.0f, 124.0f}, {-144.0f, 204.0f}}, p.FeatureLight);
    return Picture("BossEightBack", 340.0f, 480.0f,
                   {outer, horn, shine, Mirrored(outer), Mirrored(horn), Mirrored(shine)});
}

// The side fins come in mirrored pairs, while the top fin is a single one whose tip leans left to
// x -34. As with the horns, the feet lie within 160 pixels of the centre, under the body.
SpriteShape::Ref FloatFins()
{
    const Palette& p = FloatPalette;
    const SpritePrimitive sideOuter = Polygon({{-128.0f, 76.0f}, {-152.0f, -36.0f}, {-244.0f, 92.0f}}, p.Outline);
    const SpritePrimitive side = Polygon({{-134.0f, 64.0f}, {-150.0f, -20.0f}, {-228.0f, 84.0f}}, p.Feature);
    const SpritePrimitive sideLight = Polygon({{-142.0f, 58.0f}, {-150.0f, 10.0f}, {-206.0f, 74.0f}}, p.FeatureLight);
    const SpritePrimitive topOuter = Polygon({{-58.0f, 140.0f}, {46.0f, 144.0f}, {-34.0f, 236.0f}}, p.Outline);
    const SpritePrimitive top = Polygon({{-46.0f, 144.0f}, {34.0f, 148.0f}, {-30.0f, 220.0f}}, p.Feature);
    const SpritePrimitive topLight = Polygon({{-36.0f, 148.0f}, {8.0f, 150.0f}, {-28.0f, 200.0f}}, p.FeatureLight);
    return Picture("BossFloatBack", 500.0f, 480.0f,
                   {sideOuter, side, sideLight, Mirrored(sideOuter), Mirrored(side), Mirrored(sideLight), topOuter, top,
                    topLight});
}

SpriteShape::Ref RollSpikes()
{
    const Palette& p = RollPalette;
    constexpr int SpikeCount = 12;
    std::vector<SpritePrimitive> parts;
    parts.reserve(SpikeCount * 2);
    // A triangle in polar form: two base corners, halfWidth radians either side of the angle, and
    // a tip on the angle itself.
    const auto spike = [](float angle, float halfWidth, float baseRadius, float tipRadius, Color fill) {
        const auto at = [](float a, float radius) { return Vector2{std::cos(a) * radius, std::sin(a) * radius}; };
        return Polygon({at(angle - halfWidth, baseRadius), at(angle + halfWidth, baseRadius), at(angle, tipRadius)}, fill);
    };
    for (int i = 0; i < SpikeCount; ++i)
    {
        // Half a step off the vertical, so no spike stands straight up over the value.
        const float angle = (static_cast<float>(i) + 0.5f) * 2.0f * std::numbers::pi_v<float> / SpikeCount;
        // Spikes stand 30 degrees apart, at 15, 45, 75 and so on. A half width of 0.24 radians is
        // about 13.75 degrees, so neighbours keep a gap of some 2.5 degrees at the base. The
        // lighter spike is narrower and 14 pixels shorter, which leaves a dark border and tip.
        parts.push_back(spike(angle, 0.24f, 142.0f, 214.0f, p.Feature));
        parts.push_back(spike(angle, 0.16f, 146.0f, 200.0f, p.FeatureLight));
    }
    return Picture("BossRollBack", 440.0f, 440.0f, std::move(parts));
}

SpriteShape::Ref EyeWhites(const std::string& prefix, const Palette& palette)
{
    // The white is 6 pixels smaller in radius than its rim and sits 2 higher, so the rim is 4
    // pixels thick on top and 8 below. The rims end 14 pixels short of the middle, so the eyes do
    // not touch.
    const float x = BossPictures::EyeSpacingPixels;
    return Picture(prefix + "EyeWhites", 220.0f, 100.0f,
                   {
                       Circle({-x, 0.0f}, 44.0f, palette.Outline),
                       RadialCircle({-x, 2.0f}, 38.0f, Color::White(), Hex(0xD8DCEB)),
                       Circle({x, 0.0f}, 44.0f, palette.Outline),
                       RadialCircle({x, 2.0f}, 38.0f, Color::White(), Hex(0xD8DCEB)),
                   });
}

SpriteShape::Ref Pupils(const std::string& prefix)
{
    const float x = BossPictures::EyeSpacingPixels;
    std::vector<SpritePrimitive> parts;
    for (const float side : {-1.0f, 1.0f})
    {
        parts.push_back(RadialCircle({side * x, -4.0f}, 19.0f, Hex(0x2A1840), Hex(0x0A0612)));
        // Only the pupil's place depends on the side; the glints keep the same offsets in both
        // eyes, so both look lit from the upper left, as the body is.
        parts.push_back(Circle({side * x - 6.0f, 3.0f}, 6.5f, Color::White()));
        parts.push_back(Circle({side * x + 6.0f, -10.0f}, 3.0f, Color::White().WithAlpha(0.7f)));
    }
    return Picture(prefix + "Pupils", 220.0f, 100.0f, std::move(parts));
}

SpriteShape::Ref EightBrows()
{
    // Coordinates count from the centre of the eyes, where this picture is placed. The lid has the
    // body's edge colour and so passes for skin: at x -58 its lower edge runs at about 19.5, which
    // hides the top of a white reaching 40 but clears the pupil, whose top is at 15.
    const Palette& p = EightPalette;
    // Lids slanting down toward the nose under heavy brows: the scowl of a boss that means it.
    const SpritePrimitive lid = Polygon({{-108.0f, 32.0f}, {-12.0f, 8.0f}, {-12.0f, 42.0f}, {-108.0f, 50.0f}}, p.BodyEdge);
    const SpritePrimitive brow = Polygon({{-110.0f, 54.0f}, {-16.0f, 32.0f}, {-14.0f, 48.0f}, {-104.0f, 72.0f}}, p.Outline);
    return Picture("BossEightBrows", 240.0f, 180.0f, {lid, Mirrored(lid), brow, Mirrored(brow)});
}

SpriteShape::Ref FloatBrows()
{
    const Palette& p = FloatPalette;
    // High, short brows: forever surprised to be bouncing.
    const SpritePrimitive outerHalf = Polygon({{-90.0f, 58.0f}, {-58.0f, 68.0f}, {-58.0f, 80.0f}, {-92.0f, 70.0f}}, p.Outline);
    // Shares the edge at x -58 with the outer half, so the two join into one arch that peaks over
    // the middle of the eye. The lowest corners, at y 58, stay 14 above the eye's rim.
    const SpritePrimitive innerHalf = Polygon({{-58.0f, 68.0f}, {-26.0f, 58.0f}, {-24.0f, 70.0f}, {-58.0f, 80.0f}}, p.Outline);
    return Picture("BossFloatBrows", 240.0f, 200.0f,
                   {outerHalf, innerHalf, Mirrored(outerHalf), Mirrored(innerHalf)});
}

SpriteShape::Ref RollBrows()
{
    // The two sides differ on purpose of the look, so Mirrored is not used: the left brow peaks at
    // 86, the right one at 70.
    const Palette& p = RollPalette;
    // One brow cocked high, the other pulled down: a rascal's grin needs a cheeky look.
    return Picture("BossRollBrows", 240.0f, 200.0f,
                   {
                       Polygon({{-104.0f, 54.0f}, {-60.0f, 70.0f}, {-60.0f, 86.0f}, {-106.0f, 70.0f}}, p.Outline),
                       Polygon({{-60.0f, 70.0f}, {-16.0f, 60.0f}, {-14.0f, 76.0f}, {-60.0f, 86.0f}}, p.Outline),
                       Polygon({{16.0f, 44.0f}, {104.0f, 52.0f}, {104.0f, 70.0f}, {14.0f, 62.0f}}, p.Outline),
                   });
}

SpriteShape::Ref EightMouthClosed()
{
    const Palette& p = EightPalette;
    // The root at y -4 overlaps the lip, whose lower edge is at -9, so no gap can show between
    // them; 17 pixels hang below.
    const SpritePrimitive fang = Polygon({{-30.0f, -4.0f}, {-14.0f, -4.0f}, {-22.0f, -26.0f}}, Color::White());
    return Picture("BossEightMouthClosed", 140.0f, 70.0f,
                   {Box(SpritePrimitiveKind::Capsule, {0.0f, 0.0f}, {104.0f, 18.0f}, 0.0f, p.Outline), fang, Mirrored(fang)});
}

SpriteShape::Ref FloatMouthClosed()
{
    // The inner disc sits 2 lower than the outer one, so the lip is 9 pixels thick above and 5
    // below.
    const Palette& p = FloatPalette;
    return Picture("BossFloatMouthClosed", 60.0f, 60.0f,
                   {Circle({0.0f, 0.0f}, 17.0f, p.Outline), Circle({0.0f, -2.0f}, 10.0f, Hex(0x8A1E3A))});
}

SpriteShape::Ref RollMouthClosed()
{
    // The white box is 14 pixels smaller each way, a border of 7, and its corner radius drops by
    // the same 7, from 20 to 13, which keeps the border even round the corners. One level line and
    // three upright ones divide it into eight teeth.
    const Palette& p = RollPalette;
    const Color gap = Hex(0x7A6A5A);
    return Picture("BossRollMouthClosed", 140.0f, 60.0f,
                   {
                       Box(SpritePrimitiveKind::RoundedRect, {0.0f, 0.0f}, {120.0f, 44.0f}, 20.0f, p.Outline),
                       Box(SpritePrimitiveKind::RoundedRect, {0.0f, 0.0f}, {106.0f, 30.0f}, 13.0f, Color::White()),
                       Line({-52.0f, 0.0f}, {52.0f, 0.0f}, 3.0f, gap),
                       Line({-26.0f, -14.0f}, {-26.0f, 14.0f}, 3.0f, gap),
                       Line({0.0f, -15.0f}, {0.0f, 15.0f}, 3.0f, gap),
                       Line({26.0f, -14.0f}, {26.0f, 14.0f}, 3.0f, gap),
                   });
}

SpriteShape::Ref MouthOpen(const std::string& prefix, const Palette& palette)
{
    const SpritePrimitive tooth = Box(SpritePrimitiveKind::RoundedRect, {-13.0f, 25.0f}, {15.0f, 13.0f}, 4.0f, Color::White());
    SpritePrimitive otherTooth = tooth;
    // A box keeps its place in Center and has no Points, so flipping Center.x is the whole
    // mirroring.
    otherTooth.Center.x = -tooth.Center.x;
    return Picture(prefix + "MouthOpen", 100.0f, 100.0f,
                   {
                       Circle({0.0f, 0.0f}, 40.0f, palette.Outline),
                       RadialCircle({0.0f, 4.0f}, 34.0f, Hex(0x2A0610), Hex(0x5A1426)),
                       RadialCircle({0.0f, -17.0f}, 17.0f, Hex(0xFF8FAA), Hex(0xE0446C)),
                       tooth,
                       otherTooth,
                   });
}
}  // namespace

BossPictures::Set BossPictures::ForKind(Ball::BallType bossType)
{
    const bool isFloat = bossType == Ball::BallType::BossFloat;
    const bool isRoll = bossType == Ball::BallType::BossRoll;
    // A kind that is neither float nor roll takes the last branch here and in each choice below,
    // so colours, names and shapes stay those of one boss. A further kind would need a branch in
    // all of them.
    const Palette& palette = isFloat ? FloatPalette : isRoll ? RollPalette : EightPalette;
    const std::string prefix = isFloat ? "BossFloat" : isRoll ? "BossRoll" : "BossEight";

    Set set;
    set.Back = isFloat ? FloatFins() : isRoll ? RollSpikes() : EightHorns();
    set.Body = Body(prefix, palette);
    // The corner radius of 23 is half the height of 46, so both ends are full half circles.
    set.Badge = Picture(prefix + "Badge", 160.0f, 52.0f,
                        {Box(SpritePrimitiveKind::RoundedRect, {0.0f, 0.0f}, {148.0f, 46.0f}, 23.0f, palette.Outline.WithAlpha(0.55f))});
    set.EyeWhites = EyeWhites(prefix, palette);
    set.Pupils = Pupils(prefix);
    set.Brows = isFloat ? FloatBrows() : isRoll ? RollBrows() : EightBrows();
    set.MouthClosed = isFloat ? FloatMouthClosed() : isRoll ? RollMouthClosed() : EightMouthClosed();
    set.MouthOpen = MouthOpen(prefix, palette);
    // Covers just the body's disc, so horns, fins and spikes do not flash.
    set.HitFlash = Picture(prefix + "HitFlash", 2.0f * BodyRadiusPixels, 2.0f * BodyRadiusPixels,
                           {Circle({0.0f, 0.0f}, BodyRadiusPixels, Color::White().WithAlpha(0.7f))});
    return set;
}

}  // namespace Game::Ball::Boss
