/*
 * Runs installers inside a platform runtime and checks the order in which services and scene
 * scripts are set up, injected, initialised and disposed. The test services and scripts append an
 * entry such as "A.Inject" to one shared trace, and the tests compare positions in it, or whole
 * stretches of it, with the order they expect. A test describes its scene in buildScene and sets
 * the static switches first, then calls LoadGame, which builds the scene and starts the installer.
 * The trace, the static switches, the project context and the cancellation root outlive a single
 * test, so the fixture resets them.
 */
#include "src/frameworks/injection/Installer.h"

#include "src/frameworks/injection/Binding.h"
#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/injection/IDisposable.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/injection/ProjectContext.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Kestrane::InjectionFramework
{
namespace
{

// Global because the installers construct the services themselves, leaving a test no chance to
// hand them a recorder. Entries are in call order, and SetUp empties the list so that none carries
// over from an earlier test.
std::vector<std::string> g_trace;

class ProjectService final : public Platform::Object, public IInitializable
{
public:
    void Init() override { g_trace.push_back("ProjectService.Init"); }
};

// Takes part in inject, init and dispose, so one object shows the whole sequence. Its dependency
// is bound by the project installer, not by the scene installer that creates this service, so a
// filled pointer proves that injection reaches across the two.
class GameService final : public Platform::Object, public IInjectable, public IInitializable, public IDisposable
{
public:
    explicit GameService(std::string name = "GameService") : m_name(std::move(name)) {}
    void DeclareInjections(InjectionFields& fields) override
    {
        g_trace.push_back(m_name + ".Inject");
        fields.Inject(project);
    }
    void Init() override { g_trace.push_back(m_name + ".Init"); }
    void Dispose() override
    {
        g_trace.push_back(m_name + ".Dispose");
        // Runs in the middle of Dispose, which lets a test look into the container at exactly that
        // moment rather than after the teardown is over.
        if (onDispose)
            onDispose();
    }
    ProjectService* project = nullptr;
    std::function<void()> onDispose;

private:
    std::string m_name;
};

class OtherService final : public Platform::Object, public IDisposable
{
public:
    void Dispose() override { g_trace.push_back("OtherService.Dispose"); }
};

class SceneScript final : public Platform::Component, public IInjectable, public IInitializable, public IDisposable
{
public:
    void DeclareInjections(InjectionFields& fields) override
    {
        // The entry carries the scene object's name, so one script class placed on several objects
        // still leaves distinct entries such as "A.Inject" and "B3.Inject".
        g_trace.push_back(GetSceneObject().GetName() + ".Inject");
        fields.Inject(service);
    }
    void Init() override { g_trace.push_back(GetSceneObject().GetName() + ".Init"); }
    void Dispose() override { g_trace.push_back(GetSceneObject().GetName() + ".Dispose"); }
    GameService* service = nullptr;
};

class TestProjectInstaller final : public Installer
{
protected:
    Platform::Routine Setup() override
    {
        g_trace.push_back("ProjectInstaller.Setup");
        FromNew<ProjectService>();
        // Makes this function a coroutine although it waits for nothing; without it the body would
        // be a plain function that returns no Routine.
        co_return;
    }
};

class TestGameInstaller final : public Installer
{
public:
    // Static because the installer comes into being while the scene is built, so a test has no
    // instance to configure beforehand. The values outlast the installer, and SetUp puts them
    // back.
    static inline std::function<void(TestGameInstaller&)> onSetup;
    static inline bool waitAFrame = false;
    GameService* game = nullptr;
    OtherService* other = nullptr;
    DiContainer* Container() { return &ProjectContext::Instance().GetDiContainer(); }

protected:
    Platform::Routine Setup() override
    {
        g_trace.push_back("GameInstaller.Setup");
        // Suspends before anything is bound, so a test can act, for example quit, between the
        // start of Setup and its bindings.
        if (waitAFrame)
            co_await Platform::NextFrame{};
        // The order of these two bindings matters: the teardown test expects GameService to be
        // disposed while OtherService is still registered.
        game = &FromNew<GameService>();
        other = &FromNew<OtherService>();
        if (onSetup)
            onSetup(*this);
    }
};

struct InstallerFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::LogCapture log;
    std::function<void(Platform::Scene&)> buildScene;

    void SetUp() override
    {
        g_trace.clear();
        ProjectContext::ResetForTests();
        CancellationRoot::ResetForTests();
        TestGameInstaller::onSetup = nullptr;
        TestGameInstaller::waitAFrame = false;
        // The project installer is looked up in the resources under this name. It has to be
        // registered before a scene loads, because the project services must be ready when the
        // scene installer's Setup begins.
        runtime.GetResources().RegisterTemplate("ProjectInstaller", [](Platform::SceneObject& root) {
            root.AddComponent<TestProjectInstaller>();
        });
        // buildScene is read when the scene loads, not when it is registered here, so a test can
        // assign it after SetUp has run. Left empty, it gives a scene without objects.
        runtime.Scenes().RegisterScene("Game", [this](Platform::Scene& scene) {
            if (buildScene)
                buildScene(scene);
        });
    }
    void TearDown() override
    {
        // Scenes go first: as an installer's scene unloads, it unregisters its services from the
        // project context's container, which must therefore still exist.
        runtime.Scenes().UnloadAll();
        ProjectContext::ResetForTests();
        CancellationRoot::ResetForTests();
    }

    // Looks for the installer on root objects only and returns the first one found. With roots A,
    // Installer and B it passes over A and returns the one on the second root. When Setup waits a
    // frame, the installer comes back with its services not yet bound, so its game pointer is
    // still null.
    TestGameInstaller& LoadGame()
    {
        Platform::Scene& scene = runtime.Scenes().LoadScene("Game");
        for (std::size_t i = 0; i < scene.GetRootCount(); ++i)
            if (auto* installer = scene.GetRoot(i).GetComponent<TestGameInstaller>())
                return *installer;
        throw std::logic_error("no installer");
    }
    static void AddInstaller(Platform::Scene& scene) { scene.CreateObject("Installer").AddComponent<TestGameInstaller>(); }
    std::size_t IndexOf(const std::string& entry) const
    {
        // An entry that is absent yields g_trace.size(), which is how the tests express that
        // something did not happen.
        return static_cast<std::size_t>(std::find(g_trace.begin(), g_trace.end(), entry) - g_trace.begin());
    }
};

TEST_F(InstallerFixture, ProjectServicesAreInitialisedBeforeTheSceneInstallerSetupBegins)
{
    buildScene = AddInstaller;
    LoadGame();
    // Together the two comparisons fix a chain: project Setup, then project Init, then scene
    // Setup.
    EXPECT_LT(IndexOf("ProjectService.Init"), IndexOf("GameInstaller.Setup"));
    EXPECT_LT(IndexOf("ProjectInstaller.Setup"), IndexOf("ProjectService.Init"));
}

TEST_F(InstallerFixture, LogsSetupAndInjectionsInOrderWithColourTags)
{
    buildScene = AddInstaller;
    LoadGame();
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.Text);
    const std::vector<std::string> expected{
        "[InjectionFramework] <color=yellow>TestProjectInstaller</color> setup complete in <color=aqua>DontDestroyOnLoad</color>",
        "[InjectionFramework] <color=lime>TestProjectInstaller</color> injections complete",
        "[InjectionFramework] <color=yellow>TestGameInstaller</color> setup complete in <color=aqua>Game</color>",
        "[InjectionFramework] <color=lime>TestGameInstaller</color> injections complete",
    };
    // Comparing the full list also fails on an additional or repeated log line, which a search for
    // single messages would miss.
    EXPECT_EQ(lines, expected);
}

