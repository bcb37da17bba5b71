/*
 * Checks the text of the build label and the conditions under which its overlay panel appears. The
 * label test calls the formatter directly, while the overlay tests build an OverlayRig, run a
 * frame so that the component starts, fire the publisher's init event and then read the panel, the
 * label text and the publisher's call counts. The developer switch is shared static state, so the
 * fixture turns it on before a test and off after it.
 */
#include "src/frameworks/devtools/DebugBuildInfo.h"

#include "src/frameworks/devtools/DeveloperAids.h"

#include "platform/core/FixedWallClock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Pelacor::BuildInfo
{
namespace
{
// Dereferences the result of FromParts unchecked, so pass only parts that form a real date and
// time.
Platform::DateTime At(int year, int month, int day, int hour, int minute)
{
    return *Platform::DateTime::FromParts(year, month, day, hour, minute);
}

TEST(DebugBuildInfo, LabelNamesTheBuildAndCutsLongDeviceModels)
{
    struct Case
    {
        const char* Model;
        const char* Expected;
    };
    // The limit is 20 characters: the 20-letter model stays whole, while the 21-letter one keeps
    // its first 20 and gains three dots. An empty model still leaves its separators, hence the two
    // spaces in the last row.
    const Case cases[] = {
        {"Pixel 7", "OrbBurst B V:1.4.0(211) Pixel 7 05/14 01:20"},
        {"ABCDEFGHIJKLMNOPQRST", "OrbBurst B V:1.4.0(211) ABCDEFGHIJKLMNOPQRST 05/14 01:20"},
        {"ABCDEFGHIJKLMNOPQRSTU", "OrbBurst B V:1.4.0(211) ABCDEFGHIJKLMNOPQRST... 05/14 01:20"},
        // Characters are code points: a cut never splits a multi-byte letter.
        {"ééééééééééééééééééééé", "OrbBurst B V:1.4.0(211) éééééééééééééééééééé... 05/14 01:20"},
        {"", "OrbBurst B V:1.4.0(211)  05/14 01:20"},
    };
    for (const Case& c : cases)
    {
        // The hour is printed on a 12-hour clock with no AM or PM mark, so 13:20 comes out as
        // 01:20.
        const std::string label = DebugBuildInfo::FormatLabel({.ProductName = "OrbBurst",
                                                               .TestCohort = "B",
                                                               .ApplicationVersion = "1.4.0",
                                                               .BuildVersion = "211",
                                                               .DeviceModel = c.Model,
                                                               .LocalNow = At(2023, 5, 14, 13, 20)});
        EXPECT_EQ(label, c.Expected);
    }
}

/// An overlay in a scene, with a recording publisher, a fixed local clock (UTC+2) and a kill switch the
/// test sets. One per case: each case needs a publisher that has not started yet.
struct OverlayRig
{
    // Declared first and so destroyed last, after the publisher and clock it holds addresses of.
    // That order is why the destructor has to unload the scenes by hand.
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    // The offset is in seconds: 07:05 plus 7200 seconds gives the 09:05 seen in the expected
    // labels.
    Platform::FixedWallClock wallClock{At(2023, 5, 14, 7, 5), 2 * 3600};
    Platform::SceneObject* panel = nullptr;
    Platform::UI::Text* label = nullptr;
    DebugBuildInfo* overlay = nullptr;
    bool killSwitch = true;

    OverlayRig()
    {
        runtime.SetService<Platform::PublisherService>(&publisher);
        runtime.SetService<Platform::WallClock>(&wallClock);
        runtime.GetDevice().ApplicationVersion = "1.4.0";
        runtime.GetDevice().DeviceModel = "Pixel 7";
        publisher.SetTestCohortName("B");
        runtime.Scenes().RegisterScene("Boot", [](Platform::Scene&) {});
        Platform::SceneObject& root = runtime.Scenes().LoadScene("Boot").CreateObject("BuildInfo");
        // The panel is a child of the overlay's object, so hiding it takes the label off the
        // screen but leaves the object that carries the component active.
        panel = &root.CreateChild("Panel");
        label = &panel->CreateChild("Label").AddComponent<Platform::UI::Text>();
        // Start runs in the first frame, not here, so the setters below still come in time.
        overlay = &root.AddComponent<DebugBuildInfo>();
        overlay->SetDebugInfo(panel);
        overlay->SetLabel(label);
        overlay->SetBuildInfo({.buildVersion = "211"});
        // The lambda reads the field at each call, so a test may change killSwitch after
        // construction. It captures this, so the rig must stay where it was built.
        overlay->SetDebugInfoSwitch([this] { return killSwitch; });
    }
    // The overlay lets go of the publisher when it is destroyed, so the scenes go before the services.
    ~OverlayRig() { runtime.Scenes().UnloadAll(); }
};

struct OverlayFixture : ::testing::Test
{
    void SetUp() override { DeveloperAids::SetEnabled(true); }
    void TearDown() override { DeveloperAids::SetEnabled(false); }
};

TEST_F(OverlayFixture, ShowsOnlyInATestBuildWithTheKillSwitchOnInADeveloperRun)
{
    struct Case
    {
        bool IsTestMode;
        bool KillSwitch;
        bool IsDeveloperRun;
        bool IsShown;
    };
    // The first row has all three conditions on, and each other row turns off exactly one, so a
    // failing row points at the condition that was ignored.
    const Case cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.IsTestMode << c.KillSwitch << c.IsDeveloperRun);
        OverlayRig rig;
        rig.publisher.SetTestMode(c.IsTestMode);
        rig.killSwitch = c.KillSwitch;
        // Overrides what SetUp chose, and does so before the frame in which the overlay starts.
        DeveloperAids::SetEnabled(c.IsDeveloperRun);
        rig.runtime.RunFrame();  // Start: kept across loads, hidden, listening
        EXPECT_EQ(rig.overlay->GetSceneObject().GetScene(), &rig.runtime.Scenes().GetPersistentScene());
        EXPECT_FALSE(rig.panel->IsActiveSelf());
        EXPECT_EQ(rig.label->GetText(), "");

        rig.publisher.FireInitFinished();
        EXPECT_EQ(rig.panel->IsActiveSelf(), c.IsShown);
        // The text and the single status request are expected in hidden rows too: the conditions
        // decide only whether the panel is active.
        EXPECT_EQ(rig.label->GetText(), "OrbBurst B V:1.4.0(211) Pixel 7 05/14 09:05");
        EXPECT_EQ(rig.publisher.CallCount("RequestAppUpdateStatus"), 1u);

        // Destroyed while the publisher is still alive, so that the listener count can show the
        // overlay unsubscribed.
        rig.runtime.DestroyImmediate(rig.overlay->GetSceneObject());
        EXPECT_EQ(rig.publisher.InitFinishedListenerCount(), 0u);
    }
}

