/*
 * Builds currency counters out of scene objects: a dark capsule, an icon drawn from simple shapes
 * and an amount label. The two counter makers set up the object, its layout element and its
 * counter component, let the private Fill add icon and label, then store pointers to these parts
 * in the component. Fill gets its picture from Icon, which hangs a mesh builder on the icon object
 * or, for the ticket, puts panels and a letter under it. No state is kept here between calls, and
 * the amount reads "0" until the counter refreshes itself.
 */
#include "src/screens/hud/HudLook.h"

#include "src/screens/hud/InventoryNewTypePanel.h"
#include "src/screens/hud/InventoryTypePanel.h"

#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/RoundedRectGraphic.h"

#include "platform/core/Transform.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMesh.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace UI::Panels
{
namespace
{

using Game::Data::InventoryType;
using Look = UI::Components::InterfaceLook;
using Platform::Color;
using Platform::Vector2;

constexpr float CapsuleShade = 0.15f;
// Fill uses it both to place the icon and to work out where the amount starts, so changing it
// moves the two together.
constexpr float IconInset = 10.0f;
constexpr float PlusSize = 34.0f;
// With the centre point this gives a disc 29 vertices and 84 indices, even for the tiny
// highlights.
constexpr int DiscSegments = 28;

// Shapes are laid out on a unit square (-1..1 both ways, y up) and scaled into the icon's rect.
struct Frame
{
    Vector2 Centre;
    float Half = 1.0f;
    // For a 64 by 64 rect Half is 32, so the coin's highlight at (-0.36, 0.42) lands 11.52 left of
    // the centre and 13.44 above it.
    Vector2 At(float x, float y) const { return {Centre.x + x * Half, Centre.y + y * Half}; }
};

// A fan of triangles around a centre vertex. Centre and radius are in unit-square terms; the frame
// turns them into rect coordinates.
void AddDisc(Platform::UI::UiMesh& mesh, const Frame& frame, Vector2 centre, float radius, Color colour)
{
    // Indices count from the start of the whole mesh, so the vertices already there must be
    // skipped; without this offset a second shape would reuse the points of the first.
    const int first = static_cast<int>(mesh.Vertices.size());
    mesh.Vertices.push_back({frame.At(centre.x, centre.y), colour});
    for (int i = 0; i < DiscSegments; ++i)
    {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(DiscSegments);
        mesh.Vertices.push_back({frame.At(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)), colour});
    }
    // The remainder closes the ring: the last triangle, i = 27, joins rim point first + 28 back to
    // first + 1.
    for (int i = 0; i < DiscSegments; ++i)
        mesh.Indices.insert(mesh.Indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % DiscSegments});
}

/// A convex outline, counter-clockwise.
void AddPolygon(Platform::UI::UiMesh& mesh, const Frame& frame, std::initializer_list<Vector2> outline, Color colour)
{
    const int first = static_cast<int>(mesh.Vertices.size());
    for (const Vector2 point : outline)
        mesh.Vertices.push_back({frame.At(point.x, point.y), colour});
    // Fans out from the first point: four points give (0, 1, 2) and (0, 2, 3), five give three
    // triangles. Fewer than three points add no triangle. A concave outline would be filled
    // outside its edge, so such a shape has to be split up.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        mesh.Indices.insert(mesh.Indices.end(), {first, first + i, first + i + 1});
}

// Layers are added back to front. The face sits 0.06 higher than the dark rim, which leaves the
// rim thicker at the bottom: 0.22 there against 0.10 at the top.
void Coin(Platform::UI::UiMesh& mesh, const Frame& f)
{
    AddDisc(mesh, f, {0.0f, 0.0f}, 1.0f, {0.80f, 0.55f, 0.08f, 1.0f});
    AddDisc(mesh, f, {0.0f, 0.06f}, 0.84f, Look::Gold);
    AddDisc(mesh, f, {0.0f, 0.06f}, 0.52f, {0.93f, 0.66f, 0.12f, 1.0f});
    AddDisc(mesh, f, {-0.36f, 0.42f}, 0.14f, {1.0f, 0.95f, 0.72f, 1.0f});
}

