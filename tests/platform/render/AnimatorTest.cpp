/*
 * Steps animation by chosen amounts of time and checks the current state, the values written to
 * objects and the events sent. The fixture builds one launcher with a Barrel child and an animator
 * reading a two-layer state set; Evaluate moves that animator directly, without running a frame.
 * Tests of pausing and of ClipPlayer also advance through the runtime's frames. The rest parse
 * faulty content and load a state set through the resource store.
 */
#include "platform/render/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ClipPlayer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
namespace
{

// The numbers make results easy to read: Idle's height equals its position in the cycle, and Fire
// lasts half a second, so its normalised time runs at twice the clock. Show lists its events out
// of time order, and exists on both layers so that one Play can reach both. Overlay names no
// default state and so starts in Still, its first one.
constexpr const char* LauncherStates = R"({
  "Parameters": [{"Name": "IsFiring", "Type": "Bool"}, {"Name": "Offset", "Type": "Float", "Default": 0},
                 {"Name": "Shot", "Type": "Trigger"}],
  "Layers": [
    {"Name": "Base", "DefaultState": "Idle",
     "States": [
       {"Name": "Idle", "Tag": "Rest", "CycleOffsetParameter": "Offset",
        "Clip": {"Length": 1, "Loop": true,
                 "Tracks": [{"Property": "LocalPosition.y", "Keys": [{"Time": 0, "Value": 0}, {"Time": 1, "Value": 1}]}]}},
       {"Name": "Fire",
        "Clip": {"Length": 0.5, "Tracks": [{"Path": "Barrel", "Property": "LocalScale",
                 "Keys": [{"Time": 0, "Value": [1, 1, 1]}, {"Time": 0.5, "Value": [2, 2, 2]}]}]}},
       {"Name": "Show",
        "Clip": {"Length": 1, "Tracks": [{"Path": "Barrel", "Property": "Alpha",
                 "Keys": [{"Time": 0, "Value": 0}, {"Time": 1, "Value": 1}]}],
                 "Events": [{"Time": 1, "Name": "End"}, {"Time": 0.5, "Name": "Half"}]}},
       {"Name": "Aim", "Clip": {"Length": 1, "Loop": true, "Events": [{"Time": 0, "Name": "Tick"}]}}
     ],
     "Transitions": [
       {"From": "Any", "To": "Fire", "Conditions": [{"Parameter": "Shot"}]},
       {"From": "Fire", "To": "Idle", "HasExitTime": true, "ExitTime": 1},
       {"From": "Idle", "To": "Aim", "Conditions": [{"Parameter": "IsFiring", "Mode": "If"}]},
       {"From": "Aim", "To": "Idle", "Conditions": [{"Parameter": "IsFiring", "Mode": "IfNot"}]}
     ]},
    {"Name": "Overlay",
     "States": [{"Name": "Still"},
                {"Name": "Show", "Clip": {"Length": 1, "Tracks": [{"Path": "Barrel", "Property": "Color.r",
                 "Keys": [{"Time": 0, "Value": 0.5}]}]}}]}
  ]})";

// Records the messages its object gets, and may react to one.
class EventRecorder final : public Component
{
public:
    std::vector<std::string> Received;
    // Runs inside delivery, after the name is stored, so a handler that changes the animator still
    // leaves its event in Received.
    std::function<void(std::string_view)> OnReceived;

    bool OnMessage(std::string_view name) override
    {
        Received.emplace_back(name);
        if (OnReceived)
            OnReceived(name);
        return true;
    }
};

// The pointers are borrowed from the loaded scene, which the runtime keeps; they are valid only
// while that scene stays loaded.
struct AnimatorFixture : ::testing::Test
{
    Runtime runtime;
    Scene* scene = nullptr;
    SceneObject* launcher = nullptr;
    SpriteRenderer* barrel = nullptr;
    EventRecorder* events = nullptr;
    Animator* animator = nullptr;

