#include "platform/physics/ContactWorld.h"

#include "platform/physics/ShapeGeometry.h"

#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace Platform
{
namespace
{

// Counts contacts without keeping them, as the game's hit controllers would.
class ContactCounter final : public Component
{
public:
    explicit ContactCounter(std::uint64_t& count) : m_count(count) {}
    void OnContactEnter(const Contact&) override { ++m_count; }
    void OnContactStay(const Contact&) override { ++m_count; }
    void OnContactExit(const Contact&) override { ++m_count; }

private:
    std::uint64_t& m_count;
};

struct Mover
{
    Transform* Target = nullptr;
    Vector2 Position;
    Vector2 Velocity;
};

struct ContactWorldStress : PhysicsFixture
{
    std::uint32_t seed = 12345u;
    std::uint64_t contacts = 0;
    std::vector<Mover> movers;
    std::vector<Collider*> colliders;

    float Next(float low, float high)
    {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }

    template <class TCollider>
    TCollider& Add(const char* layer)
    {
        SceneObject& object = Place(layer, {Next(-4.5f, 4.5f), Next(0.0f, 16.0f)}, layer);
        object.AddComponent<ContactCounter>(contacts);
        Transform& transform = object.GetTransform();
        movers.push_back({&transform, transform.GetPosition().XY(), {Next(-3.0f, 3.0f), Next(-3.0f, 12.0f)}});
        TCollider& collider = object.AddComponent<TCollider>();
        colliders.push_back(&collider);
        return collider;
    }

    // Every pair the layer table lets report, tested one by one: what the grid must find, no more, no less.
    std::size_t CountTouchingPairsOneByOne() const
    {
        std::vector<WorldShape> shapes;
        for (const Collider* collider : colliders)
            shapes.push_back(collider->GetWorldShape());
        std::size_t count = 0;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            for (std::size_t j = i + 1; j < colliders.size(); ++j)
                if (world->ReportsContacts(colliders[i]->GetLayer(), colliders[j]->GetLayer()) &&
                    ShapeGeometry::Overlaps(shapes[i], shapes[j]))
                    ++count;
        return count;
    }

    // Bounces everything inside the field, 9 wide and 16 tall, so the crowd stays dense.
    void Move(float dt)
    {
        for (Mover& m : movers)
        {
            m.Position += m.Velocity * dt;
            if (m.Position.x < -4.5f || m.Position.x > 4.5f)
                m.Velocity.x = -m.Velocity.x;
            if (m.Position.y < 0.0f || m.Position.y > 16.0f)
                m.Velocity.y = -m.Velocity.y;
            m.Target->SetPosition(m.Position);
        }
    }
};

TEST_F(ContactWorldStress, TwoHundredBallsAndAThousandBulletsStepCheaplyWithoutAllocating)
{
    movers.reserve(1200);
    for (int i = 0; i < 200; ++i)
        Add<CircleCollider>("Ball").SetRadius(Next(0.25f, 0.9f));
    for (int i = 0; i < 1000; ++i)
    {
        BoxCollider& bullet = Add<BoxCollider>("Bullet");
        bullet.SetSize({0.05f, 0.15f});
        bullet.GetTransform().SetEulerAngles({0.0f, 0.0f, Next(-30.0f, 30.0f)});
    }
    // Colliders spanning many cells take the grid's other path: a wide beam and a slanted wall.
    Add<BoxCollider>("LaserBeam").SetSize({2.0f, 30.0f});
    Add<EdgeCollider>("Wall").SetPoints(std::vector<Vector2>{{-9.0f, -8.0f}, {0.0f, 0.0f}, {9.0f, 8.0f}});
    constexpr float Dt = 1.0f / 60.0f;

    // Warm-up: the buffers reach their working size.
    for (int i = 0; i < 10; ++i)
    {
        Move(Dt);
        world->Step();
    }
    std::size_t allocations = 0;
    std::size_t mostContacts = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i)
    {
        Move(Dt);
        allocations += OrbBurst::Testing::AllocationCounter::Count([&] { world->Step(); });
        mostContacts = std::max(mostContacts, world->GetContactCount());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(mostContacts, 50u) << "the scene must actually be crowded";
    EXPECT_GT(contacts, 0u);
    EXPECT_EQ(world->GetContactCount(), CountTouchingPairsOneByOne());
    // Generous enough for a sanitizer build on a busy machine; a plain build takes a few milliseconds.
    EXPECT_LT(seconds, 5.0);
}

}  // namespace
}  // namespace Platform