// The lower and upper facets share the edge at y = 0.3, so the two halves meet without a gap. In
// each half the narrow bright facet follows the wide one it lies on.
void Diamond(Platform::UI::UiMesh& mesh, const Frame& f)
{
    AddPolygon(mesh, f, {{-1.0f, 0.3f}, {1.0f, 0.3f}, {0.0f, -0.95f}}, {0.20f, 0.62f, 0.95f, 1.0f});
    AddPolygon(mesh, f, {{-0.38f, 0.3f}, {0.38f, 0.3f}, {0.0f, -0.95f}}, {0.38f, 0.80f, 1.0f, 1.0f});
    AddPolygon(mesh, f, {{-1.0f, 0.3f}, {-0.55f, 0.82f}, {0.55f, 0.82f}, {1.0f, 0.3f}}, {0.55f, 0.90f, 1.0f, 1.0f});
    AddPolygon(mesh, f, {{-0.32f, 0.3f}, {0.32f, 0.3f}, {0.18f, 0.82f}, {-0.18f, 0.82f}}, {0.82f, 0.97f, 1.0f, 1.0f});
}

void Heart(Platform::UI::UiMesh& mesh, const Frame& f)
{
    const Color red = Look::Alert;
    AddDisc(mesh, f, {-0.46f, 0.32f}, 0.52f, red);
    AddDisc(mesh, f, {0.46f, 0.32f}, 0.52f, red);
    // Fills the space under and between the two lobes; its side corners at y = 0.16 lie inside the
    // discs, which hides the joins.
    AddPolygon(mesh, f, {{-0.95f, 0.16f}, {0.0f, -0.92f}, {0.95f, 0.16f}, {0.0f, 0.4f}}, red);
    AddDisc(mesh, f, {-0.5f, 0.46f}, 0.16f, {1.0f, 0.62f, 0.66f, 1.0f});
}

void Cup(Platform::UI::UiMesh& mesh, const Frame& f)
{
    const Color dark{0.80f, 0.55f, 0.08f, 1.0f};
    // The handles come before the bowl, which covers their inner part. At y = 0.52 the bowl's edge
    // is near x = -0.65, while the left handle spans -0.98 to -0.46.
    AddDisc(mesh, f, {-0.72f, 0.52f}, 0.26f, dark);
    AddDisc(mesh, f, {0.72f, 0.52f}, 0.26f, dark);
    AddPolygon(mesh, f, {{-0.78f, 0.9f}, {-0.5f, 0.06f}, {0.0f, -0.18f}, {0.5f, 0.06f}, {0.78f, 0.9f}}, Look::Gold);
    AddPolygon(mesh, f, {{-0.13f, -0.6f}, {0.13f, -0.6f}, {0.13f, -0.1f}, {-0.13f, -0.1f}}, dark);
    AddPolygon(mesh, f, {{-0.52f, -0.92f}, {0.52f, -0.92f}, {0.52f, -0.6f}, {-0.52f, -0.6f}}, Look::Gold);
    AddPolygon(mesh, f, {{-0.5f, 0.9f}, {-0.3f, 0.3f}, {-0.18f, 0.3f}, {-0.3f, 0.9f}}, {1.0f, 0.93f, 0.62f, 1.0f});
}

