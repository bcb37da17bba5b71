/*
 * Exercises the geometric queries on circle, box and edge colliders: closest point, touch test,
 * ray cast, and point and circle overlap. The shapes are built through the shared physics fixture,
 * and the queries are asked of the collider or of the contact world, which picks colliders by
 * layer mask. Ray casts and overlaps write into a buffer owned by the caller and return how many
 * entries they wrote. The last test instead runs whole frames and reads the contact callbacks that
 * a growing edge causes.
 */
#include "platform/physics/ContactWorld.h"

#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Platform
{
namespace
{

// Adds nothing to the fixture; it names the suite and is the type the shape factories below take.
struct ColliderQueries : PhysicsFixture
{
};

// Compares each component with an absolute tolerance of 1e-4, as scaled and turned shapes give
// rounded results.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(ColliderQueries, ClosestPointOnEachShape)
{
    CircleCollider& circle = Circle("Circle", {2.0f, 1.0f}, 0.5f);
    circle.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});  // world radius 1
    BoxCollider& box = Box("Box", {0.0f, 0.0f}, {2.0f, 1.0f}, "Bullet", 90.0f);  // turned: 1 wide, 2 tall
    // The points are local. Once the edge is moved up by 5, its peak is at (0, 6) and its ends are
    // at (-1, 5) and (1, 5).
    EdgeCollider& edge = Edge("Edge", {{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}});
    edge.GetTransform().SetPosition({0.0f, 5.0f});

    struct Case
    {
        const char* Name;
        Collider* Shape;
        Vector2 From;
        Vector2 Expected;
    };
    // A point inside a circle or box is its own closest point, but an edge is only a line. In the
    // last case both slopes are equally near, at (-0.25, 5.75) and (0.25, 5.75), and the earlier
    // segment wins the tie.
    const Case cases[] = {
        {"circle, from outside", &circle, {5.0f, 1.0f}, {3.0f, 1.0f}},
        {"circle, diagonal", &circle, {3.0f, 2.0f}, {2.0f + 0.7071068f, 1.0f + 0.7071068f}},
        {"circle, from inside is the point itself", &circle, {2.2f, 1.1f}, {2.2f, 1.1f}},
        {"turned box, beside", &box, {3.0f, 0.5f}, {0.5f, 0.5f}},
        {"turned box, above", &box, {0.2f, 4.0f}, {0.2f, 1.0f}},
        {"turned box, corner", &box, {-2.0f, -3.0f}, {-0.5f, -1.0f}},
        {"turned box, from inside", &box, {0.1f, -0.9f}, {0.1f, -0.9f}},
        {"edge, nearest segment", &edge, {1.0f, 7.0f}, {0.0f, 6.0f}},
        {"edge, end point", &edge, {3.0f, 4.0f}, {1.0f, 5.0f}},
        {"edge, below its peak has no inside", &edge, {0.0f, 5.5f}, {-0.25f, 5.75f}},
    };
    for (const Case& c : cases)
        ExpectNear(c.Shape->ClosestPoint(c.From), c.Expected, c.Name);
    // The world's version must agree with the collider's own.
    ExpectNear(world->ClosestPoint(circle, {5.0f, 1.0f}), {3.0f, 1.0f}, "through the world");
}

