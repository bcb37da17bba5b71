#include "src/frameworks/util/PhysicsUtils.h"

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/util/IManualPhysicsWorld.h"

namespace Game::Utils
{
namespace
{
bool g_isSimulating = false;

IManualPhysicsWorld* FindWorld() { return Platform::Runtime::Current().TryGetService<IManualPhysicsWorld>(); }

// The run's set-up and its undoing. Lives in the routine's frame, so a run stopped from outside undoes itself
// too; when the frame is destroyed with its runtime, only the flag clears, as the world and the hook went
// with the runtime.
class ManualStepping final
{
public:
    explicit ManualStepping(float stepSeconds) : m_runtime(&Platform::Runtime::Current())
    {
        g_isSimulating = true;
        if (IManualPhysicsWorld* world = FindWorld())
            world->SetAutoStep(false);
        // The world is looked up on every step: the host may replace or remove it meanwhile.
        m_hook = m_runtime->AddFrameHook(Platform::FramePhase::BeforeRender, [stepSeconds] {
            if (IManualPhysicsWorld* world = FindWorld())
                world->Step(stepSeconds);
        });
    }
    ManualStepping(const ManualStepping&) = delete;
    ManualStepping& operator=(const ManualStepping&) = delete;

    ~ManualStepping()
    {
        if (m_finished)
            return;
        if (Platform::Runtime::TryCurrent() == m_runtime)
            Finish();
        g_isSimulating = false;
    }

    void Finish()
    {
        m_runtime->RemoveFrameHook(m_hook);
        if (IManualPhysicsWorld* world = FindWorld())
            world->SetAutoStep(true);
        g_isSimulating = false;
        m_finished = true;
    }

private:
    Platform::Runtime* m_runtime;
    Platform::Runtime::HookId m_hook = 0;
    bool m_finished = false;
};

float StepSeconds(const Platform::Clock& clock)
{
    const float lastFrame = clock.UnscaledDeltaTime();
    if (lastFrame != 0.0f)
        return lastFrame;
    // No target set reads as -1: a negative step would run the pieces backwards.
    const int frameRate = clock.TargetFrameRate() > 0 ? clock.TargetFrameRate() : 60;
    return 1.0f / static_cast<float>(frameRate);
}

Platform::Routine SimulateWhileFrozen(float stepSeconds)
{
    ManualStepping stepping(stepSeconds);
    const Platform::Clock& clock = Platform::Runtime::Current().GetClock();
    // Whole milliseconds, as the wait is counted; a 0 ms wait still yields a frame.
    const double waitSeconds = Platform::Mathf::TruncToInt32(static_cast<double>(stepSeconds) * 1000.0) / 1000.0;
    while (clock.TimeScale() == 0.0f)
    {
        if (Kestrane::InjectionFramework::CancellationRoot::Token().IsCancellationRequested())
            break;
        co_await Platform::WaitRealSeconds(waitSeconds);
    }
    stepping.Finish();
}
}  // namespace

void PhysicsUtils::SimulateWhileTimeScaleIsZero()
{
    if (g_isSimulating)
        return;
    Platform::Runtime& runtime = Platform::Runtime::Current();
    runtime.Routines().Start(SimulateWhileFrozen(StepSeconds(runtime.GetClock())));
}

bool PhysicsUtils::IsSimulating() { return g_isSimulating; }

void PhysicsUtils::ResetForTests() { g_isSimulating = false; }

}  // namespace Game::Utils
