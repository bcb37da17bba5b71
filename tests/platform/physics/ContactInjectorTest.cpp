/*
 * Passes hand-built contacts through ContactInjector, with no collider or frame step involved, and
 * checks who hears them. Recorders add a line to the fixture's trace and keep a copy of each
 * contact; TakeTrace empties the trace, so each check covers what was sent since the last one.
 */
#include "platform/physics/ContactInjector.h"

#include "platform/core/Log.h"
#include "tests/platform/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform
{
namespace
{

class FailingReceiver final : public Component
{
public:
    void OnContactStay(const Contact&) override { throw std::runtime_error("bad stay"); }
};

struct ContactInjection : PhysicsFixture
{
};

TEST_F(ContactInjection, DeliversAContactWithoutGeometryToAComponentOrAnObject)
{
    SceneObject& ball = scene->CreateObject("Ball");
    auto& first = ball.AddComponent<ContactRecorder>(trace);
    auto& second = ball.AddComponent<ContactRecorder>(trace);
    SceneObject& beam = scene->CreateObject("Beam");
    std::string tag = "JediLaserBeam";

    ContactInjector::Enter(first, Contact{.OtherObject = &beam, .OtherLayer = Layer("LaserBeam"), .OtherTag = tag});
    tag = "overwritten";  // the injected tag is kept as a real contact's would be
    ContactInjector::Stay(ball, Contact{.OtherObject = &beam, .OtherLayer = Layer("LaserBeam"), .OtherTag = "LaserBeam"});
    // Enter was aimed at first alone and gives one line; Stay was aimed at the object and gives
    // one line for each of its two recorders.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Enter Ball<-Beam", "Stay Ball<-Beam", "Stay Ball<-Beam"}));
    EXPECT_EQ(first.Received[0].OtherTag, "JediLaserBeam");
    EXPECT_EQ(first.Received[0].OtherLayer, Layer("LaserBeam"));
    EXPECT_EQ(second.Received[0].OtherTag, "LaserBeam");

    second.SetEnabled(false);
    // Sent to the object, Exit still reaches first; sent straight to second, Enter is dropped
    // because second is disabled.
    ContactInjector::Exit(ball, Contact{.OtherObject = &beam});
    ContactInjector::Enter(second, Contact{.OtherObject = &beam});
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"Exit Ball<-Beam"}) << "a disabled component hears nothing";
}

TEST_F(ContactInjection, AnExceptionIsLoggedLikeTheStepDoes)
{
    SceneObject& ball = scene->CreateObject("Ball");
    // Added ahead of the recorder, so the recorder's line proves delivery goes on past the throw.
    ball.AddComponent<FailingReceiver>();
    ball.AddComponent<ContactRecorder>(trace);
    SceneObject& saw = scene->CreateObject("Saw");
    LogCapture log;
    ContactInjector::Stay(ball, Contact{.OtherObject = &saw});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in OnContactStay of FailingReceiver on 'Ball': bad stay"));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"Stay Ball<-Saw"});
}

}  // namespace
}  // namespace Platform