TEST_F(OverlayFixture, StaysHiddenUntilTheServiceStartsAndWhenNoStatusComes)
{
    OverlayRig rig;
    rig.publisher.SetTestMode(true);
    // The request is accepted but never answered. The empty label at the end shows that the text
    // is written when the status arrives, not when the init event fires.
    rig.publisher.SetAppUpdateStatusDelivery(Platform::ScriptedDelivery::Never);
    rig.runtime.RunFrames(30);
    EXPECT_FALSE(rig.panel->IsActiveSelf());
    rig.publisher.FireInitFinished();
    rig.runtime.RunFrames(30);
    EXPECT_FALSE(rig.panel->IsActiveSelf());
    EXPECT_EQ(rig.label->GetText(), "");
}

TEST_F(OverlayFixture, AStatusArrivingAfterTheOverlayWentIsIgnored)
{
    OverlayRig rig;
    rig.publisher.SetTestMode(true);
    // Delivery one frame later leaves a gap between request and answer, and the overlay is
    // destroyed inside it.
    rig.publisher.SetAppUpdateStatusDelivery(Platform::ScriptedDelivery::NextFrame);
    rig.runtime.RunFrame();
    rig.publisher.FireInitFinished();
    rig.runtime.DestroyImmediate(rig.overlay->GetSceneObject());
    rig.runtime.RunFrames(3);  // the status callback finds no overlay and does nothing (ASan watches)
    // A count of one proves the request had gone out, so an answer really was pending when the
    // overlay went.
    EXPECT_EQ(rig.publisher.CallCount("RequestAppUpdateStatus"), 1u);
}

TEST_F(OverlayFixture, AServiceStartedBeforeTheOverlayIsHeardAtOnceButWithoutAKillSwitchNothingShows)
{
    OverlayRig rig;
    // A missing switch counts as off, even with test mode and the developer run both on.
    rig.overlay->SetDebugInfoSwitch(nullptr);
    rig.publisher.SetTestMode(true);
    rig.publisher.FireInitFinished();
    rig.runtime.RunFrame();  // Start: the late listener is called during registration
    EXPECT_FALSE(rig.panel->IsActiveSelf());
    EXPECT_EQ(rig.label->GetText(), "OrbBurst B V:1.4.0(211) Pixel 7 05/14 09:05");
}

}  // namespace
}  // namespace Pelacor::BuildInfo