TEST_F(InstallerFixture, InjectsEverythingBeforeAnyInitInQueueOrderBoundServicesFirst)
{
    buildScene = [](Platform::Scene& scene) {
        scene.CreateObject("A").AddComponent<SceneScript>();
        AddInstaller(scene);
        auto& b = scene.CreateObject("B");
        // The script three levels down is added before the one on B itself, yet B is expected
        // ahead of B3. The walk therefore follows the hierarchy from parent to child, not the
        // order in which components were added.
        b.CreateChild("B1").CreateChild("B2").CreateChild("B3").AddComponent<SceneScript>();
        b.AddComponent<SceneScript>();
    };
    TestGameInstaller& installer = LoadGame();
    // Each Inject stands before the first Init, so an Init may rely on other objects having been
    // injected. OtherService is bound too but leaves no entry here, as it records nothing except
    // its disposal.
    const std::vector<std::string> expected{
        "GameInstaller.Setup", "GameService.Inject", "A.Inject", "B.Inject", "B3.Inject",
        "GameService.Init",    "A.Init",            "B.Init",   "B3.Init",
    };
    // Cuts off the project installer's entries, which come earlier and are covered by another
    // test.
    std::vector<std::string> gameTrace(g_trace.begin() + static_cast<long>(IndexOf("GameInstaller.Setup")), g_trace.end());
    EXPECT_EQ(gameTrace, expected);
    EXPECT_EQ(installer.game->project, &installer.Container()->Get<ProjectService>());
}