/// A ticket like the video buttons' one: a gold stub with a notch at each end, tilted a little.
void Ticket(Platform::SceneObject& icon, float size)
{
    // Notches and letter are children of the stub, so they tilt with it. A 64 icon gives a stub 64
    // by about 42.
    Platform::UI::RectTransform& stub = Look::Place(icon, "Stub", {.Size = {size, size * 0.66f}});
    stub.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    Look::Panel(stub, Look::Gold, 12.0f, 0.12f).SetPointerTarget(false);
    // The side value is both the horizontal anchor and the choice of name. The notches are not
    // holes but discs in the capsule's own colour, so they must change along with it.
    for (const float side : {0.0f, 1.0f})
        Look::Panel(Look::Place(stub.GetSceneObject(), side == 0.0f ? "NotchLeft" : "NotchRight",
                                {.AnchorMin = {side, 0.5f}, .AnchorMax = {side, 0.5f}, .Size = {size * 0.3f, size * 0.3f}}),
                    Look::Dusk, size * 0.15f)
            .SetPointerTarget(false);
    Look::Label(Look::Fill(stub.GetSceneObject(), "Mark", 8.0f), "S", static_cast<int>(size * 0.46f), Look::Ink,
                Platform::UI::TextAnchor::MiddleCenter, Platform::FontFace::Bold);
}

// The drawing is a plain function pointer, so the stored builder can copy it and depends on no
// local of this call.
void DrawShape(Platform::SceneObject& icon, void (*draw)(Platform::UI::UiMesh&, const Frame&))
{
    auto& graphic = icon.AddComponent<Platform::UI::MeshGraphic>();
    graphic.SetPointerTarget(false);
    graphic.SetMeshBuilder([draw](const Platform::UI::MeshGraphic& self, Platform::UI::UiMesh& mesh) {
        const Platform::UI::UiRect rect = self.GetRectTransform().GetRect();
        // The frame is worked out from the rect at each build, not once at set-up, and takes the
        // shorter side, so a rect that is not square leaves the shape undistorted.
        const Frame frame{.Centre = rect.Center(), .Half = 0.5f * std::fmin(rect.Width, rect.Height)};
        draw(mesh, frame);
    });
}

// Decides on the "+" mark only, not on tapping: a tappable coin counter is still a button, just
// without the mark.
bool IsSoldInShop(InventoryType type)
{
    return type == InventoryType::Diamond || type == InventoryType::ExtraLife || type == InventoryType::Skipits;
}

}  // namespace

Platform::SceneObject& HudLook::Icon(Platform::SceneObject& parent, InventoryType type, float inset, float size)
{
    // Pivoted at its middle: the icon's position is the fly-to target, which must be the picture's centre.
    Platform::SceneObject& icon = Look::Place(parent, "Icon", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f},
                                                               .Pivot = {0.5f, 0.5f}, .Position = {inset + 0.5f * size, 0.0f},
                                                               .Size = {size, size}})
                                      .GetSceneObject();
    switch (type)
    {
        case InventoryType::Coin:
            DrawShape(icon, Coin);
            break;
        case InventoryType::Diamond:
            DrawShape(icon, Diamond);
            break;
        case InventoryType::ExtraLife:
            DrawShape(icon, Heart);
            break;
        case InventoryType::Skipits:
            Ticket(icon, size);
            break;
        // A type without a case of its own also gets the cup.
        default:
            DrawShape(icon, Cup);
            break;
    }
    return icon;
}

float HudLook::CounterWidth(InventoryType type)
{
    switch (type)
    {
        case InventoryType::Coin:
            return 232.0f;
        case InventoryType::Diamond:
            return 212.0f;
        case InventoryType::Cup:
            return 190.0f;
        default:
            return 180.0f;
    }
}

