/*
 * Checks the reward spinner, whose arrow sweeps over five multiplier segments, inside two small
 * host screens that stand for a won and a lost level. Show opens a host and starts the widget with
 * a reward, and MultiplyAt answers the video with the arrow at a chosen place. Payment, the burst
 * of flying icons, hiding and the call back to the host follow at set times, so the tests step the
 * clock and look at the wallet, the recorded bursts and the host's counter in between. Skipping
 * ends the spinner without a video, and pays the plain reward on a won level but nothing on a lost
 * one.
 */
#include "src/screens/level_end/ICurrencyBurstEffect.h"
#include "tests/support/PictureChecks.h"
#include "src/screens/level_end/IHasSpinnerWidget.h"
#include "src/screens/level_end/SpinnerWidget.h"
#include "src/screens/level_end/SpinnerWidgetTemplate.h"

#include "src/core/data/InventoryType.h"
#include "src/core/services/GameAdsManager.h"
#include "src/frameworks/ui_frame/ScreenTemplates.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UIScreen.h"
#include "src/frameworks/ui_frame/UISettings.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/os/Localization.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Game::Utils::SuperNumber;

/// A screen that embeds the spinner, as the level-complete (won) and game-over (lost) screens do.
template <bool IsLevelComplete>
class SpinnerHost final : public Kestrane::UIFramework::UIScreen<>, public IHasSpinnerWidget
{
public:
    // Counted rather than flagged, so a test can tell one call from a repeated one.
    void AfterSpinnerWidget() override { ++AfterSpinner; }
    SpinnerWidget* Widget = nullptr;
    int AfterSpinner = 0;

protected:
    // Widget must be set by then: the template's build function fills it in, and Create is called
    // through it without a check.
    void OnCreated() override { Widget->Create(*this, IsLevelComplete); }
};
using WinHost = SpinnerHost<true>;
using LoseHost = SpinnerHost<false>;

// Keeps the type and number of each burst and ignores the place it starts from, so tests compare
// amounts without depending on layout.
class RecordingBursts final : public Platform::Object, public ICurrencyBurstEffect
{
public:
    struct Burst
    {
        InventoryType Type;
        int Count;
        // Lets whole lists of bursts be compared in one EXPECT_EQ, order included.
        bool operator==(const Burst&) const = default;
    };
    void CoinsOrDiamondsToInventory(InventoryType type, Platform::Vector3, int count) override { Bursts.push_back({type, count}); }
    std::vector<Burst> Bursts;
};

template <class THost>
void RegisterHost(Platform::Resources& resources, const std::string& path)
{
    // The build function makes the spinner under the screen's root and gives the host its pointer,
    // which the host uses when it is created.
    Kestrane::UIFramework::ScreenTemplates::Register<THost>(resources, path, [](Platform::SceneObject& root, THost& host) {
        host.Widget = &SpinnerWidgetTemplate::Build(
            root, {.Size = {SpinnerWidgetTemplate::Width, SpinnerWidgetTemplate::Height}});
    });
}

class SpinnerWidgetTest : public ::testing::Test
{
protected:
    UI::Components::Testing::ScreensRig rig;
    RecordingBursts bursts;
    Game::Ads::GameAdsManager* ads = nullptr;
    Kestrane::UIFramework::UIFrame* frame = nullptr;

    void SetUp() override
    {
        rig.core.AddOptional(bursts);
        rig.Start();
        using Kestrane::InjectionFramework::ContainerRegistry;
        ads = &rig.core.runtime.Scenes().GetPersistentScene().CreateObject("Ads").AddComponent<Game::Ads::GameAdsManager>();
        // The advert gate is registered first so others can be given it, then gets its own
        // dependencies, and is initialised after that.
        rig.core.container.RegisterInstance(ContainerRegistry(*ads));
        rig.core.container.Inject(ads);
        ads->Init();
        rig.core.publisher.SetRewardedVideoAvailable(true);

        Platform::Resources& resources = rig.core.runtime.GetResources();
        RegisterHost<WinHost>(resources, "UI/Test/WinHost");
        RegisterHost<LoseHost>(resources, "UI/Test/LoseHost");
        Kestrane::UIFramework::UISettings settings;
        settings.layers = {{.Name = "Panels", .LayerType = Kestrane::UIFramework::LayerType::Panel,
                            .Screens = {{.Template = "UI/Test/WinHost"}, {.Template = "UI/Test/LoseHost"}}}};
        frame = &settings.BuildUIFrame();
        Kestrane::InjectionFramework::DiContainer& container = rig.core.container;
        // Attached before Initialize so that screens made from then on get their components
        // injected, the spinner among them.
        frame->OnScreenCreated.AddListener([&container](Kestrane::UIFramework::UIScreenBase& screen) {
            container.InjectAllComponentsOn(screen.GetSceneObject());
        });
        frame->Initialize(nullptr);
    }