TEST_F(ColliderQueries, TouchTestAcrossShapePairs)
{
    struct Case
    {
        const char* Name;
        // Shapes are made by factories, not stored, because each case builds its pair only after
        // the scene has been reloaded.
        std::function<Collider&(ColliderQueries&)> MakeA;
        std::function<Collider&(ColliderQueries&)> MakeB;
        bool Touching;
    };
    auto circleAt = [](Vector2 at, float r) {
        // Captures by value: the factory runs long after circleAt has returned and its parameters
        // are gone.
        return [=](ColliderQueries& f) -> Collider& { return f.Circle("C", at, r); };
    };
    auto boxAt = [](Vector2 at, Vector2 size, float degrees) {
        return [=](ColliderQueries& f) -> Collider& { return f.Box("B", at, size, "Bullet", degrees); };
    };
    auto edgeOf = [](std::vector<Vector2> points) {
        return [=](ColliderQueries& f) -> Collider& { return f.Edge("E", points); };
    };
    // Several cases sit close to the limit. The circle off the corner is 0.707 away with radius
    // 0.6, although the bounding boxes overlap. The turned box of size 2 reaches 1.414 along x and
    // the circle starts at 1.4. The two turned unit boxes reach 0.707 each, 1.414 together, which
    // falls short of 1.45. Exact contact, as with circles 2 apart, counts as touching.
    const Case cases[] = {
        {"circles just touching", circleAt({0, 0}, 1.0f), circleAt({2, 0}, 1.0f), true},
        {"circles apart", circleAt({0, 0}, 1.0f), circleAt({2.01f, 0}, 1.0f), false},
        {"circle inside a box", circleAt({0, 0}, 0.1f), boxAt({0, 0}, {4, 4}, 0), true},
        {"circle off a box corner", circleAt({1.5f, 1.5f}, 0.6f), boxAt({0, 0}, {2, 2}, 0), false},
        {"circle reaching a turned box's corner", circleAt({1.5f, 0}, 0.1f), boxAt({0, 0}, {2, 2}, 45), true},
        {"boxes crossing as a plus", boxAt({0, 0}, {4, 0.2f}, 0), boxAt({0, 0}, {4, 0.2f}, 90), true},
        {"turned boxes apart on a diagonal", boxAt({0, 0}, {1, 1}, 45), boxAt({1.45f, 0}, {1, 1}, 45), false},
        {"edge through a circle", edgeOf({{-5, 0.5f}, {5, 0.5f}}), circleAt({0, 0}, 0.5f), true},
        {"edge above a circle", edgeOf({{-5, 0.51f}, {5, 0.51f}}), circleAt({0, 0}, 0.5f), false},
        {"edge crossing a box", edgeOf({{-1, -1}, {1, 1}}), boxAt({0, 0}, {0.1f, 0.1f}, 0), true},
        {"edge beside a turned box", edgeOf({{1, -1}, {1, 1}}), boxAt({0, 0}, {1, 1}, 45), false},
        {"edges crossing", edgeOf({{-1, 0}, {1, 0}}), edgeOf({{0, -1}, {0, 1}}), true},
        {"edges parallel", edgeOf({{-1, 0}, {1, 0}}), edgeOf({{-1, 0.1f}, {1, 0.1f}}), false},
    };
    for (const Case& c : cases)
    {
        // Reloads the scene for each case and points the fixture at it, so that new shapes don't
        // join those of the case before.
        scene = &runtime.Scenes().LoadScene("Field");
        Collider& a = c.MakeA(*this);
        Collider& b = c.MakeB(*this);
        EXPECT_EQ(a.IsTouching(b), c.Touching) << c.Name;
        // Swapping the two shapes must not change the answer, whichever shape's code handles the
        // pair.
        EXPECT_EQ(world->IsTouching(b, a), c.Touching) << c.Name << " (reversed)";
        if (c.Touching)
        {
            // Checked only for touching pairs, since a pair that is apart would give false anyway.
            b.SetEnabled(false);
            EXPECT_FALSE(a.IsTouching(b)) << c.Name << ": a disabled collider touches nothing";
        }
    }
}

TEST_F(ColliderQueries, RayCastReportsNearestFirstWithinTheBufferAndLength)
{
    // A row of balls up the y axis, a bullet box among them and a wall beyond.
    for (int i = 0; i < 6; ++i)
        Circle("Ball" + std::to_string(i), {0.0f, 10.0f - static_cast<float>(i) * 1.5f}, 0.5f);
    Box("Bullet", {0.0f, 4.0f}, {0.2f, 0.2f});
    // The bullet box lies in the ray's path too, so the mask alone keeps it out of the first
    // results.
    const LayerMask balls = world->GetMask({"Ball"});

    std::array<RayHit, 4> hits{};
    // Six balls lie on the ray but the buffer holds four, so the four nearest are reported. The
    // direction has length 2, yet distances come out in world units, so it must be normalised.
    ASSERT_EQ(world->Raycast({0.0f, 0.0f}, {0.0f, 2.0f}, ContactWorld::Unlimited, balls, hits), 4);
    // Ball5 is centred at y 2.5 with radius 0.5, so the ray enters it at 2; the next balls follow
    // every 1.5.
    const float expectedDistances[] = {2.0f, 3.5f, 5.0f, 6.5f};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(hits[static_cast<std::size_t>(i)].Distance, expectedDistances[i], 1e-4f) << i;
        EXPECT_EQ(hits[static_cast<std::size_t>(i)].Target->GetSceneObject().GetName(), "Ball" + std::to_string(5 - i));
        ExpectNear(hits[static_cast<std::size_t>(i)].Normal, {0.0f, -1.0f}, "ball normal faces the ray");
        ExpectNear(hits[static_cast<std::size_t>(i)].Point, {0.0f, expectedDistances[i]}, "hit point");
    }

    // Entry points at 2 and 3.5 are within 4.5, while the third ball starts at 5.
    EXPECT_EQ(world->Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 4.5f, balls, hits), 2) << "the length limits the hits";
    EXPECT_EQ(world->Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 20.0f, world->GetMask({"Bullet"}), hits), 1);
    EXPECT_EQ(hits[0].Target->GetSceneObject().GetName(), "Bullet");
    EXPECT_EQ(world->Raycast({3.0f, 0.0f}, {0.0f, 1.0f}, ContactWorld::Unlimited, balls, hits), 0);
    EXPECT_EQ(world->Raycast({0.0f, 0.0f}, {0.0f, 0.0f}, 10.0f, balls, hits), 0) << "no direction, no ray";
    // An empty buffer is allowed and gives no hits.
    EXPECT_EQ(world->Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 10.0f, balls, std::span<RayHit>{}), 0);

    std::array<RayHit, 50> many{};
    // Six balls and the bullet. The bullet's lower side is at 3.9, behind the entries at 2 and
    // 3.5, which makes it the third hit.
    EXPECT_EQ(world->Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, ContactWorld::Unlimited, balls | world->GetMask({"Bullet"}), many), 7);
    EXPECT_EQ(many[2].Target->GetSceneObject().GetName(), "Bullet");

    // The caller supplies the buffer, so a cast has no need of heap memory, even with room for 50
    // hits.
    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count(
        [&] { world->Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, ContactWorld::Unlimited, balls, many); });
    EXPECT_EQ(allocations, 0u);
}