TEST_F(InstallerFixture, TheInstallersOwnRootIsNotWalked)
{
    buildScene = [](Platform::Scene& scene) {
        auto& root = scene.CreateObject("Installer");
        root.AddComponent<TestGameInstaller>();
        // The script is a proper injection target, so its missing entry can only come from where
        // it sits: below the installer's own root.
        root.CreateChild("UnderInstaller").AddComponent<SceneScript>();
    };
    LoadGame();
    EXPECT_EQ(IndexOf("UnderInstaller.Inject"), g_trace.size());
}

TEST_F(InstallerFixture, BindingsRegisterComponentsUnderTheirIdAndAComponentListedOnItsOwnObjectRunsTwice)
{
    buildScene = [](Platform::Scene& scene) {
        AddInstaller(scene);
        auto& object = scene.CreateObject("Bound");
        auto& script = object.AddComponent<SceneScript>();
        auto& binding = object.AddComponent<Binding>();
        binding.Id = "Hud";
        binding.Components.push_back(&script);
        auto& plain = scene.CreateObject("Plain");
        auto& other = plain.AddComponent<SceneScript>();
        // This binding keeps its default Id, and its component is then found by type alone, while
        // the one above needs "Hud" as well.
        auto& noId = plain.AddComponent<Binding>();
        noId.Components.push_back(&other);
    };
    TestGameInstaller& installer = LoadGame();
    DiContainer& container = *installer.Container();
    Platform::Scene& scene = *runtime.Scenes().GetSceneByName("Game");
    // Roots are numbered in creation order: 0 is the installer, 1 is Bound and 2 is Plain.
    SceneScript* bound = scene.GetRoot(1).GetComponent<SceneScript>();
    SceneScript* plain = scene.GetRoot(2).GetComponent<SceneScript>();
    EXPECT_EQ(&container.Get<SceneScript>(std::string("Hud")), bound);
    EXPECT_EQ(&container.Get<SceneScript>(), plain);
    // The script is handled once because the binding lists it and once more because the walk meets
    // it on its object. An Init or Dispose-related state in such a component has to tolerate the
    // repeat.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "Bound.Init"), 2);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "Bound.Inject"), 2);
}

