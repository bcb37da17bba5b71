/*
 * Drives a scene's services from binding to teardown. Awake fetches the project container, holds
 * the scene's updates and starts the StartUp routine, which awaits Setup, queues the scene's
 * components, injects the queue and then lets updates run. BindObject feeds two lists: the
 * injection queue, used up during start-up, and the registry list, kept so that OnDestroy can undo
 * the bindings. An installer in the persistent scene neither walks nor holds its scene.
 */
#include "src/frameworks/injection/Installer.h"

#include "src/frameworks/injection/Binding.h"
#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/injection/IDisposable.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/ProjectContext.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

namespace Kestrane::InjectionFramework
{
namespace
{
const std::string Tag = "[InjectionFramework] ";
}

const std::string& Installer::ClassName() const { return Platform::TypeName::ShortOf(*this); }

// No scene at all counts as persistent, so wherever this returns false the scene pointer can be
// dereferenced.
bool Installer::LivesInPersistentScene() const
{
    const Platform::Scene* scene = GetSceneObject().GetScene();
    return scene == nullptr || scene->IsPersistent();
}

void Installer::Awake()
{
    GetSceneObject().SetName("#" + ClassName() + "#");
    // The project installer passes through this Awake as well. TryInit sets its flag before
    // creating anything, so a nested call returns at once.
    ProjectContext::Instance().TryInit();
    _diContainer = &ProjectContext::Instance().GetDiContainer();
    _injectionQueue.clear();
    _registryList.clear();
    // Nothing of the scene may start or update before the injection pass has filled its fields.
    if (!LivesInPersistentScene())
        GetSceneObject().GetScene()->SetUpdatesHeld(true);
    StartRoutine(StartUp());
}

void Installer::Start()
{
    if (m_movedToFront)
        return;
    m_movedToFront = true;
    GetSceneObject().SetAsFirstSibling();
}

Platform::Routine Installer::StartUp()
{
    co_await Setup();
    Platform::Scene* scene = GetSceneObject().GetScene();
    // Setup may have waited across the application's quit; in that case nothing is walked,
    // injected or given its Init.
    if (CancellationRoot::Token().IsCancellationRequested())
        co_return;
    SetupSceneObjects();
    Platform::Log::Debug(Tag + DiContainer::GetColoredText(ClassName(), "yellow") + " setup complete in " +
                         DiContainer::GetColoredText(scene != nullptr ? scene->GetName() : std::string(), "aqua"));
    InjectQueue();
    Platform::Log::Debug(Tag + DiContainer::GetColoredText(ClassName(), "lime") + " injections complete");
    if (!LivesInPersistentScene())
        scene->SetUpdatesHeld(false);
}

void Installer::BindObject(Platform::Object& object, std::optional<std::string> id)
{
    ContainerRegistry registry(object, std::move(id));
    // Registration comes first: if it throws on a duplicate id, the object enters neither list,
    // and teardown will not unregister a binding that was never made.
    _diContainer->RegisterInstance(registry);
    _registryList.push_back(registry);
    _injectionQueue.push_back(registry);
}

void Installer::SetupSceneObjects()
{
    if (LivesInPersistentScene())
        return;
    std::vector<Platform::SceneObject*> roots;
    GetSceneObject().GetScene()->GetRootObjects(roots);
    for (Platform::SceneObject* root : roots)
    {
        // An installer's own root stays out of the walk, with everything below it.
        if (root->GetComponent<Installer>() != nullptr)
            continue;
        IterateAndSetupComponentsRecursively(*root);
    }
}

// Goes depth first, parent before children, which fixes the order of injection and Init: a root A
// with children B and C queues A, B, C. Services bound in Setup are already ahead of them.
void Installer::IterateAndSetupComponentsRecursively(Platform::SceneObject& object)
{
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
        if (auto* binding = dynamic_cast<Binding*>(&object.GetComponentAt(i)))
            for (Platform::Component* component : binding->Components)
                BindObject(*component, binding->Id);
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
        _injectionQueue.push_back(ContainerRegistry(object.GetComponentAt(i)));
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        IterateAndSetupComponentsRecursively(object.GetChild(i));
}

void Installer::InjectQueue()
{
    std::vector<Platform::Object*> pass;
    while (!_injectionQueue.empty())
    {
        Platform::Object* object = _injectionQueue.front().Object;
        // The record is popped before Inject runs, and the loop tests the queue afresh each time,
        // so an object bound during an injection joins this same pass.
        _injectionQueue.pop_front();
        _diContainer->Inject(object);
        pass.push_back(object);
    }
    // A separate loop, so that an Init can use any other object of the pass with its fields
    // already filled.
    for (Platform::Object* object : pass)
        if (auto* initializable = dynamic_cast<IInitializable*>(object))
            initializable->Init();
}

void Installer::OnDestroy()
{
    for (const ContainerRegistry& registry : _registryList)
    {
        // Goes binding by binding: with A, B and C bound, B's Dispose runs when A and B are no
        // longer registered but C still is. Objects held in m_owned stay alive until the loop
        // below.
        _diContainer->Unregister(registry);
        if (auto* disposable = dynamic_cast<IDisposable*>(registry.Object))
            disposable->Dispose();
    }
    _registryList.clear();
    Platform::Log::Debug(Tag + DiContainer::GetColoredText(ClassName(), "teal") + " disposed");
    // Popping from the back fixes the order of destruction, newest first; clearing a std::vector
    // leaves that order unspecified.
    while (!m_owned.empty())
        m_owned.pop_back();
}

void Installer::OnApplicationQuit() { CancellationRoot::Cancel(); }

void Installer::PrintRegisteredTypes() const
{
    std::string text;
    for (const ContainerRegistry& registry : _registryList)
        text += Platform::TypeName::Full(registry.Type) + "\n";
    Platform::Log::Debug(text);
}

void Installer::PrintContainer() const
{
    std::string text;
    // The container shows up in this list too, since it registers itself when built.
    for (const Platform::Object* object : _diContainer->GetAllInstances())
        text += Platform::TypeName::FullOf(*object) + "\n";
    Platform::Log::Debug(text);
}

}  // namespace Kestrane::InjectionFramework
