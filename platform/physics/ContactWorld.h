#pragma once

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/WeakRef.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactGrid.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/WorldShape.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct ContactWorldSettings
{
    float CellSize = 1.0f;       // world units; about the size of a ball
    int MaxCellsPerProxy = 64;   // beyond this a collider is tested against all others instead
    int ColliderCapacity = 2048;  // preallocated; the buffers grow past these if they must
    int ContactCapacity = 4096;
};

/// The 2D trigger world. Once a frame, at the fixed step (skipped while the time scale is 0), it finds the
/// overlapping pairs of taking-part colliders whose layers report contacts, compares them with the last
/// step's and tells both objects' components: OnContactEnter for a new pair, OnContactStay on every later
/// step it lasts, OnContactExit when it ends (or one side is disabled or deactivated). Contacts go out in
/// collider creation order, the older collider's side first, from a snapshot taken before any is
/// delivered: a collider enabled by a callback enters at the next step, and one destroyed by a callback
/// is reported to nobody after that (no exit either, since it has nothing left to report).
///
/// The app makes one after the Runtime and drops it first; it registers itself as the runtime's service.
class ContactWorld final
{
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// Reads the layer table from the content asset "CollisionLayers".
    explicit ContactWorld(Runtime& runtime, ContactWorldSettings settings = {});
    ~ContactWorld();
    ContactWorld(const ContactWorld&) = delete;
    ContactWorld& operator=(const ContactWorld&) = delete;

    // Layers.
    const CollisionLayerTable& GetLayerTable() const { return m_layers; }
    void SetLayerTable(CollisionLayerTable table) { m_layers = std::move(table); }
    /// -1 for an unknown name.
    int NameToLayer(std::string_view name) const { return m_layers.IndexOf(name); }
    std::string_view LayerToName(int layer) const { return m_layers.NameOf(layer); }
    /// Unknown names are logged and left out.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;
    LayerMask GetMask(std::span<const std::string> names) const;
    bool ReportsContacts(int layerA, int layerB) const { return m_layers.Reports(layerA, layerB); }
    /// Read by the game's own integrators; nothing here moves by it.
    Vector2 GetGravity() const { return m_layers.GetGravity(); }
    void SetGravity(Vector2 gravity) { m_layers.SetGravity(gravity); }

    /// The contact step; the frame hook calls it, tests may too.
    void Step();
    std::size_t GetColliderCount() const { return m_colliders.size(); }
    /// Pairs touching as of the last step.
    std::size_t GetContactCount() const { return m_previous.size(); }

    // Queries, against the colliders taking part right now, in their current placement.
    bool IsTouching(const Collider& a, const Collider& b) const { return a.IsTouching(b); }
    Vector2 ClosestPoint(const Collider& collider, Vector2 point) const { return collider.ClosestPoint(point); }
    /// Every collider of `mask` that the ray crosses within `distance` (or `Unlimited`), nearest first, one
    /// hit per collider, at most `hits.size()` of them (the nearest ones); equal distances keep creation
    /// order. Returns the number written. Allocates nothing.
    int Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask, std::span<RayHit> hits) const;
    /// Colliders of `mask` containing the point (edges never do), in creation order, at most `results.size()`.
    int OverlapPoint(Vector2 point, LayerMask mask, std::span<Collider*> results) const;
    int OverlapCircle(Vector2 centre, float radius, LayerMask mask, std::span<Collider*> results) const;

private:
    friend class Collider;

    struct Proxy
    {
        Collider* Source = nullptr;
        std::uint64_t Id = 0;
        int Layer = 0;
        WorldShape Shape;
    };
    struct Pair
    {
        std::uint64_t IdA = 0;  // the older collider
        std::uint64_t IdB = 0;
        WeakRef<Collider> A;
        WeakRef<Collider> B;
        std::uint32_t ProxyA = 0;  // valid during the step that found the pair
        std::uint32_t ProxyB = 0;
        bool Dropped = false;  // its enter never reached anyone: it starts afresh
    };
    struct Event
    {
        ContactPhase Phase = ContactPhase::Enter;
        std::uint32_t PairIndex = 0;  // into the pairs of this step; unused for exits
        WeakRef<Collider> A;
        WeakRef<Collider> B;
        int LayerA = 0;
        int LayerB = 0;
        std::string_view TagA;
        std::string_view TagB;
        Vector2 PointForA;  // on B, nearest A's centre
        Vector2 PointForB;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void CollectProxies();
    void FindTouchingPairs();
    void BuildEvents();
    void AddEvent(ContactPhase phase, const Pair& pair, std::uint32_t pairIndex);
    void AddExitEvent(const Pair& pair);
    void DeliverEvents();
    void Deliver(const Event& event);

    Runtime& m_runtime;
    Runtime::HookId m_hook = 0;
    CollisionLayerTable m_layers;
    ContactGrid m_grid;
    std::vector<Collider*> m_colliders;  // taking part, by creation order (instance id)
    std::vector<Proxy> m_proxies;
    std::vector<ContactGrid::Item> m_gridItems;
    std::vector<ContactGrid::Pair> m_candidates;
    std::vector<Pair> m_current;
    std::vector<Pair> m_previous;  // sorted by (IdA, IdB)
    std::vector<Event> m_events;
    bool m_isStepping = false;
};

}  // namespace Platform
