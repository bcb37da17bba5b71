/*
 * Exercises a rewarded-video button that can be used when a video is loaded or the player holds a
 * Skipits ticket. Video notices come from the rig's publisher and ticket changes from its
 * inventory; both must update the interactable flag and the choice between advert and ticket icon.
 * A tap without a ticket holds the button until the next notice or until it is enabled again. The
 * tests also follow listeners through disable, enable and destroy, and the gap between the enable
 * hook and the first frame.
 */
#include "src/screens/components/RVButton.h"

#include "src/screens/components/InterfaceLook.h"

#include "src/core/data/InventoryType.h"
#include "src/core/services/ItemPlacement.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Components
{
namespace
{

using Game::Data::InventoryType;
using Game::Inventory::ItemPlacement;

// Amounts made from numbers are never negative: a spend is the negation of a positive amount.
Game::Utils::SuperNumber Amount(int value)
{
    const Game::Utils::SuperNumber size = Game::Utils::SuperNumber::ConvertToSuperNumber(value < 0 ? -value : value);
    return value < 0 ? -size : size;
}

/// What a subclass sees of the base's hooks.
class TracingVideoButton final : public RVButton
{
public:
    // The hook is recorded before the base runs, and the base is still called, so the traced
    // button behaves like a plain one.
    void OnRVButtonClicked() override
    {
        Trace.push_back("clicked");
        RVButton::OnRVButtonClicked();
    }
    void OnRewardedVideoLoadComplete(bool loaded) override
    {
        Trace.push_back(loaded ? "loaded" : "not loaded");
        RVButton::OnRewardedVideoLoadComplete(loaded);
    }
    std::vector<std::string> Trace;
};

struct RVButtonFixture : ::testing::Test
{
    Testing::ScreensRig rig;
    Platform::SceneObject* holder = nullptr;
    TracingVideoButton* video = nullptr;

    // Only the rig starts here. Each test calls ShowButton itself, so that it can set tickets or
    // video availability before the button first reads them.
    void SetUp() override { rig.Start(); }

    /// A video button on a fresh object, injected and shown, and past its first frame (its start hook).
    void ShowButton()
    {
        Platform::SceneObject& canvas = rig.MakeCanvas();
        holder = &rig.MakeInactive(canvas, "Holder", {1080.0f, 400.0f});
        video = &InterfaceLook::VideoButton<TracingVideoButton>(*holder, "Video", {.Size = {700.0f, 170.0f}}, "Watch");
        rig.InjectAndActivate(*holder);
        rig.Frames();
    }
    bool Interactable() const { return video->Button()->GetInteractableFlag(); }
    // A negative amount spends tickets through the same inventory call that grants them.
    void AddTickets(int amount) { rig.core.inventory.Add(InventoryType::Skipits, Amount(amount), ItemPlacement::skipits_popup); }
    // Reads the icon's own flag, so the answer does not depend on whether its parents are active.
    bool ShowsAdsIcon() const { return video->AdsIcon()->IsActiveSelf(); }
    bool ShowsTicketIcon() const { return video->SkipitsIcon()->IsActiveSelf(); }
};

TEST_F(RVButtonFixture, FollowsVideoAvailabilityWithoutTickets)
{
    ShowButton();
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(ShowsAdsIcon());
    EXPECT_FALSE(ShowsTicketIcon());

    // No frame runs between the notice and the check: the button reacts inside the publisher's
    // call.
    rig.core.publisher.SetRewardedVideoAvailable(true);
    EXPECT_TRUE(Interactable());
    rig.core.publisher.SetRewardedVideoAvailable(false);
    EXPECT_FALSE(Interactable());
}

TEST_F(RVButtonFixture, ATapHoldsTheButtonUntilTheNextLoadedNotice)
{
    rig.core.publisher.SetRewardedVideoAvailable(true);
    ShowButton();
    ASSERT_TRUE(Interactable());

    // With no ticket held, the tap itself turns the button off, although the publisher still
    // reports a video as available.
    video->Button()->Press();
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(rig.Plays("Button"), 1u);
    // The owning screen's video was refused or watched; the button waits for the service's next word.
    rig.Frames(10);
    EXPECT_FALSE(Interactable());
    video->Button()->Press();
    EXPECT_EQ(rig.Plays("Button"), 1u) << "a held button takes no second tap";

    // Availability was already true, so the value does not change. The repeated notice is what
    // ends the hold.
    rig.core.publisher.SetRewardedVideoAvailable(true);
    EXPECT_TRUE(Interactable());
}

TEST_F(RVButtonFixture, EnablingAgainReadsTheCurrentAvailability)
{
    rig.core.publisher.SetRewardedVideoAvailable(true);
    ShowButton();
    video->Button()->Press();
    ASSERT_FALSE(Interactable());

    // Switching the holder off and on stands in for a screen being hidden and shown again. The
    // hold from the tap does not survive it, because enabling takes the publisher's current
    // answer.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(Interactable());

    rig.core.publisher.SetRewardedVideoAvailable(false, false);
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_FALSE(Interactable());
}

TEST_F(RVButtonFixture, TicketsKeepTheButtonUsableAndSwapTheIcons)
{
    ShowButton();
    ASSERT_FALSE(Interactable());

    // No video is available in this test, so the ticket alone has to make the button usable and
    // change the icon, at once and without a frame.
    AddTickets(1);
    EXPECT_TRUE(video->IsSkipitsAvailable());
    EXPECT_TRUE(Interactable());
    EXPECT_FALSE(ShowsAdsIcon());
    EXPECT_TRUE(ShowsTicketIcon());

    video->Button()->Press();
    EXPECT_TRUE(Interactable()) << "a tap with a ticket held leaves the button usable";

    // The advert gate spends the last ticket.
    AddTickets(-1);
    // With neither ticket nor video left, the button returns to the state it had when first shown.
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(ShowsAdsIcon());
    EXPECT_FALSE(ShowsTicketIcon());
}

TEST_F(RVButtonFixture, SpendingTheLastTicketKeepsTheButtonWhenAVideoIsLoaded)
{
    AddTickets(1);
    rig.core.publisher.SetRewardedVideoAvailable(true, false);
    ShowButton();
    ASSERT_TRUE(ShowsTicketIcon());
    AddTickets(-1);
    // The video loaded beforehand takes over from the ticket: the icon swaps back, but the button
    // never becomes unusable for lack of a ticket.
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(ShowsAdsIcon());
}

TEST_F(RVButtonFixture, OtherCurrenciesLeaveTheButtonAlone)
{
    ShowButton();
    // Showing the button has already recorded a notice, so the trace is cleared to leave just what
    // the coins might cause.
    video->Trace.clear();
    rig.core.inventory.Add(InventoryType::Coin, Amount(500), ItemPlacement::game);
    EXPECT_TRUE(video->Trace.empty());
}

TEST_F(RVButtonFixture, ListensExactlyWhileEnabledAndLetsGoWhenDestroyed)
{
    ShowButton();
    Platform::UI::Button& button = *video->Button();
    EXPECT_EQ(rig.core.publisher.RewardedVideoLoadedListenerCount(), 1u);
    EXPECT_EQ(button.OnClick().ListenerCount(), 1);

    // Disabling the parent is enough to drop both the publisher and the click listener; enabling
    // it must add each back once, since a second copy would handle one tap twice.
    holder->SetActive(false);
    EXPECT_EQ(rig.core.publisher.RewardedVideoLoadedListenerCount(), 0u);
    EXPECT_EQ(button.OnClick().ListenerCount(), 0);
    video->Trace.clear();
    AddTickets(1);
    EXPECT_TRUE(video->Trace.empty()) << "a disabled button ignores the wallet";

    holder->SetActive(true);
    EXPECT_EQ(rig.core.publisher.RewardedVideoLoadedListenerCount(), 1u);
    EXPECT_EQ(button.OnClick().ListenerCount(), 1);

    // The destroyed object gets a frame to go away before the listeners are counted.
    rig.core.runtime.Destroy(*holder);
    rig.Frames();
    EXPECT_EQ(rig.core.publisher.RewardedVideoLoadedListenerCount(), 0u);
    AddTickets(1);  // would reach a destroyed button if its wallet listener were left behind
}

TEST_F(RVButtonFixture, TheEnableHookBeforeTheFirstFrameLeavesTheIconsAlone)
{
    AddTickets(2);
    Platform::SceneObject& canvas = rig.MakeCanvas();
    holder = &rig.MakeInactive(canvas, "Holder", {1080.0f, 400.0f});
    video = &InterfaceLook::VideoButton<TracingVideoButton>(*holder, "Video", {.Size = {700.0f, 170.0f}}, "Watch");
    rig.InjectAndActivate(*holder);
    // Enabled, not started: the wallet is not read yet, so both icons are as the template made them.
    EXPECT_TRUE(ShowsAdsIcon());
    EXPECT_TRUE(ShowsTicketIcon());
    // The enable hook passes on the publisher's state alone. It reports no video even though two
    // tickets are held, and the button becomes usable once the first frame has read the wallet.
    EXPECT_EQ(video->Trace, (std::vector<std::string>{"not loaded"}));
    rig.Frames();
    EXPECT_FALSE(ShowsAdsIcon());
    EXPECT_TRUE(ShowsTicketIcon());
    EXPECT_TRUE(Interactable());
}

TEST(RVButton, WithoutADataManagerTicketsNeverCount)
{
    Testing::ScreensRig rig;
    rig.Start();
    rig.core.inventory.Add(InventoryType::Skipits, Amount(3), ItemPlacement::skipits_popup);
    // Only the audio player is there to inject.
    Kestrane::InjectionFramework::DiContainer bare;
    // The button is injected from this container and not from the rig's, so the three tickets in
    // the rig's inventory are out of its reach.
    bare.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*rig.audio));
    Platform::SceneObject& canvas = rig.MakeCanvas();
    Platform::SceneObject& holder = rig.MakeInactive(canvas, "Holder");
    RVButton& video = InterfaceLook::VideoButton<RVButton>(holder, "Video", {.Size = {700.0f, 170.0f}}, "Watch");
    bare.InjectAllComponentsOn(holder);
    holder.SetActive(true);
    rig.Frames();

    EXPECT_FALSE(video.IsSkipitsAvailable());
    EXPECT_FALSE(video.Button()->GetInteractableFlag());
    // Video notices arrive without the data manager, so the button still works as a plain video
    // button.
    rig.core.publisher.SetRewardedVideoAvailable(true);
    EXPECT_TRUE(video.Button()->GetInteractableFlag());
}

}  // namespace
}  // namespace UI::Components