    void SetUp() override
    {
        // A scene has to be registered before it is loaded. Its builder is empty because the
        // objects are added below, where the fixture can keep pointers to them.
        runtime.Scenes().RegisterScene("Test", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Test");
        launcher = &scene->CreateObject("Launcher");
        barrel = &launcher->CreateChild("Barrel").AddComponent<SpriteRenderer>();
        events = &launcher->AddComponent<EventRecorder>();
        animator = &launcher->AddComponent<Animator>(AnimatorController::FromJson(LauncherStates));
    }

    // Of the tracks in LauncherStates, only Idle's moves the launcher itself, so this reads Idle's
    // sampled value.
    float Height() const { return launcher->GetTransform().GetLocalPosition().y; }
};

TEST_F(AnimatorFixture, StartsInTheDefaultStateAndSamplesItsClip)
{
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Still");
    EXPECT_EQ(animator->GetCurrentStateTag(), "Rest");
    animator->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(Height(), 0.25f);
    // A zero step samples again without moving time: 0.25 played plus 0.5 offset gives 0.75. The
    // offset affects sampling only, so the normalised time below is 0.25 + 1 = 1.25 and does not
    // include it.
    animator->SetFloat("Offset", 0.5f);
    animator->Evaluate(0.0f);
    EXPECT_FLOAT_EQ(Height(), 0.75f) << "the offset parameter shifts the cycle";
    animator->Evaluate(1.0f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 1.25f) << "looping states count their loops";
}

TEST_F(AnimatorFixture, TriggerFiresOnceAndExitTimeReturns)
{
    animator->SetTrigger("Shot");
    EXPECT_TRUE(animator->IsTriggerSet("Shot"));
    // The step that takes the transition does not advance the new state: Fire is entered at time
    // 0, so the scale is still 1 and the 0.1 is not carried over.
    animator->Evaluate(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Fire");
    EXPECT_FALSE(animator->IsTriggerSet("Shot")) << "the transition uses the trigger up";
    EXPECT_EQ(barrel->GetTransform().GetLocalScale(), Vector3::One());
    // 0.25 s of a 0.5 s clip is halfway, so the scale is 1.5 and the exit time of 1 is not reached
    // yet.
    animator->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(barrel->GetTransform().GetLocalScale().x, 1.5f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Fire");
    // Fire has now played 0.5 s, which is normalised time 1, and the exit transition is taken
    // within this same call.
    animator->Evaluate(0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, BoolParametersDriveTransitionsBothWays)
{
    animator->SetBool("IsFiring", true);
    EXPECT_TRUE(animator->GetBool("IsFiring"));
    // Transitions are checked even when no time passes, so a zero step is enough to act on a
    // changed parameter.
    animator->Evaluate(0.0f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Aim");
    animator->Evaluate(0.0f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Aim") << "no transition to itself while the flag stays";
    animator->SetBool("IsFiring", false);
    animator->Evaluate(0.0f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, PlayFromANormalisedTimeOnEveryLayerAndEvaluateAtOnce)
{
    // Layer -1 starts the state on both layers, and 0.25 is a fraction of the clip, not seconds.
    // The state and time change inside Play; the zero step further down then samples the clips.
    animator->Play("Show", -1, 0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Show");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Show");
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.25f);
    animator->Evaluate(0.0f);
    EXPECT_FLOAT_EQ(barrel->GetColor().a, 0.25f);
    // The base layer's Show writes alpha and the overlay's writes red, so both values show that
    // neither layer wipes out the other's channel.
    EXPECT_FLOAT_EQ(barrel->GetColor().r, 0.5f) << "the later layer applies over the base";

    animator->Play("Idle", 0);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Show");
}

TEST_F(AnimatorFixture, EventsReachTheObjectsComponentsAtTheirMoments)
{
    // Starts at 0.25 and steps to 0.75, passing Half at 0.5. The next step goes to 1.25 and passes
    // End at 1, while alpha holds the value of its last key.
    animator->Play("Show", 0, 0.25f);
    animator->Evaluate(0.5f);
    EXPECT_EQ(events->Received, (std::vector<std::string>{"Half"}));
    animator->Evaluate(0.5f);
    EXPECT_EQ(events->Received, (std::vector<std::string>{"Half", "End"}));
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 1.25f) << "a state that does not loop goes on counting";
    EXPECT_FLOAT_EQ(barrel->GetColor().a, 1.0f);

    events->Received.clear();
    animator->SetBool("IsFiring", true);  // else Aim leaves at once
    animator->Play("Aim", 0);
    // Five steps of 0.5 cover two and a half loops. Tick sits at time 0, so it is due at 0, 1 and
    // 2: three times, including the start of the first loop.
    for (int i = 0; i < 5; ++i)
        animator->Evaluate(0.5f);
    EXPECT_EQ(events->Received, (std::vector<std::string>{"Tick", "Tick", "Tick"})) << "once per loop";
}

TEST_F(AnimatorFixture, AHandlerThatPlaysAnotherStateEndsTheOldStatesEvents)
{
    // This calls Play from inside Evaluate, while the animator is still sending the old state's
    // events. The animator has to notice the change before it sends the next one.
    events->OnReceived = [&](std::string_view name) {
        if (name == "Half")
            animator->Play("Idle", 0);
    };
    animator->Play("Show", 0);
    // One step of 2 passes both Half and End. End must not arrive, because the handler for Half
    // has already left Show.
    animator->Evaluate(2.0f);
    EXPECT_EQ(events->Received, (std::vector<std::string>{"Half"}));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, RealTimeAnimatorsRunWhileTheGameIsPaused)
{
    // The second animator shares the first one's controller yet ends at a different time, so
    // playing time belongs to the animator and not to the state set. It gets its own Barrel
    // because the clips address a child by that name.
    SceneObject& other = scene->CreateObject("Other");
    other.CreateChild("Barrel");
    Animator& scaled = other.AddComponent<Animator>(animator->GetController());
    animator->SetUpdateMode(AnimatorUpdateMode::Unscaled);
    runtime.GetClock().SetTimeScale(0.0f);
    // Thirty frames amount to half a second of unscaled time. The check allows a small error
    // because the time is summed frame by frame.
    runtime.RunFrames(30);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(scaled.GetNormalizedTime(), 0.0f);
}

TEST_F(AnimatorFixture, SwappingTheStateSetStartsItFromItsDefaults)
{
    // Both the parameter and the state are moved off their defaults first, otherwise the reset
    // could not be seen. The new set has the same content, so it is the swap itself that resets
    // them.
    animator->SetFloat("Offset", 0.7f);
    animator->Play("Fire");
    animator->SetController(AnimatorController::FromJson(LauncherStates));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("Offset"), 0.0f);
    // A null controller is accepted and leaves the animator without a state, reported as an empty
    // name.
    animator->SetController(nullptr);
    EXPECT_EQ(animator->GetCurrentStateName(), "");
}

TEST_F(AnimatorFixture, UnknownNamesAreRefusedWithAWarning)
{
    // The capture has to exist before the calls whose warnings it should hold.
    LogCapture log;
    // Offset exists but is a Float, so this is refused for its type; the two calls below fail
    // because the name is unknown.
    animator->SetBool("Offset", true);
    animator->SetTrigger("NoSuchTrigger");
    animator->Play("NoSuchState");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on Launcher has no bool parameter \"Offset\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no trigger parameter \"NoSuchTrigger\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on Launcher has no state \"NoSuchState\""));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, TestsCanSetTheStateRaiseEventsAndReadWhatWasPlayed)
{
    // This animator has no state set, so ForceState takes a name that no content defines.
    Animator& bare = scene->CreateObject("Chest").AddComponent<Animator>();
    EventRecorder& chestEvents = bare.GetSceneObject().AddComponent<EventRecorder>();
    bare.SetRecording(true);
    bare.ForceState("PopupOpening", 0.6f);
    EXPECT_EQ(bare.GetCurrentStateName(), "PopupOpening");
    EXPECT_FLOAT_EQ(bare.GetNormalizedTime(), 0.6f);
    bare.Evaluate(1.0f);
    EXPECT_FLOAT_EQ(bare.GetNormalizedTime(), 0.6f) << "a forced state holds until the test moves it";
    // Reaches the object's components at once, without an Evaluate.
    bare.RaiseEvent("ChestHasOpenedAnimEvent");
    EXPECT_EQ(chestEvents.Received, (std::vector<std::string>{"ChestHasOpenedAnimEvent"}));

    LogCapture quiet;
    // With recording on, names are kept as they were asked for, although there is no state set to
    // find them in.
    bare.Play("PopupIntro");
    bare.SetTrigger("Open");
    EXPECT_EQ(bare.GetPlayedStates(), (std::vector<std::string>{"PopupIntro"}));
    EXPECT_EQ(bare.GetSetTriggers(), (std::vector<std::string>{"Open"}));
}

TEST(AnimatorController, ContentFaultsAreNamed)
{
    struct Case
    {
        const char* Text;
        const char* Message;
    };
    // Each text is cut down to one kind of fault. For example, "Color.q" asks for a component that
    // does not exist, and a LocalScale key with two values is one short of the three it needs.
    const Case cases[] = {
        {R"({"Layers": [{"States": []}]})", "has no states"},
        {R"({"Layers": [{"States": [{"Name": "A"}], "DefaultState": "B"}]})", "no state \"B\""},
        {R"({"Layers": [{"States": [{"Name": "A"}, {"Name": "A"}]}]})", "appears twice"},
        {R"({"Layers": [{"States": [{"Name": "A"}], "Transitions": [{"To": "A", "Conditions": [{"Parameter": "P"}]}]}]})",
         "no parameter \"P\""},
        {R"({"Layers": [{"States": [{"Name": "A"}], "Transitions": [{"To": "A"}]}]})", "conditions or an exit time"},
        {R"({"Parameters": [{"Name": "P", "Type": "Int"}]})", "must be Bool, Float or Trigger"},
        {R"({"Layers": [{"States": [{"Name": "A", "Clip": {"Tracks": [{"Property": "Color.q", "Keys": [{"Value": 1}]}]}}]}]})",
         "names no component"},
        {R"({"Layers": [{"States": [{"Name": "A", "Clip": {"Tracks": [{"Property": "LocalScale", "Keys": [{"Value": [1, 2]}]}]}}]}]})",
         "must have 3 values"},
        {"[1, 2", "not a JSON object"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        // Faulty content must throw std::invalid_argument. Accepting it is reported as a failure,
        // and an exception of another type leaves the loop and fails the test.
        try
        {
            AnimatorController::FromJson(c.Text);
            ADD_FAILURE() << "accepted";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

TEST(AnimatorController, LoadsFromTheResourceStoreOnce)
{
    Runtime runtime;
    Resources& resources = runtime.GetResources();
    resources.RegisterText("Animations/Launcher", LauncherStates);
    const auto first = AnimatorController::Load(resources, "Animations/Launcher");
    ASSERT_NE(first, nullptr);
    // Compares pointers, not content: the second load has to return the very same state set.
    EXPECT_EQ(AnimatorController::Load(resources, "Animations/Launcher"), first);
    LogCapture log;
    // A missing resource gives null and a logged error, unlike faulty content, which throws.
    EXPECT_EQ(AnimatorController::Load(resources, "Animations/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator states not found: Animations/Missing"));
}

TEST(ClipPlayer, PlaysOneClipForwardOrReversed)
{
    Runtime runtime;
    runtime.Scenes().RegisterScene("Test", [](Scene&) {});
    Scene& scene = runtime.Scenes().LoadScene("Test");
    SceneObject& panel = scene.CreateObject("Panel");
    // The scale runs from 0 to 1 over one second, so it equals the player's time in every check
    // below.
    ClipPlayer& player = panel.AddComponent<ClipPlayer>(AnimationClip::FromJson(
        R"({"Length": 1, "Tracks": [{"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [0, 0, 0]},
            {"Time": 1, "Value": [1, 1, 1]}]}]})"));
    EXPECT_FLOAT_EQ(player.GetLength(), 1.0f);

    player.SetSpeed(-1.0f);
    // Reversed play runs from the current time down to 0, so the time is moved to the end first.
    // The first step then gives 1 - 0.25 = 0.75.
    player.SetTime(player.GetLength());
    player.Play();
    player.Step(0.25f);
    EXPECT_FLOAT_EQ(player.GetTime(), 0.75f);
    EXPECT_FLOAT_EQ(panel.GetTransform().GetLocalScale().x, 0.75f);
    // The step is longer than the 0.75 left. Time stops at 0 instead of going negative, playing
    // ends, and the final pose is still applied.
    player.Step(1.0f);
    EXPECT_FLOAT_EQ(player.GetTime(), 0.0f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(panel.GetTransform().GetLocalScale().x, 0.0f);

    player.SetSpeed(1.0f);
    player.Play();
    // Here the runtime's frames move the player, where the steps above were made by hand.
    runtime.RunFrames(30);
    EXPECT_NEAR(player.GetTime(), 0.5f, 1e-5f);
    EXPECT_TRUE(player.IsPlaying());
}

}  // namespace
}  // namespace Platform
