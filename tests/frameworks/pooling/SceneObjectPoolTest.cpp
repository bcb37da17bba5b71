/*
 * Checks the life of pooled scene objects: creation, popping, pushing back, disposal of the pool
 * and instances destroyed outside it. Instances wait inactive under a container in a persistent
 * scene, and static lookups lead from a template or an instance to its pool. Since that state is
 * shared by the whole process, the fixture clears it before and after each test. Several tests
 * count events, so their listeners must be added before the step they observe. Ordinary
 * destruction takes effect at the end of a frame, which is why a RunFrame comes before the checks
 * on dead objects.
 */
#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "src/frameworks/pooling/FxObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Kestrane::ObjectPooling
{
namespace
{
using Platform::Quaternion;
using Platform::SceneObject;
using Platform::Vector3;

struct SceneObjectPoolFixture : ::testing::Test
{
    Platform::Runtime runtime;
    // Set by SetUp to the active scene; loose objects and the parents used in the tests are
    // created in it.
    Platform::Scene* scene = nullptr;
    Platform::Template ball{"Balls/Ball", "Ball", [](SceneObject& root) { root.CreateChild("Label"); }};
    Platform::Template drop{"Drops/Coin", "Coin", {}};

    void SetUp() override
    {
        // A pool left registered by an earlier test could be found by a lookup here, or make
        // CreatePool throw for its template.
        SceneObjectPool::ResetForTests();
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Play");
    }
    // Runs before the fixture's members are destroyed, so the pools are cleared while the runtime
    // and the templates still exist.
    void TearDown() override { SceneObjectPool::ResetForTests(); }
};

// Compares each component with a tolerance, because positions that pass through a parent's
// transform and rotations pick up rounding errors.
void ExpectNear(Vector3 expected, Vector3 actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

TEST_F(SceneObjectPoolFixture, AllocateCreatesInactiveInstancesNamedAsTheTemplateUnderOneSharedContainer)
{
    SceneObjectPool& balls = SceneObjectPool::CreatePool(ball);
    SceneObjectPool& coins = SceneObjectPool::CreatePool(drop);
    int created = 0;
    // Added before Allocate, so that the three instances made ahead of time are counted; creation
    // is announced even when nothing is popped yet.
    balls.OnInstanceCreated().AddListener([&created](SceneObject&) { ++created; });

    balls.Allocate(3);
    coins.Allocate(1);

    EXPECT_EQ(3, created);
    EXPECT_EQ(3u, balls.GetPooledCount());
    // No parent is given, so the popped instance stays under the container, and its parent is the
    // way to reach that container.
    SceneObject& first = balls.Pop(Vector3::Zero(), Quaternion::Identity());
    SceneObject* container = first.GetParent();
    ASSERT_NE(nullptr, container);
    EXPECT_TRUE(container->GetScene()->IsPersistent());
    // Three balls and one coin make four, the popped ball included, since popping it without a
    // parent did not move it.
    EXPECT_EQ(4u, container->GetChildCount());  // both pools' instances lie under the same container
    for (std::size_t i = 0; i < container->GetChildCount(); ++i)
    {
        SceneObject& child = container->GetChild(i);
        // Among the four children only the popped one may be active; the comparison by address
        // gives the expected value for each child.
        EXPECT_EQ(&child == &first, child.IsActiveSelf());
        EXPECT_EQ(child.GetName() == "Ball" ? &balls : &coins, SceneObjectPool::GetPoolOfInstance(child));
    }
}

TEST_F(SceneObjectPoolFixture, PopOnAnEmptyPoolCreatesExactlyOneRegisteredInstance)
{
    SceneObjectPool& pool = SceneObjectPool::CreatePool(ball);
    std::vector<SceneObject*> created;
    std::vector<SceneObject*> popped;
    pool.OnInstanceCreated().AddListener([&created](SceneObject& o) { created.push_back(&o); });
    pool.OnInstancePopped().AddListener([&popped](SceneObject& o) { popped.push_back(&o); });

    SceneObject& instance = pool.Pop({1.0f, 2.0f, 0.0f}, Quaternion::Identity());

    ASSERT_EQ(1u, created.size());
    EXPECT_EQ(&instance, created[0]);
    // Comparing whole vectors checks the number of pop events and their argument in one go:
    // exactly one event, for the returned instance.
    EXPECT_EQ(std::vector<SceneObject*>{&instance}, popped);
    EXPECT_EQ(&pool, SceneObjectPool::GetPoolOfInstance(instance));
    // The new instance goes straight to the caller and is not counted as pooled on the way.
    EXPECT_EQ(0u, pool.GetPooledCount());
    EXPECT_TRUE(instance.IsActiveInHierarchy());
    ExpectNear({1.0f, 2.0f, 0.0f}, instance.GetTransform().GetPosition());
}

TEST_F(SceneObjectPoolFixture, InstancesAreReusedLastInFirstOut)
{
    SceneObjectPool& pool = SceneObjectPool::CreatePool(ball);
    pool.Allocate(2);
    SceneObject& a = pool.Pop(Vector3::Zero(), Quaternion::Identity());
    SceneObject& b = pool.Pop(Vector3::Zero(), Quaternion::Identity());
    // Pushing a and then b leaves b on top, so the pops below must give b first and a second.
    pool.Push(a);
    pool.Push(b);
    int created = 0;
    pool.OnInstanceCreated().AddListener([&created](SceneObject&) { ++created; });

    // Both pops find an instance waiting, which is why the creation count below stays at zero.
    EXPECT_EQ(&b, &pool.Pop(Vector3::Zero(), Quaternion::Identity()));
    EXPECT_EQ(&a, &pool.Pop(Vector3::Zero(), Quaternion::Identity()));
    EXPECT_EQ(0, created);
}

TEST_F(SceneObjectPoolFixture, PushOrDestroyReturnsPooledInstancesAndDestroysTheRest)
{
    SceneObjectPool& pool = SceneObjectPool::CreatePool(ball);
    SceneObject& pooled = pool.Pop(Vector3::Zero(), Quaternion::Identity());
    SceneObject& loose = scene->CreateObject("Loose");
    const Platform::WeakRef<SceneObject> looseRef(&loose);

    SceneObjectPool::PushOrDestroy(pooled);
    SceneObjectPool::PushOrDestroy(loose);
    // Destroying the loose object is deferred, so its weak reference is checked only after a frame
    // has ended.
    runtime.RunFrame();

    EXPECT_EQ(&pooled, &pool.Pop(Vector3::Zero(), Quaternion::Identity())) << "the pooled one came back";
    EXPECT_FALSE(looseRef.IsAlive()) << "an object no pool made is destroyed";
}

TEST_F(SceneObjectPoolFixture, PopUnderAParentPlacesTheInstanceInWorldSpace)
{
    SceneObject& field = scene->CreateObject("Field");
    // The offset tells world from local placement: if the position (1, 2, 3) were taken as local
    // to this parent, the instance would end up at x = 11.
    field.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    SceneObjectPool& pool = SceneObjectPool::CreatePool(ball);
    const Quaternion turned = Quaternion::Euler({0.0f, 0.0f, 90.0f});

    SceneObject& instance = pool.Pop({1.0f, 2.0f, 3.0f}, turned, &field);

    EXPECT_EQ(&field, instance.GetParent());
    ExpectNear({1.0f, 2.0f, 3.0f}, instance.GetTransform().GetPosition());
    // A turn of 90 degrees about z carries the up vector (0, 1, 0) to (-1, 0, 0), so this checks
    // the rotation without comparing quaternions.
    ExpectNear(Vector3{-1.0f, 0.0f, 0.0f}, instance.GetTransform().Up());
    EXPECT_TRUE(instance.IsActiveInHierarchy());
}

TEST_F(SceneObjectPoolFixture, PushMovesTheInstanceUnderTheContainerWithoutMovingItInTheWorld)
{
    SceneObject& field = scene->CreateObject("Field");
    field.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
    SceneObjectPool& pool = SceneObjectPool::CreatePool(ball);
    SceneObject& instance = pool.Pop({5.0f, 5.0f, 0.0f}, Quaternion::Identity(), &field);
    // The first instance lies under the field, so a second one is popped without a parent just to
    // learn the container. It stays out of the pool, and the count of one at the end stands for
    // the pushed instance alone.
    SceneObject* container = pool.Pop(Vector3::Zero(), Quaternion::Identity()).GetParent();
    int pushed = 0;
    pool.OnInstancePushed().AddListener([&pushed](SceneObject&) { ++pushed; });

    pool.Push(instance);

    EXPECT_EQ(container, instance.GetParent());
    // Relative to the field the instance sat at (1, 4, 0). Its world position must survive the
    // change of parent, so the local one has to be worked out anew.
    ExpectNear({5.0f, 5.0f, 0.0f}, instance.GetTransform().GetPosition());
    EXPECT_FALSE(instance.IsActiveSelf());
    EXPECT_EQ(1, pushed);
    EXPECT_EQ(1u, pool.GetPooledCount());
}

TEST_F(SceneObjectPoolFixture, LookupsGiveNoneForWhatTheyDoNotHoldAndASecondPoolIsAnError)
{
    SceneObjectPool& pool = SceneObjectPool::CreatePool(ball);

    EXPECT_EQ(&pool, SceneObjectPool::GetPoolOfTemplate(ball));
    EXPECT_EQ(nullptr, SceneObjectPool::GetPoolOfTemplate(drop));
    EXPECT_EQ(nullptr, SceneObjectPool::GetPoolOfInstance(scene->CreateObject("Loose")));
    // The effect pools keep registries of their own.
    EXPECT_EQ(nullptr, Game::Utils::FxObjectPool::GetPoolOfTemplate(ball));
    // The second attempt must fail without touching the registry: the lookup after it still finds
    // the first pool.
    EXPECT_THROW(SceneObjectPool::CreatePool(ball), std::logic_error);
    EXPECT_EQ(&pool, SceneObjectPool::GetPoolOfTemplate(ball));
}

TEST_F(SceneObjectPoolFixture, DisposeDestroysPooledInstancesAndOutstandingOnesWhenTheyComeBack)
{
    SceneObjectPool& old = SceneObjectPool::CreatePool(ball);
    old.Allocate(3);
    // One of the three allocated instances leaves the pool for a parent of its own, so two are
    // left for DisposePool to destroy.
    SceneObject& outstanding = old.Pop(Vector3::Zero(), Quaternion::Identity(), &scene->CreateObject("Field"));
    // Weak references, because the listener's objects are gone by the time the list is checked and
    // plain pointers would dangle.
    std::vector<Platform::WeakRef<SceneObject>> disposed;
    old.OnInstanceDisposed().AddListener([&disposed](SceneObject& o) { disposed.emplace_back(&o); });
    int poolDisposed = 0;
    old.OnPoolDisposed().AddListener([&poolDisposed] { ++poolDisposed; });
    int pushed = 0;
    old.OnInstancePushed().AddListener([&pushed](SceneObject&) { ++pushed; });

    // The pool object itself outlives this call: the reference is used below to push, to count and
    // to dispose a second time.
    old.DisposePool();
    runtime.RunFrame();

    EXPECT_EQ(1, poolDisposed);
    // Only the two waiting instances are reported here; the outstanding one is still in play and
    // must not be destroyed under its user.
    ASSERT_EQ(2u, disposed.size());
    for (const auto& instance : disposed)
        EXPECT_FALSE(instance.IsAlive());
    EXPECT_EQ(nullptr, SceneObjectPool::GetPoolOfTemplate(ball));
    // Disposal freed the template's place in the registry, so this does not throw as a second pool
    // normally would.
    SceneObjectPool& successor = SceneObjectPool::CreatePool(ball);
    EXPECT_NE(&old, &successor);

    // Still found by its old pool, which now destroys what comes back instead of keeping it.
    ASSERT_EQ(&old, SceneObjectPool::GetPoolOfInstance(outstanding));
    Platform::WeakRef<SceneObject> late(&outstanding);
    SceneObjectPool::GetPoolOfInstance(outstanding)->Push(outstanding);
    EXPECT_FALSE(outstanding.IsActiveSelf()) << "out of play at once, destroyed at the end of the frame";
    runtime.RunFrame();
    EXPECT_FALSE(late.IsAlive());
    // The two from the disposal plus the late one make three. A return to a disposed pool is
    // reported as a disposal and not as a push, so the pushed count stays at zero.
    EXPECT_EQ(3u, disposed.size());
    EXPECT_EQ(0, pushed);
    EXPECT_EQ(0u, old.GetPooledCount());
    // The late instance must not slip into the new pool either, although both pools share the
    // template.
    EXPECT_EQ(0u, successor.GetPooledCount());

    // Disposing the old pool again must not unregister its successor.
    old.DisposePool();
    EXPECT_EQ(&successor, SceneObjectPool::GetPoolOfTemplate(ball));
}

TEST_F(SceneObjectPoolFixture, ASecondPushOfAPooledInstanceIsIgnoredWithAWarning)
{
    SceneObjectPool& pool = SceneObjectPool::CreatePool(ball);
    SceneObject& instance = pool.Pop(Vector3::Zero(), Quaternion::Identity(), &scene->CreateObject("Field"));
    int pushed = 0;
    pool.OnInstancePushed().AddListener([&pushed](SceneObject&) { ++pushed; });
    pool.Push(instance);
    // Capturing starts after the first push, so the warning can come only from the second.
    Platform::LogCapture log;

    pool.Push(instance);

    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "'Ball' is already in its pool; the second push is ignored"));
    // The ignored push raises no event and adds no entry; a double entry would let two later pops
    // hand out the same object.
    EXPECT_EQ(1, pushed);
    ASSERT_EQ(1u, pool.GetPooledCount());
    // Handed out once only: the next pop must make a new instance.
    SceneObject& first = pool.Pop(Vector3::Zero(), Quaternion::Identity());
    SceneObject& second = pool.Pop(Vector3::Zero(), Quaternion::Identity());
    EXPECT_EQ(&instance, &first);
    EXPECT_NE(&first, &second);
}

TEST_F(SceneObjectPoolFixture, AnInstanceDestroyedBehindThePoolsBackIsSkipped)
{
    SceneObjectPool& pool = SceneObjectPool::CreatePool(ball);
    pool.Allocate(1);
    SceneObject& lost = pool.Pop(Vector3::Zero(), Quaternion::Identity(), &scene->CreateObject("Field"));
    pool.Push(lost);
    // The pool is not told, and the instance it was keeping is now dead. From here on the
    // reference is dangling and must not be used.
    runtime.DestroyImmediate(lost);

    // The pop has to pass over the dead entry and still return a live, active and registered
    // instance.
    SceneObject& fresh = pool.Pop(Vector3::Zero(), Quaternion::Identity());

    EXPECT_TRUE(fresh.IsActiveInHierarchy());
    EXPECT_EQ(&pool, SceneObjectPool::GetPoolOfInstance(fresh));
}

// A level's bullets are destroyed outright at a reset; level after level, their pool makes new ones.
TEST_F(SceneObjectPoolFixture, InstancesDestroyedBehindThePoolsBackAreNoLongerCounted)
{
    SceneObjectPool& balls = SceneObjectPool::CreatePool(ball);
    for (int level = 0; level < 4; ++level)
    {
        std::vector<SceneObject*> outOfPool;
        for (int i = 0; i < 200; ++i)
            outOfPool.push_back(&balls.Pop(Vector3::Zero(), Quaternion::Identity()));
        // Were the dead instances of earlier levels still counted, level 1 could report 400 here
        // and level 3 as many as 800.
        EXPECT_EQ(SceneObjectPool::InstanceCount(), 200u) << "level " << level;
        for (SceneObject* instance : outOfPool)
            runtime.DestroyImmediate(*instance);
        // The count drops although no instance was pushed back, so destruction alone must end an
        // instance's registration.
        EXPECT_EQ(SceneObjectPool::InstanceCount(), 0u) << "level " << level;
    }
    // Dropping dead entries must not cost a live instance its link to the pool, even after 800
    // others have come and gone.
    SceneObject& kept = balls.Pop(Vector3::Zero(), Quaternion::Identity());
    EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(kept), &balls) << "the live instance is still known";
}
}  // namespace
}  // namespace Kestrane::ObjectPooling
