/*
 * Checks what renderers, shapes and materials report without drawing anything: colours, sorting,
 * world bounds, lookup by object name, shape loading from JSON and shared material values. The
 * fixture supplies an empty scene, and Sprite adds an object whose shape is looked up by name in
 * the shared library. That library lives beyond a single test, so tests that register or load
 * shapes rely on a reset before and after.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteShapeLibrary.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

struct SpriteFixture : ::testing::Test
{
    Runtime runtime;
    Scene* scene = nullptr;

    void SetUp() override
    {
        SpriteShapeLibrary::Shared().Reset();
        SortingLayers::Reset();
        runtime.Scenes().RegisterScene("Test", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Test");
    }
    // Shapes registered in a test would otherwise stay in the shared library for tests that do not
    // use this fixture.
    void TearDown() override { SpriteShapeLibrary::Shared().Reset(); }

    SpriteRenderer& Sprite(const char* name, const char* shape = "Circle")
    {
        SpriteRenderer& renderer = scene->CreateObject(name).AddComponent<SpriteRenderer>();
        renderer.SetSpriteByName(shape);
        return renderer;
    }
};

// The assertion ends only this helper, not the calling test, so empty bounds are reported once and
// the calling test carries on.
void ExpectBounds(const Bounds& bounds, Vector2 min, Vector2 max)
{
    ASSERT_FALSE(bounds.IsEmpty);
    EXPECT_NEAR(bounds.Min.x, min.x, 1e-5f);
    EXPECT_NEAR(bounds.Min.y, min.y, 1e-5f);
    EXPECT_NEAR(bounds.Max.x, max.x, 1e-5f);
    EXPECT_NEAR(bounds.Max.y, max.y, 1e-5f);
}

TEST_F(SpriteFixture, ColourEnabledAndSortingAreHeldHeadless)
{
    SpriteRenderer& disc = Sprite("Disc");
    disc.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    // The lowest 32-bit value has to come back unchanged, which rules out clamping or storage in a
    // narrower type.
    disc.SetSortingOrder(-2147483647 - 1);
    disc.SetSortingLayerName("Balls");
    // Disabling comes last, so the checks below also show that a disabled renderer keeps its
    // colour, sorting and picture.
    disc.SetEnabled(false);

    EXPECT_EQ(disc.GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(disc.GetSortingOrder(), -2147483647 - 1);
    EXPECT_EQ(disc.GetSortingLayerName(), "Balls");
    EXPECT_FALSE(disc.IsEnabled());
    EXPECT_EQ(disc.GetKind(), RendererKind::Sprite);
    ASSERT_NE(disc.GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(disc.GetSprite()->Width, 100.0f);
}

TEST_F(SpriteFixture, UnknownSortingLayerFallsBackToDefault)
{
    SpriteRenderer& disc = Sprite("Disc");
    disc.SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(disc.GetSortingLayerId(), SortingLayers::DefaultId);
    EXPECT_EQ(disc.GetSortingLayerName(), "Default");
    // Layers are compared by draw order and not by id, since an id only names a layer.
    EXPECT_LT(SortingLayers::DrawOrderOf(SortingLayers::IdOf("Background")), SortingLayers::DrawOrderOf(0));
    EXPECT_LT(SortingLayers::DrawOrderOf(SortingLayers::IdOf("Effects")), SortingLayers::DrawOrderOf(SortingLayers::IdOf("UI")));
}

TEST_F(SpriteFixture, BoundsFollowPlacementPivotAndMirror)
{
    SpriteShape wide;
    wide.Name = "Wide";
    wide.Width = 200.0f;
    wide.Height = 100.0f;
    SpriteShapeLibrary::Shared().Register(wide);
    // Copied after Wide was registered, then renamed, so both shapes are available and differ only
    // in name and pivot.
    SpriteShape corner = wide;
    corner.Name = "Corner";
    corner.Pivot = {0.0f, 0.0f};
    SpriteShapeLibrary::Shared().Register(corner);

    struct Case
    {
        const char* Shape;
        Vector3 Position;
        Vector3 Scale;
        float RotationZ;
        bool FlipX;
        Vector2 Min;
        Vector2 Max;
    };
    // 100 picture units make one world unit. The circle is 1 unit wide, so scale 2 around (2, 3)
    // spans (1, 2) to (3, 4). Wide is 2 by 1, and a quarter turn makes it 1 by 2. Corner has its
    // pivot at the lower left, so from (1, 1) it reaches (3, 2); the flip mirrors it about the
    // pivot, and x runs from -1 to 1 instead.
    const Case cases[] = {
        {"Circle", {2, 3, 0}, {2, 2, 1}, 0, false, {1, 2}, {3, 4}},
        {"Wide", {0, 0, 0}, {1, 1, 1}, 90, false, {-0.5f, -1}, {0.5f, 1}},
        {"Corner", {1, 1, 0}, {1, 1, 1}, 0, false, {1, 1}, {3, 2}},
        {"Corner", {1, 1, 0}, {1, 1, 1}, 0, true, {-1, 1}, {1, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Shape);
        SpriteRenderer& renderer = Sprite("Case", c.Shape);
        Transform& transform = renderer.GetTransform();
        transform.SetPosition(c.Position);
        transform.SetLocalScale(c.Scale);
        transform.SetLocalEulerAngles({0, 0, c.RotationZ});
        renderer.SetFlipX(c.FlipX);
        ExpectBounds(renderer.GetBounds(), c.Min, c.Max);
    }
}

TEST_F(SpriteFixture, ParentScaleReachesChildBounds)
{
    SceneObject& parent = scene->CreateObject("Ball");
    parent.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    parent.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    SceneObject& child = parent.CreateChild("Disc");
    child.GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    SpriteRenderer& disc = child.AddComponent<SpriteRenderer>();
    disc.SetSpriteByName("Square");
    // The parent's scale acts on the child's offset as well as its size: the centre is 1 + 0.5 * 2
    // = 2, and the unit square shrinks to 0.5, giving 1.75 to 2.25.
    ExpectBounds(disc.GetBounds(), {1.75f, -0.25f}, {2.25f, 0.25f});
}

TEST_F(SpriteFixture, MissingPictureIsRefusedAndTheOldOneKept)
{
    SpriteRenderer& disc = Sprite("Disc");
    LogCapture log;
    // A failed lookup must leave the renderer as it was, so a mistyped name does not blank an
    // object that already has a picture.
    EXPECT_FALSE(disc.SetSpriteByName("NoSuchShape"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sprite shape named \"NoSuchShape\""));
    ASSERT_NE(disc.GetSprite(), nullptr);
    EXPECT_EQ(disc.GetSprite()->Name, "Circle");
}

TEST_F(SpriteFixture, RenderersAreFoundByObjectName)
{
    SceneObject& cannon = scene->CreateObject("Cannon");
    cannon.CreateChild("Body").AddComponent<SpriteRenderer>();
    SceneObject& shadow = cannon.CreateChild("Wheels").CreateChild("Shadow");
    SpriteRenderer& shadowSprite = shadow.AddComponent<SpriteRenderer>();
    shadow.SetActive(false);

    // Shadow sits two levels down and is inactive, so this shows that the search goes through the
    // whole subtree and includes inactive objects unless the last argument is false.
    EXPECT_EQ(Renderer::FindByObjectName<SpriteRenderer>(cannon, "Shadow"), &shadowSprite);
    EXPECT_EQ(Renderer::FindByObjectName<SpriteRenderer>(cannon, "Shadow", false), nullptr);
    // Body exists but carries a sprite renderer: a matching name is not enough, the component type
    // has to match too.
    EXPECT_EQ(Renderer::FindByObjectName<MeshRenderer>(cannon, "Body"), nullptr);
}

TEST(SpriteShapeLibrary, ContentShapesLoadAndBadTextsAddNothing)
{
    SpriteShapeLibrary& library = SpriteShapeLibrary::Shared();
    library.Reset();
    // Taken straight after the reset and used as the baseline, so the test does not depend on how
    // many shapes are built in.
    const std::size_t builtIns = library.Count();
    // Colours appear in three forms here: a hex string, an array of three and an array of four
    // with alpha. The missing height must take the width, 512.
    const char* good = R"({"Shapes": [{"Name": "BallDisc", "Width": 512, "Parts": [
        {"Kind": "Circle", "Radius": 256, "Color": "#FF8000", "GradientTo": [1, 1, 1]},
        {"Kind": "Polygon", "Points": [[0, 0], [10, 0], [0, 10]], "Color": [0, 0, 1, 0.5]}]}]})";
    ASSERT_TRUE(library.LoadJson(good, "test"));
    const SpriteShape::Ref disc = library.Find("BallDisc");
    ASSERT_NE(disc, nullptr);
    EXPECT_FLOAT_EQ(disc->Height, 512.0f) << "height defaults to the width";
    ASSERT_EQ(disc->Primitives.size(), 2u);
    // The green byte of #FF8000 is hex 80, which is 128 of 255.
    EXPECT_FLOAT_EQ(disc->Primitives[0].Fill.g, 128.0f / 255.0f);
    ASSERT_TRUE(disc->Primitives[0].GradientTo.has_value());
    EXPECT_EQ(disc->Primitives[1].Points.size(), 3u);

    struct Case
    {
        const char* Text;
        const char* Message;
    };
    // Each text breaks one rule. In the first, shape A is valid and B is not, which lets the test
    // check that loading is all or nothing.
    const Case bad[] = {
        {R"({"Shapes": [{"Name": "A"}, {"Name": "B", "Parts": [{"Kind": "Blob"}]}]})", "unknown part kind \"Blob\""},
        {R"({"Shapes": [{"Name": "C", "Parts": [{"Kind": "Polygon", "Points": [[0, 0]]}]}]})", "at least three"},
        {R"({"Shapes": [{"Name": "D", "Width": -1}]})", "must be positive"},
        {R"({"Shapes": [{"Name": "E", "Parts": [{"Color": "red"}]}]})", "\"Color\" must be"},
        {R"({"Shapes": 3})", "\"Shapes\" must be an array"},
        {"{not json", "could not be read"},
    };
    for (const Case& c : bad)
    {
        SCOPED_TRACE(c.Text);
        // A new capture for each case, so a message from an earlier text cannot satisfy this one's
        // checks.
        LogCapture log;
        EXPECT_FALSE(library.LoadJson(c.Text, "bad.json"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.Message));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json"));
    }
    EXPECT_FALSE(library.Contains("A")) << "a text with one bad shape adds none of its shapes";
    // The one extra shape is BallDisc, which the failed loads must leave in place.
    EXPECT_EQ(library.Count(), builtIns + 1);
    library.Reset();
    EXPECT_EQ(library.Count(), builtIns);
}

TEST(Material, NamedPropertiesAreSharedUntilCloned)
{
    auto shared = std::make_shared<Material>("Shield");
    shared->SetColor("_BaseColor", {0.2f, 0.4f, 0.6f, 1.0f});
    shared->SetFloat("_SpecularToonSize", 0.3f);
    // The clone is taken before the next two changes, so it must keep 0.3 and the zero offset
    // while the original moves to 0 and 0.25.
    auto own = shared->Clone();
    shared->SetFloat("_SpecularToonSize", 0.0f);
    shared->SetTextureOffset({0.25f, 0.0f});

    EXPECT_TRUE(shared->HasProperty("_SpecularToonSize"));
    EXPECT_FALSE(shared->HasProperty("_Missing"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_SpecularToonSize"), 0.0f);
    EXPECT_FLOAT_EQ(own->GetFloat("_SpecularToonSize"), 0.3f);
    // A missing colour reads as Clear, the same as a colour stored as all zeros; HasProperty is
    // the way to tell them apart.
    EXPECT_EQ(shared->GetColor("_Missing"), Color::Clear());
    EXPECT_EQ(shared->Tint(), Color::White()) << "no main colour: no tint";
    EXPECT_EQ(shared->GetTextureOffset(), (Vector2{0.25f, 0.0f}));
    EXPECT_EQ(own->GetTextureOffset(), Vector2{});
}

TEST_F(SpriteFixture, MeshTintComesFromItsNamedMaterialColour)
{
    auto material = std::make_shared<Material>("Shield");
    MeshRenderer& first = scene->CreateObject("Part1").AddComponent<MeshRenderer>(SpriteShapeLibrary::Shared().Find("Ring"));
    // Made without a shape, so the tint has to work even when the renderer has no picture.
    MeshRenderer& second = scene->CreateObject("Part2").AddComponent<MeshRenderer>();
    first.SetSharedMaterial(material);
    second.SetSharedMaterial(material);
    first.SetColorProperty("_BaseColor");
    second.SetColorProperty("_BaseColor");

    // The material does not hold the named property yet, so the tint is plain white.
    EXPECT_EQ(first.EffectiveColor(), Color::White());
    // A stored colour of all zeros must count as set and yield Clear, not fall back to white as a
    // missing one does.
    material->SetColor("_BaseColor", {0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(first.EffectiveColor(), Color::Clear());
    EXPECT_EQ(second.EffectiveColor(), Color::Clear()) << "a shared material changes every renderer using it";
    EXPECT_EQ(first.GetKind(), RendererKind::Mesh);
}

}  // namespace
}  // namespace Platform
