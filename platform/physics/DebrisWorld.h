#pragma once

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

#include <vector>

namespace Platform
{

class DebrisBody;

struct DebrisWorldSettings
{
    Vector3 Gravity{0.0f, -9.81f, 0.0f};
    int BodyCapacity = 64;
};

/// Steps the 3D debris pieces. With automatic stepping on it moves them once a frame at the fixed step
/// by the scaled frame time, so they freeze with the time scale; with it off only `Step` moves them,
/// which is how the pieces keep flying while play is frozen (stepped by hand before each render).
/// Pieces are stepped in creation order.
///
/// The app makes one after the Runtime and drops it first; it registers itself as the runtime's service.
class DebrisWorld final
{
public:
    explicit DebrisWorld(Runtime& runtime, DebrisWorldSettings settings = {});
    ~DebrisWorld();
    DebrisWorld(const DebrisWorld&) = delete;
    DebrisWorld& operator=(const DebrisWorld&) = delete;

    bool IsAutoStep() const { return m_isAutoStep; }
    void SetAutoStep(bool autoStep) { m_isAutoStep = autoStep; }
    /// Moves every free piece by `deltaSeconds`; nothing for a step that is not positive.
    void Step(float deltaSeconds);

    Vector3 GetGravity() const { return m_gravity; }
    void SetGravity(Vector3 gravity) { m_gravity = gravity; }
    std::size_t GetBodyCount() const { return m_bodies.size(); }

private:
    friend class DebrisBody;

    void Register(DebrisBody& body);
    void Unregister(DebrisBody& body);

    Runtime& m_runtime;
    Runtime::HookId m_hook = 0;
    Vector3 m_gravity;
    bool m_isAutoStep = true;
    std::vector<DebrisBody*> m_bodies;  // taking part, by creation order (instance id)
};

}  // namespace Platform