TEST_F(InstallerFixture, ASetupEndingAfterQuitBeganWalksAndInjectsNothing)
{
    buildScene = [](Platform::Scene& scene) {
        AddInstaller(scene);
        scene.CreateObject("A").AddComponent<SceneScript>();
    };
    TestGameInstaller::waitAFrame = true;
    LoadGame();
    // Setup is still suspended in its one-frame wait at this point. The two frames that follow
    // would be enough for it to finish and inject if quitting did not prevent that.
    runtime.Quit();
    runtime.RunFrames(2);
    EXPECT_EQ(IndexOf("GameService.Inject"), g_trace.size());
    EXPECT_EQ(IndexOf("A.Inject"), g_trace.size());
    EXPECT_FALSE(log.Contains("TestGameInstaller</color> setup complete"));
}

TEST_F(InstallerFixture, TeardownUnregistersAndDisposesInBindingOrderAndLeavesSceneComponents)
{
    buildScene = [](Platform::Scene& scene) {
        AddInstaller(scene);
        scene.CreateObject("A").AddComponent<SceneScript>();
    };
    TestGameInstaller& installer = LoadGame();
    DiContainer* container = installer.Container();
    // Both flags start at the opposite of the expected value, so the test also fails if the
    // callback never runs.
    bool gameRegisteredAtDispose = true;
    bool otherRegisteredAtDispose = false;
    // The pointer argument only carries the type to look up and is never dereferenced, which is
    // why callers pass a typed null. A lookup of an unregistered type throws std::logic_error, and
    // that is turned into false.
    auto isRegistered = [container](auto* typeTag) {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        try
        {
            container->Get<T>();
            return true;
        }
        catch (const std::logic_error&)
        {
            return false;
        }
    };
    installer.game->onDispose = [&] {
        gameRegisteredAtDispose = isRegistered(static_cast<GameService*>(nullptr));
        otherRegisteredAtDispose = isRegistered(static_cast<OtherService*>(nullptr));
    };
    // Drops the setup entries so that the comparison below sees the teardown alone.
    g_trace.clear();
    runtime.Scenes().UnloadAll();
    EXPECT_FALSE(gameRegisteredAtDispose);
    EXPECT_TRUE(otherRegisteredAtDispose);
    // There is no "A.Dispose" although SceneScript is disposable: the installer disposes what it
    // bound and leaves components that were merely found on the scene walk.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"GameService.Dispose", "OtherService.Dispose"}));
    EXPECT_TRUE(log.Contains("[InjectionFramework] <color=teal>TestGameInstaller</color> disposed"));
}

TEST_F(InstallerFixture, TryInitASecondTimeDoesNothingAlsoWhenTheTemplateWasMissing)
{
    Platform::Runtime bare;  // no template registered in this runtime
    // Discards the context so that the next Instance() starts afresh. One message after two
    // TryInit calls shows that a failed first attempt also counts as done and is not retried.
    ProjectContext::ResetForTests();
    ProjectContext::Instance().TryInit();
    ProjectContext::Instance().TryInit();
    EXPECT_EQ(log.Count("[InjectionFramework] <color=red>ProjectInstaller</color> not found in Resources"), 1u);
}

TEST_F(InstallerFixture, TheSceneIsHeldUntilTheInjectionPassCompletes)
{
    struct Poller final : Platform::Component
    {
        void Update() override { ++updates; }
        int updates = 0;
    };
    Poller* poller = nullptr;
    buildScene = [&](Platform::Scene& scene) {
        AddInstaller(scene);
        poller = &scene.CreateObject("Poller").AddComponent<Poller>();
    };
    TestGameInstaller::waitAFrame = true;
    LoadGame();
    runtime.RunFrame();  // Setup resumes in this frame's routine phase, after the updates
    // Updates precede the routine phase, so without the hold the poller would already be at 1.
    // Injection finishes later in this same frame, and the next frame delivers the first update.
    EXPECT_EQ(poller->updates, 0);
    runtime.RunFrame();
    EXPECT_EQ(poller->updates, 1);
}

}  // namespace
}  // namespace Kestrane::InjectionFramework
