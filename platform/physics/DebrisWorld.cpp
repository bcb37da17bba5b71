/*
 * Keeps the debris pieces in a vector sorted by instance id and integrates them in that order,
 * either from a fixed-step frame hook or through a direct call to Step. Joining and leaving change
 * both the vector and the piece's link back to its world.
 */
#include "platform/physics/DebrisWorld.h"

#include "platform/physics/DebrisBody.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform
{
namespace
{
auto FindSlot(std::vector<DebrisBody*>& bodies, std::uint64_t id)
{
    return std::lower_bound(bodies.begin(), bodies.end(), id,
                            [](const DebrisBody* body, std::uint64_t key) { return body->GetInstanceId() < key; });
}
}  // namespace

DebrisWorld::DebrisWorld(Runtime& runtime, DebrisWorldSettings settings) : m_runtime(runtime), m_gravity(settings.Gravity)
{
    m_bodies.reserve(static_cast<std::size_t>(std::max(settings.BodyCapacity, 8)));
    m_runtime.SetService<DebrisWorld>(this);
    std::vector<DebrisBody*> existing;
    m_runtime.FindObjectsOfType<DebrisBody>(existing);
    // Pieces that exist before the world join here.
    for (DebrisBody* body : existing)
        Register(*body);
    m_hook = m_runtime.AddFrameHook(FramePhase::FixedStep, [this] {
        if (m_isAutoStep)
            Step(m_runtime.GetClock().DeltaTime());
    });
}

DebrisWorld::~DebrisWorld()
{
    // The hook captures this, so it must go before the world does.
    m_runtime.RemoveFrameHook(m_hook);
    // Pieces can outlive the world; a link left set would dangle.
    for (DebrisBody* body : m_bodies)
        body->m_world = nullptr;
    m_bodies.clear();
    if (m_runtime.TryGetService<DebrisWorld>() == this)
        m_runtime.SetService<DebrisWorld>(nullptr);
}

void DebrisWorld::Step(float deltaSeconds)
{
    // The negated test also refuses NaN.
    if (!(deltaSeconds > 0.0f) || !std::isfinite(deltaSeconds))
        return;
    // Integrating calls no game code, so nothing can join or leave while this walks.
    for (DebrisBody* body : m_bodies)
        body->Integrate(deltaSeconds, m_gravity);
}

void DebrisWorld::Register(DebrisBody& body)
{
    if (body.m_world == this)
        return;
    // Leaving the old world first keeps two worlds from stepping one piece.
    if (body.m_world != nullptr)
        body.m_world->Unregister(body);
    m_bodies.insert(FindSlot(m_bodies, body.GetInstanceId()), &body);
    body.m_world = this;
}

void DebrisWorld::Unregister(DebrisBody& body)
{
    const auto at = FindSlot(m_bodies, body.GetInstanceId());
    // For an absent id the search gives the next higher one, hence the identity check.
    if (at != m_bodies.end() && *at == &body)
        m_bodies.erase(at);
    body.m_world = nullptr;
}

}  // namespace Platform
