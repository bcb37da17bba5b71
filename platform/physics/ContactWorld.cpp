/*
 * Turns the placement of live colliders into enter, stay and exit callbacks by comparing two
 * sorted pair lists, and answers ray and overlap queries. Step runs its stages in a fixed order,
 * each reading the buffers filled before it, and builds all events before the first callback runs,
 * so callbacks can't disturb the comparison. m_colliders stays sorted by instance id; the order of
 * proxies, pairs and query results rests on that. Queries read current shapes, not the step's
 * proxies.
 */
#include "platform/physics/ContactWorld.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/physics/TagNames.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Platform
{
namespace
{
// Both failure paths log and return a default table, so the world can still be constructed without
// a usable asset.
CollisionLayerTable LoadLayerTable(const Resources& resources)
{
    const std::optional<std::string> text = resources.LoadText(CollisionLayerTable::ResourcePath);
    if (!text)
    {
        Log::Warning("Collision layer table \"CollisionLayers\" not found: only the layer \"Default\" exists");
        return {};
    }
    std::string error;
    std::optional<CollisionLayerTable> table = CollisionLayerTable::Parse(*text, error);
    if (!table)
    {
        Log::Error("Collision layer table \"CollisionLayers\" is invalid (" + error + "): only the layer \"Default\" exists");
        return {};
    }
    return std::move(*table);
}

// Compares the first ids, then the second: (1, 9) precedes (2, 3), which precedes (2, 5). Sort and
// merge must share this order.
bool PairLess(std::uint64_t aFirst, std::uint64_t aSecond, std::uint64_t bFirst, std::uint64_t bSecond)
{
    return aFirst != bFirst ? aFirst < bFirst : aSecond < bSecond;
}

// Keeps the buffer sorted nearest first; a hit no nearer than the last of a full buffer is dropped.
void InsertHit(std::span<RayHit> hits, int& count, const RayHit& hit)
{
    // The strict comparison places a hit behind earlier ones at the same distance, so ties keep
    // creation order. With room for 3 and distances 1, 4, 6 held, a hit at 3 gets at = 1: the 4
    // moves to the last slot, overwriting the 6, and the count stays 3.
    int at = count;
    while (at > 0 && hits[static_cast<std::size_t>(at - 1)].Distance > hit.Distance)
        --at;
    const int capacity = static_cast<int>(hits.size());
    if (at >= capacity)
        return;
    const int last = std::min(count, capacity - 1);
    for (int i = last; i > at; --i)
        hits[static_cast<std::size_t>(i)] = hits[static_cast<std::size_t>(i - 1)];
    hits[static_cast<std::size_t>(at)] = hit;
    count = std::min(count + 1, capacity);
}
}  // namespace

ContactWorld::ContactWorld(Runtime& runtime, ContactWorldSettings settings)
    : m_runtime(runtime),
      m_layers(LoadLayerTable(runtime.GetResources())),
      m_grid(settings.CellSize, settings.MaxCellsPerProxy)
{
    // The minimum of 16 also keeps a negative setting from becoming a huge size_t in the cast.
    const auto colliders = static_cast<std::size_t>(std::max(settings.ColliderCapacity, 16));
    const auto contacts = static_cast<std::size_t>(std::max(settings.ContactCapacity, 16));
    m_colliders.reserve(colliders);
    m_proxies.reserve(colliders);
    m_gridItems.reserve(colliders);
    m_grid.Reserve(colliders);
    m_candidates.reserve(contacts);
    m_current.reserve(contacts);
    m_previous.reserve(contacts);
    // Enters, stays and exits of one step: at most the pairs of this step and the last.
    m_events.reserve(contacts * 2);

    m_runtime.SetService<ContactWorld>(this);
    // Colliders already enabled looked for a world before there was one.
    std::vector<Collider*> existing;
    m_runtime.FindObjectsOfType<Collider>(existing);
    for (Collider* collider : existing)
        Register(*collider);
    // Captures only `this`, so the hook stays in the function's inline buffer.
    m_hook = m_runtime.AddFrameHook(FramePhase::FixedStep, [this] { Step(); });
}

ContactWorld::~ContactWorld()
{
    // The hook captures `this`, so it must go before the world does. Clearing m_world then leaves
    // no registered collider pointing at a destroyed world.
    m_runtime.RemoveFrameHook(m_hook);
    for (Collider* collider : m_colliders)
        collider->m_world = nullptr;
    m_colliders.clear();
    // Another world may have taken the service slot since, and its entry must stay.
    if (m_runtime.TryGetService<ContactWorld>() == this)
        m_runtime.SetService<ContactWorld>(nullptr);
}

LayerMask ContactWorld::GetMask(std::initializer_list<std::string_view> names) const
{
    LayerMask mask;
    for (std::string_view name : names)
    {
        const int layer = m_layers.IndexOf(name);
        // An unknown name is not skipped here: its negative index goes on to LayerMask::Of, which
        // has to give an empty mask for the name to be left out.
        if (layer < 0)
            Log::Warning("Unknown collision layer \"" + std::string(name) + "\"");
        mask = mask | LayerMask::Of(layer);
    }
    return mask;
}

LayerMask ContactWorld::GetMask(std::span<const std::string> names) const
{
    LayerMask mask;
    for (const std::string& name : names)
        mask = mask | GetMask({std::string_view(name)});
    return mask;
}

// Registering twice changes nothing, and a collider leaves its old world before joining this one.
// Inserting at the lower bound keeps the list sorted even when an older collider is enabled after
// younger ones.
void ContactWorld::Register(Collider& collider)
{
    if (collider.m_world == this)
        return;
    if (collider.m_world != nullptr)
        collider.m_world->Unregister(collider);
    const std::uint64_t id = collider.GetInstanceId();
    const auto at = std::lower_bound(m_colliders.begin(), m_colliders.end(), id,
                                     [](const Collider* c, std::uint64_t key) { return c->GetInstanceId() < key; });
    m_colliders.insert(at, &collider);
    collider.m_world = this;
}

void ContactWorld::Unregister(Collider& collider)
{
    const std::uint64_t id = collider.GetInstanceId();
    const auto at = std::lower_bound(m_colliders.begin(), m_colliders.end(), id,
                                     [](const Collider* c, std::uint64_t key) { return c->GetInstanceId() < key; });
    if (at != m_colliders.end() && *at == &collider)
        m_colliders.erase(at);
    collider.m_world = nullptr;
}

void ContactWorld::Step()
{
    // A callback that asks for another step waits for the next frame's.
    if (m_isStepping)
        return;
    m_isStepping = true;
    CollectProxies();
    FindTouchingPairs();
    BuildEvents();
    // From here m_previous holds this step's pairs, which is what PairIndex refers to in Deliver.
    // Swapping after delivery would mark last step's pairs as dropped instead.
    std::swap(m_previous, m_current);
    DeliverEvents();
    // Erasing waits for the end of delivery, as it shifts the indices that later events hold. A
    // dropped pair still touching next step is then missing from m_previous and enters again.
    std::erase_if(m_previous, [](const Pair& pair) { return pair.Dropped; });
    m_isStepping = false;
}

// m_proxies and m_gridItems are filled side by side, so a grid index is also a proxy index; add to
// both or neither.
void ContactWorld::CollectProxies()
{
    m_proxies.clear();
    m_gridItems.clear();
    for (Collider* collider : m_colliders)
    {
        if (!collider->IsActiveAndEnabled())
            continue;
        const int layer = collider->GetLayer();
        const LayerMask contacts = m_layers.ContactsOf(layer);
        // A layer that reports nothing needs no place in the grid.
        if (contacts.IsEmpty())
            continue;
        Proxy& proxy = m_proxies.emplace_back();
        proxy.Source = collider;
        proxy.Id = collider->GetInstanceId();
        proxy.Layer = layer;
        proxy.Shape = collider->GetWorldShape();
        m_gridItems.push_back({proxy.Shape.Bounds, LayerMask::Of(layer).Bits, contacts.Bits});
    }
}

void ContactWorld::FindTouchingPairs()
{
    m_grid.FindPairs(m_gridItems, m_candidates);
    m_current.clear();
    for (const auto& [first, second] : m_candidates)
    {
        const Proxy& a = m_proxies[first];
        const Proxy& b = m_proxies[second];
        if (&a.Source->GetSceneObject() == &b.Source->GetSceneObject())
            continue;
        if (!ShapeGeometry::Overlaps(a.Shape, b.Shape))
            continue;
        // Proxies follow creation order, so the first of a candidate pair is the older collider.
        m_current.push_back(Pair{a.Id, b.Id, a.Source, b.Source, first, second, false});
    }
    // The grid lists candidates in no particular order, while BuildEvents can only merge lists
    // sorted the same way.
    std::sort(m_current.begin(), m_current.end(),
              [](const Pair& x, const Pair& y) { return PairLess(x.IdA, x.IdB, y.IdA, y.IdB); });
}

// Walks both sorted lists once: a pair only in the old list exits, one only in the new list
// enters, one in both stays. Old (1,2), (1,5) and new (1,5), (2,3) give exit (1,2), stay (1,5),
// enter (2,3).
void ContactWorld::BuildEvents()
{
    m_events.clear();
    std::size_t before = 0;
    std::size_t now = 0;
    while (before < m_previous.size() || now < m_current.size())
    {
        if (now == m_current.size())
        {
            AddExitEvent(m_previous[before++]);
            continue;
        }
        if (before == m_previous.size())
        {
            AddEvent(ContactPhase::Enter, m_current[now], static_cast<std::uint32_t>(now));
            ++now;
            continue;
        }
        const Pair& old = m_previous[before];
        const Pair& fresh = m_current[now];
        if (PairLess(old.IdA, old.IdB, fresh.IdA, fresh.IdB))
        {
            AddExitEvent(old);
            ++before;
        }
        else if (PairLess(fresh.IdA, fresh.IdB, old.IdA, old.IdB))
        {
            AddEvent(ContactPhase::Enter, fresh, static_cast<std::uint32_t>(now));
            ++now;
        }
        else
        {
            AddEvent(ContactPhase::Stay, fresh, static_cast<std::uint32_t>(now));
            ++before;
            ++now;
        }
    }
}

void ContactWorld::AddEvent(ContactPhase phase, const Pair& pair, std::uint32_t pairIndex)
{
    const Proxy& a = m_proxies[pair.ProxyA];
    const Proxy& b = m_proxies[pair.ProxyB];
    // The raw Source pointers still hold, as no contact has been delivered since the proxies were
    // collected. Tags are interned because the event keeps only views, and a callback may destroy
    // their owner.
    m_events.push_back(Event{phase, pairIndex, pair.A, pair.B, a.Layer, b.Layer, TagNames::Intern(a.Source->GetTag()),
                             TagNames::Intern(b.Source->GetTag()), ShapeGeometry::ClosestPoint(b.Shape, a.Shape.Centre),
                             ShapeGeometry::ClosestPoint(a.Shape, b.Shape.Centre)});
}

void ContactWorld::AddExitEvent(const Pair& pair)
{
    Collider* a = pair.A.Get();
    Collider* b = pair.B.Get();
    if (a == nullptr || b == nullptr)
        return;  // a destroyed side has nothing left to tell or be told about
    // The pair's proxy indices date from an earlier step and m_proxies has been rebuilt since, so
    // everything is read from the colliders as they are now.
    const WorldShape shapeA = a->GetWorldShape();
    const WorldShape shapeB = b->GetWorldShape();
    m_events.push_back(Event{ContactPhase::Exit, 0, pair.A, pair.B, a->GetLayer(), b->GetLayer(),
                             TagNames::Intern(a->GetTag()), TagNames::Intern(b->GetTag()),
                             ShapeGeometry::ClosestPoint(shapeB, shapeA.Centre),
                             ShapeGeometry::ClosestPoint(shapeA, shapeB.Centre)});
}

void ContactWorld::DeliverEvents()
{
    // By index: a callback may register colliders, but events are only added by the step itself.
    for (std::size_t i = 0; i < m_events.size(); ++i)
        Deliver(m_events[i]);
}

void ContactWorld::Deliver(const Event& event)
{
    Collider* a = event.A.Get();
    Collider* b = event.B.Get();
    if (a == nullptr || b == nullptr)
    {
        // An undelivered enter must not leave a pair that could later stay or exit. A stay needs
        // no mark: at the next step AddExitEvent finds the dead reference and adds nothing.
        if (event.Phase == ContactPhase::Enter)
            m_previous[event.PairIndex].Dropped = true;
        return;
    }
    // Exits skip this test because a side being switched off is one of the reasons a pair ends.
    if (event.Phase != ContactPhase::Exit && (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()))
    {
        // Switched off by an earlier callback of this step. An unannounced pair starts afresh later; an
        // announced one ends with an exit at the next step.
        if (event.Phase == ContactPhase::Enter)
            m_previous[event.PairIndex].Dropped = true;
        return;
    }
    ContactDelivery::ToObject(a->GetSceneObject(), event.Phase,
                              Contact{a, b, &b->GetSceneObject(), event.LayerB, event.TagB, event.PointForA});
    // The first side's callbacks may have destroyed either collider.
    a = event.A.Get();
    b = event.B.Get();
    if (a == nullptr || b == nullptr)
        return;
    ContactDelivery::ToObject(b->GetSceneObject(), event.Phase,
                              Contact{b, a, &a->GetSceneObject(), event.LayerA, event.TagA, event.PointForB});
}

int ContactWorld::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask, std::span<RayHit> hits) const
{
    const Vector2 unit = direction.Normalized();
    // The negated comparison rejects NaN as well as negative distances, while infinity passes.
    if (hits.empty() || unit == Vector2::Zero() || !(distance >= 0.0f))
        return 0;
    int count = 0;
    // A full buffer doesn't end the loop, since a younger collider may be nearer than one already
    // kept.
    for (Collider* collider : m_colliders)
    {
        if (!collider->IsActiveAndEnabled() || !mask.Contains(collider->GetLayer()))
            continue;
        const WorldShape shape = collider->GetWorldShape();
        if (!ShapeGeometry::RayMeetsBounds(shape.Bounds, origin, unit, distance))
            continue;
        float at = 0.0f;
        Vector2 normal;
        if (ShapeGeometry::Raycast(shape, origin, unit, distance, at, normal))
            InsertHit(hits, count, RayHit{origin + unit * at, normal, at, collider});
    }
    return count;
}

int ContactWorld::OverlapPoint(Vector2 point, LayerMask mask, std::span<Collider*> results) const
{
    std::size_t count = 0;
    for (Collider* collider : m_colliders)
    {
        // Stopping at a full buffer means the oldest matches win; an empty span gives 0.
        if (count == results.size())
            break;
        if (collider->IsActiveAndEnabled() && mask.Contains(collider->GetLayer()) && collider->OverlapPoint(point))
            results[count++] = collider;
    }
    return static_cast<int>(count);
}

int ContactWorld::OverlapCircle(Vector2 centre, float radius, LayerMask mask, std::span<Collider*> results) const
{
    std::size_t count = 0;
    for (Collider* collider : m_colliders)
    {
        // Results come in creation order, not by distance from the centre, so a full buffer may
        // leave out the closest collider.
        if (count == results.size())
            break;
        if (collider->IsActiveAndEnabled() && mask.Contains(collider->GetLayer()) &&
            ShapeGeometry::OverlapsCircle(collider->GetWorldShape(), centre, radius))
            results[count++] = collider;
    }
    return static_cast<int>(count);
}

}  // namespace Platform