TEST_F(ColliderQueries, RayCastFromBehindKeepsTheNearestWhenTheBufferIsFull)
{
    // Created far to near, so only a nearest-first insertion keeps the right ones.
    for (int i = 0; i < 5; ++i)
        Circle("Ball" + std::to_string(i), {static_cast<float>(10 - 2 * i), 0.0f}, 0.5f);
    std::array<RayHit, 2> hits{};
    // The balls are centred at x 10, 8, 6, 4 and 2 in creation order. Stopping once two hits are
    // stored would keep Ball0 and Ball1; the right answer is the last two created, entered at 1.5
    // and 3.5.
    ASSERT_EQ(world->Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, ContactWorld::Unlimited, world->GetMask({"Ball"}), hits), 2);
    EXPECT_EQ(hits[0].Target->GetSceneObject().GetName(), "Ball4");
    EXPECT_EQ(hits[1].Target->GetSceneObject().GetName(), "Ball3");
}

TEST_F(ColliderQueries, RayCastNormalsOfWallsAndBoxSides)
{
    Edge("RightWall", {{4.5f, 0.0f}, {4.5f, 20.0f}});
    Edge("Slope", {{-5.0f, 10.0f}, {5.0f, 20.0f}});
    Box("Turned", {-3.0f, 3.0f}, {1.0f, 1.0f}, "Wall", 30.0f);
    const LayerMask walls = world->GetMask({"Wall"});
    struct Case
    {
        const char* Name;
        Vector2 Origin;
        Vector2 Direction;
        Vector2 Point;
        Vector2 Normal;
    };
    // Sine and cosine of the box's turn, used to work out the expected values for its lower side.
    const float c30 = std::cos(30.0f * Mathf::Deg2Rad);
    const float s30 = std::sin(30.0f * Mathf::Deg2Rad);
    // The normal faces the side the ray came from, so the same wall gives opposite normals from
    // its two sides. For the turned box, the outward direction of the lower side is (s30, -c30):
    // the ray starts 2 units out from the centre along it and hits half a unit out.
    const Case cases[] = {
        {"wall from inside the field", {0.0f, 2.0f}, {1.0f, 0.0f}, {4.5f, 2.0f}, {-1.0f, 0.0f}},
        {"same wall from outside", {8.0f, 2.0f}, {-1.0f, 0.0f}, {4.5f, 2.0f}, {1.0f, 0.0f}},
        {"slope from below", {0.0f, 12.0f}, {0.0f, 1.0f}, {0.0f, 15.0f}, {0.7071068f, -0.7071068f}},
        {"turned box's lower side", {-3.0f + 2.0f * s30, 3.0f - 2.0f * c30}, {-s30, c30}, {-3.0f + 0.5f * s30, 3.0f - 0.5f * c30},
         {s30, -c30}},
    };
    std::array<RayHit, 1> hits{};
    for (const Case& c : cases)
    {
        ASSERT_EQ(world->Raycast(c.Origin, c.Direction, ContactWorld::Unlimited, walls, hits), 1) << c.Name;
        ExpectNear(hits[0].Point, c.Point, c.Name);
        ExpectNear(hits[0].Normal, c.Normal, c.Name);
    }
}

