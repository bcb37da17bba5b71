/*
 * Gives contact tests a runtime, a contact world and helpers that place shapes which report what
 * they hear. Circle, Box and Edge each build an object with a collider and a ContactRecorder, and
 * these recorders write to the fixture's one trace, so its lines show delivery order across
 * objects. A test builds shapes, runs frames and then takes the trace.
 */
#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactWorld.h"
#include "platform/physics/EdgeCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{

/// Writes every contact it receives to a shared trace as "Enter A<-B" (receiver, then the other object),
/// and can act on it: destroy, enable, throw...
class ContactRecorder final : public Component
{
public:
    explicit ContactRecorder(std::vector<std::string>& trace) : m_trace(trace) {}

    std::function<void(ContactPhase, const Contact&)> Action;
    std::vector<Contact> Received;

    void OnContactEnter(const Contact& contact) override { Handle(ContactPhase::Enter, "Enter", contact); }
    void OnContactStay(const Contact& contact) override { Handle(ContactPhase::Stay, "Stay", contact); }
    void OnContactExit(const Contact& contact) override { Handle(ContactPhase::Exit, "Exit", contact); }

private:
    // Records first and acts last: Action may destroy this very object, so no member may be
    // touched after it returns. OtherObject is read without a check and must not be null.
    void Handle(ContactPhase phase, const char* word, const Contact& contact)
    {
        m_trace.push_back(std::string(word) + " " + GetSceneObject().GetName() + "<-" + contact.OtherObject->GetName());
        Received.push_back(contact);
        if (Action)
            Action(phase, contact);
    }

    std::vector<std::string>& m_trace;
};

/// A runtime with a contact world on a small fixed layer table and one scene to build in.
struct PhysicsFixture : ::testing::Test
{
    // A listed pair reports in both directions; a pair left out, such as Ball with Ball, never
    // does.
    static constexpr const char* LayerText = R"({
        "Layers": ["Default", "Ball", "Bullet", "Wall", "LaserBeam"],
        "Contacts": [["Ball", "Bullet"], ["Ball", "LaserBeam"], ["Bullet", "Wall"]],
        "Gravity": [0, -12.5]
    })";

    Runtime runtime;
    // Held by pointer so a test can drop the world and make another.
    std::unique_ptr<ContactWorld> world;
    Scene* scene = nullptr;
    std::vector<std::string> trace;

    void SetUp() override
    {
        // Registered before the world is made, so the layer table is there for it to read.
        runtime.GetResources().RegisterText("CollisionLayers", LayerText);
        world = std::make_unique<ContactWorld>(runtime);
        runtime.Scenes().RegisterScene("Field", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Field");
    }
    void TearDown() override { world.reset(); }

    int Layer(const char* name) const { return world->NameToLayer(name); }

    // Builds in the scene the fixture currently points to; a test that loads the scene again has
    // to update that pointer first.
    SceneObject& Place(const std::string& name, Vector2 at, const char* layer)
    {
        SceneObject& object = scene->CreateObject(name);
        object.SetLayer(Layer(layer));
        object.GetTransform().SetPosition(at);
        return object;
    }
    CircleCollider& Circle(const std::string& name, Vector2 at, float radius, const char* layer = "Ball")
    {
        SceneObject& object = Place(name, at, layer);
        auto& collider = object.AddComponent<CircleCollider>();
        collider.SetRadius(radius);
        object.AddComponent<ContactRecorder>(trace);
        return collider;
    }
    BoxCollider& Box(const std::string& name, Vector2 at, Vector2 size, const char* layer = "Bullet", float degrees = 0.0f)
    {
        SceneObject& object = Place(name, at, layer);
        object.GetTransform().SetEulerAngles({0.0f, 0.0f, degrees});
        auto& collider = object.AddComponent<BoxCollider>();
        collider.SetSize(size);
        object.AddComponent<ContactRecorder>(trace);
        return collider;
    }
    EdgeCollider& Edge(const std::string& name, std::vector<Vector2> points, const char* layer = "Wall")
    {
        // The object sits at the origin unrotated, so the points are world positions as well.
        SceneObject& object = Place(name, {}, layer);
        auto& collider = object.AddComponent<EdgeCollider>();
        collider.SetPoints(points);
        object.AddComponent<ContactRecorder>(trace);
        return collider;
    }
    // Returns the recorder the helpers added, even after a test adds a second. The collider's
    // object must have one, since the result is dereferenced unchecked.
    static ContactRecorder& RecorderOf(Collider& collider)
    {
        return *collider.GetSceneObject().GetComponent<ContactRecorder>();
    }
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

}  // namespace Platform
