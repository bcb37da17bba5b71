#pragma once

#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrane::InjectionFramework
{

/// The composition root of one scene. When its object is created it binds its services in `Setup`,
/// walks its scene, injects everything queued and then calls `Init` in queue order; when its object is
/// destroyed it unregisters and disposes what it bound, in binding order.
class Installer : public Platform::Component
{
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    /// Logs the full class names of this installer's bindings, one a line.
    void PrintRegisteredTypes() const;
    /// Logs the full class names of every object in the project container, one a line.
    void PrintContainer() const;

protected:
    /// Binds the services of this installer; the start-up waits until the returned routine ends.
    virtual Platform::Routine Setup() = 0;

    template <class T>
    T& FromNew(std::optional<std::string> id = std::nullopt)
    {
        auto created = std::make_unique<T>();
        T& result = *created;
        m_owned.push_back(std::move(created));
        BindObject(result, std::move(id));
        return result;
    }
    template <class T>
    T& FromNewComponent(std::optional<std::string> id = std::nullopt)
    {
        T& result = GetSceneObject().AddComponent<T>();
        BindObject(result, std::move(id));
        return result;
    }
    void BindObject(Platform::Object& object, std::optional<std::string> id = std::nullopt);

    /// Takes ownership of an object made elsewhere (an instance the installer created from a template is
    /// owned by its scene instead and needs none of this).
    template <class T>
    T& Own(std::unique_ptr<T> object)
    {
        T& result = *object;
        m_owned.push_back(std::move(object));
        return result;
    }

private:
    Platform::Routine StartUp();
    void SetupSceneObjects();
    void IterateAndSetupComponentsRecursively(Platform::SceneObject& object);
    void InjectQueue();
    const std::string& ClassName() const;
    bool LivesInPersistentScene() const;

    DiContainer* _diContainer = nullptr;
    std::deque<ContainerRegistry> _injectionQueue;
    std::vector<ContainerRegistry> _registryList;
    // Services made by FromNew; released after teardown, in reverse order of creation.
    std::vector<std::unique_ptr<Platform::Object>> m_owned;
    bool m_movedToFront = false;
};

}  // namespace Kestrane::InjectionFramework
