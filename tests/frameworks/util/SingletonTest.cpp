/*
 * Tests two kinds of scene singleton: one that is looked up in the scene on demand, and one whose
 * instances are counted and that can create itself from a template. The fixture loads an empty
 * scene, captures the log and clears the state both classes hold outside any object. Tests then
 * add or destroy components and compare the returned instance with the messages logged.
 */
#include "src/frameworks/util/SingletonComponent.h"
#include "src/frameworks/util/SingletonMB.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace Kitloom::Assembly::Tools
{
namespace
{

class Haptics final : public SingletonMB<Haptics>
{
};

class Events final : public SingletonComponent<Events>
{
};

struct SingletonFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::Scene* scene = nullptr;
    Platform::LogCapture log;

    void SetUp() override
    {
        // The singleton state is held per class, not per fixture, so whatever an earlier test left
        // behind has to go before the scene is built.
        Haptics::ResetForTests();
        SceneSingleton<Events>::ResetForTests();
        runtime.Scenes().RegisterScene("S", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("S");
    }
    void TearDown() override
    {
        // Unloading comes first, so components that are destroyed with their scene do so before
        // the state is cleared for the last time.
        runtime.Scenes().UnloadAll();
        Haptics::ResetForTests();
        SceneSingleton<Events>::ResetForTests();
    }
};

TEST_F(SingletonFixture, TwoActiveInstancesWarnOnceAndTheFirstFoundIsKept)
{
    Haptics& first = scene->CreateObject("A").AddComponent<Haptics>();
    scene->CreateObject("B").AddComponent<Haptics>();
    EXPECT_EQ(Haptics::Instance(), &first);
    // The second lookup gives the same object and adds no warning, which is why the count below is
    // 1.
    EXPECT_EQ(Haptics::Instance(), &first);
    EXPECT_EQ(log.Count("There is more than one manager of this type in this scene : "), 1u);
}

TEST_F(SingletonFixture, NoInstanceIsNoneSilently)
{
    // With nothing in the scene this kind returns null without a message, whereas Events logs an
    // error in the same situation.
    EXPECT_EQ(Haptics::Instance(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonFixture, ADestroyedInstanceIsForgottenAndANewOneRegisters)
{
    Platform::SceneObject& object = scene->CreateObject("E");
    object.AddComponent<Events>();
    runtime.DestroyImmediate(object);
    // Despite its name this returns a pointer, null when there is no instance. Unlike Instance, it
    // is used here to look without asking for one to be made.
    EXPECT_EQ(Events::DoesInstanceExist(), nullptr);
    Events& next = scene->CreateObject("F").AddComponent<Events>();
    EXPECT_EQ(Events::DoesInstanceExist(), &next);
}

TEST_F(SingletonFixture, ASecondInstanceIsReportedAndDestroyingItKeepsTheFirst)
{
    Events& first = scene->CreateObject("E1").AddComponent<Events>();
    Platform::SceneObject& second = scene->CreateObject("E2");
    second.AddComponent<Events>();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "More than one instance of SingletonComponent Events"));
    // The surplus instance is reported but still counted, and it stays until it is destroyed.
    EXPECT_EQ(SceneSingleton<Events>::InstanceCount(), 2);
    runtime.DestroyImmediate(second);
    // Destroying the surplus object must not clear the registration of the first.
    EXPECT_EQ(Events::Instance(), &first);
}

TEST_F(SingletonFixture, AutoCreatesFromTheTemplateWhenNoneExists)
{
    runtime.GetResources().RegisterTemplate("Singletons/Events", [](Platform::SceneObject& root) { root.AddComponent<Events>(); });
    // Registered here, then forgotten, so that the lookup has to create one.
    Events::SetSingletonAutoCreate(runtime.GetResources().LoadTemplate("Singletons/Events"));
    Events* created = Events::Instance();
    ASSERT_NE(created, nullptr);
    // The new object is called Events, without the "Singletons/" part of the template's path.
    EXPECT_EQ(created->GetSceneObject().GetName(), "Events");
}

TEST_F(SingletonFixture, MissingSingletonComponentLogsAnError)
{
    // No template has been set since the reset in SetUp, so there is nothing to create from and
    // the lookup ends in null plus an error.
    EXPECT_EQ(Events::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No singleton component Events found in the scene."));
}

}  // namespace
}  // namespace Kitloom::Assembly::Tools