TEST_F(ColliderQueries, ARayStartingInsideHitsAtItsOrigin)
{
    Circle("Ball", {0.0f, 0.0f}, 1.0f);
    std::array<RayHit, 2> hits{};
    // The origin is 0.2 from the centre of a ball of radius 1. No surface is crossed on the way
    // in, so the hit has distance 0 and its normal is the reversed ray direction.
    ASSERT_EQ(world->Raycast({0.2f, 0.0f}, {0.0f, 1.0f}, 3.0f, world->GetMask({"Ball"}), hits), 1);
    EXPECT_EQ(hits[0].Distance, 0.0f);
    ExpectNear(hits[0].Point, {0.2f, 0.0f}, "origin");
    ExpectNear(hits[0].Normal, {0.0f, -1.0f}, "back along the ray");
}

TEST_F(ColliderQueries, OverlapQueriesFollowTheMaskAndCreationOrder)
{
    Circle("A", {0.0f, 0.0f}, 1.0f);
    Box("B", {0.5f, 0.0f}, {1.0f, 1.0f});
    Circle("C", {0.9f, 0.0f}, 0.5f);
    Circle("Far", {5.0f, 0.0f}, 0.5f);
    std::array<Collider*, 4> found{};
    const LayerMask all = world->GetMask({"Ball", "Bullet"});
    // A reaches x 1, B covers 0 to 1 and C covers 0.4 to 1.4, so the point at 0.8 is in all three.
    // Results come in creation order, not by distance.
    ASSERT_EQ(world->OverlapPoint({0.8f, 0.0f}, all, found), 3);
    EXPECT_EQ(found[0]->GetSceneObject().GetName(), "A");
    EXPECT_EQ(found[2]->GetSceneObject().GetName(), "C");
    EXPECT_EQ(world->OverlapPoint({0.8f, 0.0f}, world->GetMask({"Bullet"}), found), 1);
    // The circle's right edge and Far's left edge meet at exactly x 4.5, which counts as overlap.
    EXPECT_EQ(world->OverlapCircle({4.0f, 0.0f}, 0.5f, all, found), 1);
    EXPECT_EQ(found[0]->GetSceneObject().GetName(), "Far");
    // All four shapes are in range, but the return value counts only what fitted into the two
    // slots.
    EXPECT_EQ(world->OverlapCircle({0.0f, 0.0f}, 10.0f, all, std::span<Collider*>(found.data(), 2)), 2);
}

TEST_F(ColliderQueries, AGrowingEdgeSweepsOverEachBallOnce)
{
    // The front is a line one unit above its pivot; scaling the pivot raises and widens it.
    SceneObject& pivot = scene->CreateObject("Pivot");
    SceneObject& front = pivot.CreateChild("Front");
    front.SetLayer(Layer("Bullet"));
    front.AddComponent<EdgeCollider>().SetPoints(std::vector<Vector2>{{-1.0f, 1.0f}, {1.0f, 1.0f}});
    front.AddComponent<ContactRecorder>(trace);
    Circle("Low", {1.5f, 2.0f}, 0.3f);
    Circle("Mid", {-3.0f, 4.0f}, 0.3f);
    Circle("High", {0.0f, 6.0f}, 0.3f);
    Circle("Wide", {9.0f, 3.0f}, 0.3f);  // beyond the front's reach at every size

    std::vector<std::string> enters;
    std::vector<std::string> exits;
    // The scale goes from 1 to 6.95, and the front's height and half width are both equal to it.
    // It therefore passes above High, whose top is at 6.3, but never reaches Wide, whose left side
    // is at x 8.7.
    for (int frame = 0; frame < 120; ++frame)
    {
        // The front rises by 0.05 a frame and a ball is 0.6 tall, so it spends several frames on
        // each ball. Repeated Enter or Exit reports during that time would show up in the lists.
        const float scale = 1.0f + 0.05f * static_cast<float>(frame);
        pivot.GetTransform().SetLocalScale({scale, scale, 1.0f});
        runtime.RunFrame();
        for (const std::string& line : TakeTrace())
        {
            // Finding the text at position 0 makes this a prefix test, which leaves out whatever
            // else the recorder wrote.
            if (line.rfind("Enter Front", 0) == 0)
                enters.push_back(line);
            if (line.rfind("Exit Front", 0) == 0)
                exits.push_back(line);
        }
    }
    // The order follows the balls' heights, 2, 4 and 6, as the front climbs.
    EXPECT_EQ(enters, (std::vector<std::string>{"Enter Front<-Low", "Enter Front<-Mid", "Enter Front<-High"}));
    EXPECT_EQ(exits, (std::vector<std::string>{"Exit Front<-Low", "Exit Front<-Mid", "Exit Front<-High"}));
}

}  // namespace
}  // namespace Platform
