/*
 * Checks the hit area and the mesh of a rounded panel against plain circle geometry, including a
 * radius larger than the rect allows and a resize after the mesh was built.
 */
#include "src/screens/components/RoundedRectGraphic.h"

#include "tests/screens/components/WidgetFixture.h"

#include <gtest/gtest.h>

namespace UI::Components
{
namespace
{

using RoundedRectGraphicTest = Testing::WidgetFixture;

TEST_F(RoundedRectGraphicTest, TouchesOnTheCutCornersFallThrough)
{
    Platform::SceneObject& object = MakeInactive("Panel", {400.0f, 200.0f});
    RoundedRectGraphic& panel = object.AddComponent<RoundedRectGraphic>();
    panel.SetCornerRadius(50.0f);
    object.SetActive(true);
    struct Case
    {
        Platform::Vector2 Local;
        bool Inside;
    };
    // The rect spans x ±200 and y ±100, so the top right corner's circle is centred at (150, 50)
    // with radius 50. (198, 98) is 48 off on both axes, about 67.9 away, and falls outside; (180,
    // 80) is about 42.4 away and counts as inside.
    const Case cases[] = {
        {{0.0f, 0.0f}, true},       {{199.0f, 0.0f}, true},     {{0.0f, 99.0f}, true},
        {{198.0f, 98.0f}, false},   {{180.0f, 80.0f}, true},    {{201.0f, 0.0f}, false},
        {{-190.0f, -90.0f}, false}, {{-150.0f, -99.0f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel.ContainsLocalPoint(c.Local), c.Inside) << c.Local.x << "," << c.Local.y;
}

TEST_F(RoundedRectGraphicTest, TheMeshCoversTheRoundedShapeAndShadesTowardsTheBottom)
{
    Platform::SceneObject& object = MakeInactive("Disc", {100.0f, 100.0f});
    RoundedRectGraphic& disc = object.AddComponent<RoundedRectGraphic>();
    disc.SetCornerRadius(1000.0f);  // clamped: a circle
    disc.SetShade(0.5f);
    object.SetActive(true);
    const Platform::UI::UiMesh& mesh = disc.GetMesh();
    // One hub vertex, then four arcs of CornerSegments + 1 points. The fan has a triangle for each
    // rim vertex, the last one closing the ring, hence three indices apiece.
    ASSERT_EQ(mesh.Vertices.size(), 1u + 4u * (RoundedRectGraphic::CornerSegments + 1u));
    EXPECT_EQ(mesh.Indices.size(), 3u * (mesh.Vertices.size() - 1u));
    for (std::size_t i = 1; i < mesh.Vertices.size(); ++i)
    {
        const Platform::ColoredVertex& vertex = mesh.Vertices[i];
        // The radius is cut to half the 100-unit side, so each rim point lies 50 from the centre,
        // and 50 * 50 = 2500.
        EXPECT_NEAR(vertex.Position.x * vertex.Position.x + vertex.Position.y * vertex.Position.y, 2500.0f, 0.5f);
        // Full brightness at the top edge (y 50), half at the bottom (y -50).
        EXPECT_NEAR(vertex.Tint.r, 0.75f + vertex.Position.y * 0.005f, 1e-4f);
    }

    // A size change rebuilds the mesh.
    const std::size_t built = mesh.Vertices.size();
    Platform::UI::RectTransform::Of(object)->SetSizeDelta({200.0f, 100.0f});
    // This index is the last point of the first arc. At 200 wide it sits at x 100; a stale mesh
    // would still give 50.
    EXPECT_NEAR(disc.GetMesh().Vertices[1 + RoundedRectGraphic::CornerSegments].Position.x, 100.0f, 1e-3f);  // the right end
    EXPECT_EQ(disc.GetMesh().Vertices.size(), built);
}

}  // namespace
}  // namespace UI::Components