// Icon and amount are handed back through the reference parameters. With the inset of 10, a 64
// icon ends at 74; the mark's centre is at 70 and its right edge at 87, so the amount starts at
// 92. Without the mark it starts at 84.
void HudLook::Fill(Platform::SceneObject& capsule, InventoryType type, float iconSize, bool plusMark, Platform::SceneObject*& icon,
                   Platform::UI::Text*& amount)
{
    icon = &Icon(capsule, type, IconInset, iconSize);
    Platform::UI::RectTransform& label = Look::Fill(capsule, "Amount");
    // The "+" reaches a little past the icon: the amount starts clear of it.
    label.SetOffsetMin({IconInset + iconSize + (plusMark ? 18.0f : 10.0f), 6.0f});
    label.SetOffsetMax({-18.0f, -6.0f});
    amount = &Look::Label(label, "0", AmountSize, Look::Snow, Platform::UI::TextAnchor::MiddleLeft, Platform::FontFace::Bold);
    amount->SetWrapping(false);
    if (!plusMark)
        return;
    // On the icon's lower right corner, where it leaves the amount its whole width.
    Platform::UI::RectTransform& plus = Look::Place(*icon, "Plus", {.AnchorMin = {1.0f, 0.0f}, .AnchorMax = {1.0f, 0.0f},
                                                                   .Pivot = {0.5f, 0.5f}, .Position = {-4.0f, 4.0f},
                                                                   .Size = {PlusSize, PlusSize}});
    // A corner radius of half the size turns the square panel into a disc.
    Look::Panel(plus, Look::Positive, PlusSize * 0.5f, 0.15f).SetPointerTarget(false);
    Look::Label(Look::Fill(plus.GetSceneObject(), "Mark"), "+", 32, Look::Snow, Platform::UI::TextAnchor::MiddleCenter,
                Platform::FontFace::Bold);
}

InventoryNewTypePanel& HudLook::NewCounter(Platform::SceneObject& row, const std::string& name, InventoryType type, bool tappable)
{
    const Vector2 size{CounterWidth(type), CounterHeight};
    Platform::SceneObject& object = row.CreateChild(name);
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(object);
    rect.SetSizeDelta(size);
    auto& element = object.AddComponent<Platform::UI::LayoutElement>();
    // The row lays the counter out by these preferred sizes, so they repeat the rect's own size.
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
    auto& group = object.AddComponent<Platform::UI::AlphaGroup>();
    UI::Components::RoundedRectGraphic& capsule = Look::Panel(rect, Look::Dusk, size.y * 0.5f, CapsuleShade);

    auto& counter = object.AddComponent<InventoryNewTypePanel>();
    counter.type = type;
    // Without this flag SetLayoutIgnored returns at once and a hidden counter would keep its place
    // in the row.
    counter.hideParent = true;
    counter.layoutElement = &element;
    counter.canvasGroup = &group;
    if (tappable)
    {
        auto& button = object.AddComponent<Platform::UI::Button>();
        // The capsule stays a pointer target here, since it is the graphic the button works with;
        // in the other branch it lets touches pass.
        button.SetTargetGraphic(&capsule);
        counter.button = &button;
    }
    else
    {
        capsule.SetPointerTarget(false);
    }
    Platform::SceneObject* icon = nullptr;
    Platform::UI::Text* amount = nullptr;
    Fill(object, type, IconSize, tappable && IsSoldInShop(type), icon, amount);
    counter.coin = icon;
    counter.text = amount;
    return counter;
}

InventoryTypePanel& HudLook::SlidingCounter(Platform::SceneObject& group, const std::string& name, InventoryType type, Vector2 size)
{
    // Two nested objects: the cell takes part in the layout and carries the counter, while the
    // capsule is a child that can move without disturbing the cell's place.
    Platform::SceneObject& cell = group.CreateChild(name);
    Platform::UI::RectTransform::Ensure(cell).SetSizeDelta(size);
    auto& element = cell.AddComponent<Platform::UI::LayoutElement>();
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
    auto& counter = cell.AddComponent<InventoryTypePanel>();

    Platform::UI::RectTransform& slide = Look::Fill(cell, "Slide");
    Look::Panel(slide, Look::Dusk, size.y * 0.5f, CapsuleShade).SetPointerTarget(false);
    Platform::SceneObject* icon = nullptr;
    Platform::UI::Text* amount = nullptr;
    // Taking 20 off the height leaves 10 above and below the icon, equal to its left inset: 64 in
    // an 84 high cell, 68 in an 88 high one.
    Fill(slide.GetSceneObject(), type, size.y - 20.0f, false, icon, amount);

    counter.type = type;
    counter.hideParent = true;
    counter.layoutElement = &element;
    counter.slidingRect = &slide;
    counter.coin = icon;
    counter.text = amount;
    return counter;
}

}  // namespace UI::Panels