    // The advert gate lets go of the publisher when destroyed, and the rig's publisher goes before the
    // persistent scene does.
    void TearDown() override { rig.core.runtime.DestroyImmediate(ads->GetSceneObject()); }

    // Opens the host, or uses it as it is when already open, then starts a showing and runs 20
    // frames, a third of a second. Times in the tests count from after that.
    template <class THost>
    SpinnerWidget& Show(SuperNumber coins, int gems)
    {
        frame->Open<THost>();
        SpinnerWidget& widget = *frame->GetScreen<THost>()->Widget;
        widget.Show(coins, gems);
        rig.Frames(20);  // popped in
        return widget;
    }
    WinHost& Win() { return *frame->GetScreen<WinHost>(); }
    LoseHost& Lose() { return *frame->GetScreen<LoseHost>(); }
    // Adding a half before the cut rounds to the nearest frame: 0.85 s is 51 frames.
    void Seconds(double seconds) { rig.Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    /// Presses multiply; the video answers a frame later, by when the arrow has been put at `arrowX`.
    void MultiplyAt(SpinnerWidget& widget, float arrowX, bool watched = true)
    {
        rig.core.publisher.SetRewardedVideoOutcome(watched, Platform::ScriptedDelivery::NextFrame);
        // The order matters: Multiply stops the sweep, so the arrow then stays where it is put,
        // and the frame that follows delivers the video's answer. The segment is therefore read
        // from the chosen place and not from where the sweep happened to be.
        widget.Multiply();
        Platform::UI::RectTransform& arrow = *widget.spinnerArrow.Get();
        arrow.SetAnchoredPosition({arrowX, arrow.GetAnchoredPosition().y});
        rig.Frames();
    }
    double Wallet(InventoryType type) const { return static_cast<double>(rig.core.inventory.Get(type)); }
    static std::string TextOf(const Platform::WeakRef<Platform::UI::Text>& text) { return text.Get()->GetText(); }
    static bool Interactable(const Platform::WeakRef<Platform::UI::Button>& button) { return button.Get()->IsInteractable(); }
};

TEST_F(SpinnerWidgetTest, TheSegmentsAreSymmetricWithTheLargestMultiplierInTheMiddle)
{
    struct Case
    {
        const char* What;
        bool Win;
        std::vector<std::string> Labels;
    };
    // The two hosts differ in the flag they pass to Create, which changes the second and fourth
    // segments from x2 to x2.5.
    const Case cases[] = {
        {"level complete", true, {"x1.5", "x2", "x3", "x2", "x1.5"}},
        {"game over", false, {"x1.5", "x2.5", "x3", "x2.5", "x1.5"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        SpinnerWidget& widget = c.Win ? Show<WinHost>(SuperNumber::ConvertToSuperNumber(10.0), 1)
                                      : Show<LoseHost>(SuperNumber::ConvertToSuperNumber(10.0), 1);
        std::vector<std::string> labels;
        for (const SpinnerResultSegment& segment : widget.spinnerResultSegments)
            labels.push_back(TextOf(segment.text));
        EXPECT_EQ(labels, c.Labels);
        EXPECT_TRUE(widget.IsSweeping());
    }
}

TEST_F(SpinnerWidgetTest, AWatchedVideoPaysTheRewardTimesTheSegmentUnderTheArrow)
{
    SpinnerWidget& widget = Show<WinHost>(SuperNumber::ConvertToSuperNumber(120.0), 10);
    EXPECT_EQ(TextOf(widget.coinsCountText), "120");
    EXPECT_EQ(TextOf(widget.gemsCountText), "10");
    EXPECT_FALSE(widget.coinsMultiplier.Get()->GetSceneObject().IsActiveSelf());

    MultiplyAt(widget, 0.0f);  // the middle segment
    EXPECT_FALSE(widget.IsSweeping());
    EXPECT_FALSE(Interactable(widget.multiplyButton));
    EXPECT_EQ(rig.core.publisher.Calls().back().Arguments.front(), "MultiplyWin");
    EXPECT_EQ(TextOf(widget.coinsMultiplier), "x3");
    EXPECT_TRUE(widget.gemsMultiplier.Get()->GetSceneObject().IsActiveSelf());
    // The multiplier labels appear with the video's answer, while the wallet is still untouched.
    EXPECT_EQ(Wallet(InventoryType::Coin), 0.0) << "paid half a second later";

    Seconds(0.5);
    EXPECT_EQ(Wallet(InventoryType::Coin), 360.0);
    EXPECT_EQ(Wallet(InventoryType::Diamond), 30.0);
    EXPECT_EQ(TextOf(widget.coinsCountText), "360");
    EXPECT_EQ(TextOf(widget.gemsCountText), "30");
    // The signed text is the extra on top of the reward: 360 less 120 is 240, and 30 less 10 is
    // 20.
    EXPECT_EQ(TextOf(widget.coinsMultiplyText), "+240");
    EXPECT_EQ(TextOf(widget.gemsMultiplyText), "+20");
    // The wallet is paid before anything flies, so the burst is for show and its cap cannot cost
    // the player anything.
    EXPECT_TRUE(bursts.Bursts.empty());
    Seconds(0.85);
    EXPECT_EQ(bursts.Bursts, (std::vector<RecordingBursts::Burst>{{InventoryType::Coin, 30}, {InventoryType::Diamond, 15}}))
        << "at most 30 coins and 15 diamonds fly; the wallet got them all";

    // The waits reach 3.05 s here, when the host must not have been told yet, and 4.15 s after the
    // next one.
    Seconds(1.7);
    EXPECT_EQ(Win().AfterSpinner, 0);
    Seconds(1.1);  // hidden at 3 s, the host told one hide time later
    EXPECT_EQ(Win().AfterSpinner, 1);
    EXPECT_FALSE(widget.IsShowing());
    EXPECT_EQ(Wallet(InventoryType::Coin), 360.0) << "paid once";
}

TEST_F(SpinnerWidgetTest, MultipliedAmountsAreWholeAndAGapPaysDouble)
{
    struct Case
    {
        const char* What;
        float ArrowX;
        double Coins;
        int Gems;
        const char* CoinsShown;
        double Diamonds;
    };
    // Amounts are cut to whole numbers: 125 times 1.5 is 187.5 and pays 187, 7 times 1.5 is 10.5
    // and pays 10. With no segment under the arrow the multiplier is 2, giving 250 and 14. In the
    // last row 80 diamonds are cut to 50 before doubling, so 100 are paid and not 160.
    const Case cases[] = {
        {"x1.5 at the edge", -200.0f, 125.0, 7, "187", 10.0},
        {"past the last segment", 260.0f, 125.0, 7, "250", 14.0},
        {"diamonds cut to the cap first", 260.0f, 1.0, 80, "2", 100.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        // The wallet keeps what earlier rounds paid, so each round is judged by the difference.
        const double coinsBefore = Wallet(InventoryType::Coin);
        const double diamondsBefore = Wallet(InventoryType::Diamond);
        SpinnerWidget& widget = Show<WinHost>(SuperNumber::ConvertToSuperNumber(c.Coins), c.Gems);
        MultiplyAt(widget, c.ArrowX);
        Seconds(0.6);
        EXPECT_EQ(TextOf(widget.coinsCountText), c.CoinsShown);
        EXPECT_EQ(Wallet(InventoryType::Coin) - coinsBefore, std::stod(c.CoinsShown));
        EXPECT_EQ(Wallet(InventoryType::Diamond) - diamondsBefore, c.Diamonds);
        // Lets the showing run to its end before the host closes, so no pending step reaches into
        // the next round.
        Seconds(4.0);
        frame->Close<WinHost>();
    }
}

TEST_F(SpinnerWidgetTest, ARefusedOrMissingVideoGivesTheSpinnerBack)
{
    struct Case
    {
        const char* What;
        bool Available;
        bool Watched;
    };
    // The second row says "watched" on purpose: with no video available that outcome must not
    // count, and the spinner comes back all the same.
    const Case cases[] = {{"refused", true, false}, {"none available", false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        rig.core.publisher.SetRewardedVideoAvailable(c.Available);
        SpinnerWidget& widget = Show<WinHost>(SuperNumber::ConvertToSuperNumber(120.0), 10);
        MultiplyAt(widget, 0.0f, c.Watched);
        EXPECT_TRUE(Interactable(widget.multiplyButton));
        EXPECT_TRUE(Interactable(widget.skipButton));
        EXPECT_TRUE(widget.IsSweeping());
        // Longer than the whole run of a paid showing, so a late payment or a late call to the
        // host would be caught.
        Seconds(5.0);
        EXPECT_EQ(Wallet(InventoryType::Coin), 0.0);
        EXPECT_EQ(Win().AfterSpinner, 0);
        EXPECT_FALSE(widget.coinsMultiplier.Get()->GetSceneObject().IsActiveSelf());
        frame->Close<WinHost>();
    }

    // Back on the spinner, the player can still take the reward as it is.
    SpinnerWidget& widget = Show<WinHost>(SuperNumber::ConvertToSuperNumber(120.0), 10);
    // The publisher still has no video from the last round, which shows that taking the plain
    // reward does not need one. The wallet is paid by the time the tap returns.
    rig.ui.Tap("SkipButton");
    EXPECT_EQ(Wallet(InventoryType::Coin), 120.0);
    EXPECT_EQ(Wallet(InventoryType::Diamond), 10.0);
    // 120 coins fly as the most allowed, 30, while 10 diamonds are under their limit of 15 and fly
    // in full. The rounds above added no bursts.
    EXPECT_EQ(bursts.Bursts, (std::vector<RecordingBursts::Burst>{{InventoryType::Coin, 30}, {InventoryType::Diamond, 10}}));
    Seconds(2.1);
    EXPECT_EQ(Win().AfterSpinner, 0);
    // The host hears between 2.1 and 2.3 s after a skip with a reward, against about 4 s after a
    // multiplied one.
    Seconds(0.2);
    EXPECT_EQ(Win().AfterSpinner, 1);
    EXPECT_FALSE(widget.IsShowing());
}

TEST_F(SpinnerWidgetTest, SkippingALostLevelsSpinnerPaysNothing)
{
    SpinnerWidget& widget = Show<LoseHost>(SuperNumber::ConvertToSuperNumber(48.0), 6);
    widget.Skip();
    // After the first skip the showing is decided: a second one must not call the host twice, and
    // Multiply must not ask for a video.
    widget.Skip();
    widget.Multiply();
    EXPECT_EQ(rig.core.publisher.CallCount("ShowRewardedVideo"), 0u);
    // Sooner than on a won level, where the host is still waiting at 2.1 s.
    Seconds(1.2);
    EXPECT_EQ(Lose().AfterSpinner, 1);
    EXPECT_EQ(Wallet(InventoryType::Coin), 0.0);
    EXPECT_EQ(Wallet(InventoryType::Diamond), 0.0);

    // The next showing asks for the lost level's video.
    Show<LoseHost>(SuperNumber::ConvertToSuperNumber(48.0), 6);
    // The host was not closed, so `widget` is still the one just shown again. The middle segment
    // triples the reward: 48 coins become 144 and 6 diamonds become 18.
    MultiplyAt(widget, 0.0f);
    EXPECT_EQ(rig.core.publisher.Calls().back().Arguments.front(), "MultiplyLose");
    Seconds(0.6);
    EXPECT_EQ(Wallet(InventoryType::Coin), 144.0);
    EXPECT_EQ(Wallet(InventoryType::Diamond), 18.0);
}

TEST_F(SpinnerWidgetTest, EachShowingBindsTheButtonsOnce)
{
    Show<WinHost>(SuperNumber::ConvertToSuperNumber(50.0), 2);
    // Shown twice without closing in between. If each showing added its own binding, one tap would
    // reach Multiply twice.
    SpinnerWidget& widget = Show<WinHost>(SuperNumber::ConvertToSuperNumber(50.0), 2);
    // The video is left unanswered, so the sweep stays stopped and the single request can be
    // counted.
    rig.core.publisher.SetRewardedVideoOutcome(true, Platform::ScriptedDelivery::Never);
    EXPECT_TRUE(rig.ui.Tap("MultiplyButton").HitElement);
    EXPECT_EQ(rig.core.publisher.CallCount("ShowRewardedVideo"), 1u);
    EXPECT_FALSE(widget.IsSweeping());
}

TEST_F(SpinnerWidgetTest, Picture)
{
    Platform::Localization localization;
    localization.LoadFolder(std::filesystem::path(ORBBURST_CONTENT_DIR) / Platform::Localization::ContentFolder);
    // The texts are in place before the spinner is shown, so the picture has real words on it.
    rig.core.runtime.SetService<Platform::Localization>(&localization);
    Platform::FrameRenderer renderer;
    Platform::OffscreenDevice device{rig.fonts, 1080, 1920};
    renderer.AddPass(Platform::UI::UiRenderer::PassOrder, [](Platform::RenderDevice& target) { Platform::UI::UiRenderer(target).DrawAll(); });
    renderer.SetClearColor({0.07f, 0.09f, 0.19f, 1.0f});
    SpinnerWidget& widget = Show<WinHost>(SuperNumber::ConvertToSuperNumber(120.0), 10);
    MultiplyAt(widget, 0.0f);
    // Past the half second at which the reward is paid, so the picture shows the multiplied
    // amounts.
    Seconds(0.9);
    renderer.Render(device);
    EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), "reward-spinner.png"));
    // The column is the middle of the 1080 wide target, and the row works out at 858, measured
    // from the middle of its height, 960. High red and green together tell the gold segment from
    // the dark blue background.
    const Platform::Color32 middle = device.Target().PixelAt(540, 960 - 380 + 270 + 8);  // the middle segment's top
    EXPECT_GT(middle.R, 200) << "gold";
    EXPECT_GT(middle.G, 150);
}

}  // namespace
}  // namespace UI::Panels::Testing
