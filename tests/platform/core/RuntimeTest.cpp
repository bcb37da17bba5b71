/*
 * Drives a Runtime frame by frame and checks the order in which components get their lifecycle
 * calls, along with deferred destruction, templates, scene loading, fixed steps and the object
 * hierarchy. Recorder components append "name.Callback" strings to the shared g_trace, which the
 * tests compare with an expected sequence. The fixture clears the trace and loads an empty scene
 * before each test. Adding a component to an active object already records Awake and OnEnable, so
 * tests that look only at later calls clear the trace again after their setup.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/WeakRef.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform
{
namespace
{

// Lives at namespace scope, so it outlives each fixture's Runtime and a callback made while that
// Runtime goes down still has a vector to write to.
std::vector<std::string> g_trace;

// The name prefix tells several instances apart in one trace: an instance named "B" leaves
// "B.Update" when it updates.
class Recorder : public Component
{
public:
    explicit Recorder(std::string name = "R") : m_name(std::move(name)) {}
    void Awake() override { g_trace.push_back(m_name + ".Awake"); }
    void OnEnable() override { g_trace.push_back(m_name + ".OnEnable"); }
    void Start() override { g_trace.push_back(m_name + ".Start"); }
    void Update() override { g_trace.push_back(m_name + ".Update"); }
    void LateUpdate() override { g_trace.push_back(m_name + ".LateUpdate"); }
    void OnDisable() override { g_trace.push_back(m_name + ".OnDisable"); }
    void OnDestroy() override { g_trace.push_back(m_name + ".OnDestroy"); }

private:
    std::string m_name;
};

// `scene` is a plain pointer to a scene that the runtime's scene manager holds, so it must not be
// used once another scene has replaced that one.
struct RuntimeFixture : ::testing::Test
{
    Runtime runtime;
    Scene* scene = nullptr;

    void SetUp() override
    {
        g_trace.clear();
        // The builder adds nothing, so the scene's only objects are those the test creates itself.
        runtime.Scenes().RegisterScene("S", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("S");
    }
};

TEST_F(RuntimeFixture, LifecycleRunsAwakeEnableStartUpdateLateInOrder)
{
    scene->CreateObject("A").AddComponent<Recorder>("A");
    runtime.RunFrame();
    runtime.RunFrame();
    // Start appears once although two frames run: the first frame gives Start, Update and
    // LateUpdate, the second only Update and LateUpdate.
    const std::vector<std::string> expected{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                            "A.Update", "A.LateUpdate"};
    EXPECT_EQ(g_trace, expected);
}

TEST_F(RuntimeFixture, UpdatesRunInCreationOrder)
{
    // This object is older than "Second" but gets its component later, so B before C shows that
    // the order follows the components' creation, not the objects'.
    auto& first = scene->CreateObject("First");
    scene->CreateObject("Second").AddComponent<Recorder>("B");
    first.AddComponent<Recorder>("C");
    g_trace.clear();
    runtime.RunFrame();
    // Start comes right before the same component's first Update, not in a pass of its own, while
    // LateUpdate waits until both components have updated.
    const std::vector<std::string> expected{"B.Start", "B.Update", "C.Start", "C.Update", "B.LateUpdate", "C.LateUpdate"};
    EXPECT_EQ(g_trace, expected);
}

TEST_F(RuntimeFixture, DeactivationDisablesTheSubtreeAndReactivationDoesNotWakeAgain)
{
    auto& parent = scene->CreateObject("P");
    parent.CreateChild("C").AddComponent<Recorder>("C");
    g_trace.clear();
    // Only the parent is switched; the child becomes inactive through the hierarchy.
    parent.SetActive(false);
    EXPECT_FALSE(parent.GetChild(0).IsActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(RuntimeFixture, AnInactiveObjectWakesOnlyWhenFirstActivated)
{
    auto& object = scene->CreateObject("O");
    // Must come before AddComponent, which would otherwise wake the recorder at once.
    object.SetActive(false);
    object.AddComponent<Recorder>("O");
    EXPECT_TRUE(g_trace.empty());
    object.SetActive(true);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"O.Awake", "O.OnEnable"}));
}

TEST_F(RuntimeFixture, DestroyIsDeferredToTheEndOfTheFrameAndWeakReferencesGoNull)
{
    auto& object = scene->CreateObject("D");
    object.AddComponent<Recorder>("D");
    // The weak reference can still be asked about the object after the frame has destroyed it,
    // when `object` itself dangles.
    WeakRef<SceneObject> weak(&object);
    runtime.Destroy(object);
    EXPECT_TRUE(weak.IsAlive());
    g_trace.clear();
    runtime.RunFrame();
    EXPECT_FALSE(weak.IsAlive());
    // It still updated in the frame it was marked, and was torn down at the end.
    const std::vector<std::string> expected{"D.Start", "D.Update", "D.LateUpdate", "D.OnDisable", "D.OnDestroy"};
    EXPECT_EQ(g_trace, expected);
}

TEST_F(RuntimeFixture, InstantiateBuildsTheWholeTemplateBeforeAnyComponentWakes)
{
    // The template adds this component before the child, so if Awake ran inside AddComponent,
    // FindChild would return null and foundChild would stay false.
    struct Finder final : Component
    {
        void Awake() override { foundChild = GetSceneObject().FindChild("Child") != nullptr; }
        bool foundChild = false;
    };
    runtime.GetResources().RegisterTemplate("Things/Thing", [](SceneObject& root) {
        root.AddComponent<Finder>();
        root.CreateChild("Child");
    });
    SceneObject& made = runtime.Instantiate(*runtime.GetResources().LoadTemplate("Things/Thing"), nullptr, {1.0f, 2.0f, 0.0f});
    // The instance is named after the last segment of the template path: "Things/Thing" gives
    // "Thing".
    EXPECT_EQ(made.GetName(), "Thing");
    EXPECT_TRUE(made.GetComponent<Finder>()->foundChild);
    EXPECT_EQ(made.GetTransform().GetPosition(), Vector3(1.0f, 2.0f, 0.0f));
}

TEST_F(RuntimeFixture, AnExceptionInUpdateIsLoggedAndOtherComponentsStillRun)
{
    struct Thrower final : Component
    {
        void Update() override { throw std::runtime_error("bad update"); }
    };
    // Created before the recorder, so it updates first and "R.Update" in the trace shows that the
    // frame went on past the exception.
    scene->CreateObject("T").AddComponent<Thrower>();
    scene->CreateObject("R").AddComponent<Recorder>("R");
    LogCapture log;
    g_trace.clear();
    runtime.RunFrame();
    // The type is logged by its bare name, without the namespaces or the test it is declared in.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in Update of Thrower on 'T': bad update"));
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "R.Update"), g_trace.end());
}

TEST_F(RuntimeFixture, ReplacingLoadDestroysTheOldSceneAndKeepsThePersistentOne)
{
    scene->CreateObject("Old").AddComponent<Recorder>("Old");
    runtime.Scenes().GetPersistentScene().CreateObject("Kept").AddComponent<Recorder>("Kept");
    runtime.Scenes().RegisterScene("Next", [](Scene& next) { next.CreateObject("New").AddComponent<Recorder>("New"); });
    g_trace.clear();
    // Only requests the load; the swap of scenes happens in the next frame, so IsDone stays false
    // until RunFrame.
    AsyncOperation load = runtime.Scenes().LoadSceneAsync("Next");
    EXPECT_FALSE(load.IsDone());
    runtime.RunFrame();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(runtime.Scenes().GetActiveScene()->GetName(), "Next");
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "Old.OnDestroy"), g_trace.end());
    EXPECT_EQ(std::find(g_trace.begin(), g_trace.end(), "Kept.OnDestroy"), g_trace.end());
}

TEST_F(RuntimeFixture, ContactStepIsSkippedWhileTheTimeScaleIsZero)
{
    int steps = 0;
    runtime.AddFrameHook(FramePhase::FixedStep, [&] { ++steps; });
    runtime.GetClock().SetTimeScale(0.0f);
    runtime.RunFrames(3);
    EXPECT_EQ(steps, 0);
    runtime.GetClock().SetTimeScale(1.0f);
    runtime.RunFrames(2);
    // One step per frame at scale 1, so two frames give 2. The three frames at scale 0 are not
    // made up for later, which would have given 5.
    EXPECT_EQ(steps, 2);
}

TEST_F(RuntimeFixture, SiblingOrderAndReparenting)
{
    auto& a = scene->CreateObject("A");
    auto& b = scene->CreateObject("B");
    b.SetAsFirstSibling();
    EXPECT_EQ(&scene->GetRoot(0), &b);
    a.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    b.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    // With `true` the world position is kept and the local one is recomputed against the new
    // parent: (2, 0, 0) minus (5, 1, 0) gives (-3, -1, 0).
    a.SetParent(&b, true);
    EXPECT_EQ(a.GetParent(), &b);
    EXPECT_EQ(a.GetTransform().GetPosition(), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(a.GetTransform().GetLocalPosition(), Vector3(-3.0f, -1.0f, 0.0f));
    // `a` is already a child of `b`, so this would close a cycle in the hierarchy.
    EXPECT_THROW(b.SetParent(&a), std::logic_error);
}

}  // namespace
}  // namespace Platform

namespace Platform
{
namespace
{

TEST_F(RuntimeFixture, AChildQueuedForDestructionThatGoesWithItsParentFirstIsSkipped)
{
    SceneObject& parent = scene->CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>("Child");
    // The parent is queued first, so its teardown takes the child along while the child's own
    // queue entry is still waiting. That entry must then be passed over, which the count of
    // exactly one OnDestroy confirms.
    runtime.Destroy(parent);
    runtime.Destroy(child);
    g_trace.clear();
    runtime.RunFrame();  // AddressSanitizer reads this as a use after free if the queue held raw pointers
    EXPECT_EQ(scene->GetRootCount(), 0u);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "Child.OnDestroy"), 1);
}

}  // namespace
}  // namespace Platform
