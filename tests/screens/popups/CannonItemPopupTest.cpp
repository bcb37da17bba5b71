/*
 * Drives the cannon skin popup through the real cannon manager and the fixture's inventory,
 * checking what a purchase does to the balance, the unlocked skins, the sounds and the store. A
 * test sets the diamonds, opens the popup on a skin's meta, presses a button and lets the closing
 * settle before reading results. Requests to change the store tab are collected in a list through
 * a signal listener, since a purchase the player can't afford ends in the store. Sound counts keep
 * growing within a test, so they are compared as differences.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/CannonItemPopup.h"

#include "src/core/data/InventoryType.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace UI::Popups::Testing
{
namespace
{

using Game::Data::InventoryType;
using Game::Utils::SuperNumber;

class CannonItemPopupTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it starts the rig whose hub is used next.
        PopupsFixture::SetUp();
        rig.core.hub.Get<Game::Signals::ChangeStoreTabSignal>().AddListener(
            this, [this](Game::StorePanelTabType tab, std::optional<Game::ShopSection> section) {
                // The section is optional and no assertion needs its type, so both values become
                // ints and a missing section is stored as -1.
                tabs.emplace_back(static_cast<int>(tab), section ? static_cast<int>(*section) : -1);
            });
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it is removed while the fixture and the hub both
        // still exist.
        rig.core.hub.RemoveAllListeners(this);
        PopupsFixture::TearDown();
    }
    CannonItemPopup& Offer(const Game::Cannon::CannonMeta& meta) { return Open<CannonItemPopup>(CannonSkinItemPopupProperties(meta)); }
    void SetDiamonds(double amount) { rig.core.inventory.Set(InventoryType::Diamond, SuperNumber::ConvertToSuperNumber(amount)); }

    std::vector<std::pair<int, int>> tabs;  // tab, section (-1 for none)
};

TEST_F(CannonItemPopupTest, ShowsTheSkinAndItsPrice)
{
    struct Case
    {
        int Skin;
        const char* Price;
        const char* Thumbnail;
    };
    for (const Case c : {Case{1, "250", "Cannon_RedThumbnail"}, Case{2, "1000", "Cannon_GoldThumbnail"}})
    {
        SCOPED_TRACE(c.Skin);
        const std::size_t opens = Plays("DialogOpen");
        CannonItemPopup& popup = Offer(*cannons->GetCannonMeta(c.Skin));
        EXPECT_EQ(popup.DiamondAmountText->GetText(), c.Price);
        EXPECT_EQ(popup.ThumbnailImage->GetPicture(), c.Thumbnail);
        EXPECT_EQ(Plays("DialogOpen") - opens, 1u);
        const std::size_t closes = Plays("DialogClose");
        Tap(popup.OkButton.Get());
        Settle();
        EXPECT_FALSE(popup.IsVisible());
        EXPECT_EQ(Plays("DialogClose") - closes, 1u);
    }
}

TEST_F(CannonItemPopupTest, UnlockBuysTheSkinWhenTheDiamondsCoverThePrice)
{
    // A copy of skin 2 with its price set to zero; the manager's own meta keeps its price, and the
    // copy keeps the id under which the unlock is checked.
    Game::Cannon::CannonMeta freeSkin = *cannons->GetCannonMeta(2);
    freeSkin.DiamondPrice = SuperNumber::ConvertToSuperNumber(0.0);
    struct Case
    {
        const char* Name;
        Game::Cannon::CannonMeta Meta;
        double Diamonds;
        bool Unlocks;
        double Left;
    };
    // Order matters: skin 1 must fail at 249 of its 250 diamonds before the next case unlocks it,
    // because the first case expects it to be still locked. With 300 diamonds the purchase leaves
    // 300 - 250 = 50.
    const Case cases[] = {
        {"short of diamonds", *cannons->GetCannonMeta(1), 249.0, false, 249.0},
        {"more than enough", *cannons->GetCannonMeta(1), 300.0, true, 50.0},
        {"a free skin with no diamonds", freeSkin, 0.0, true, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        tabs.clear();
        SetDiamonds(c.Diamonds);
        const std::size_t unlocks = Plays("Unlock");
        const std::size_t buttons = Plays("Button");
        CannonItemPopup& popup = Offer(c.Meta);
        Tap(popup.UnlockButton.Get());
        // The popup is already closing from the tap, so this call must change nothing: a second
        // charge would leave less than 50, and a second redirect would add another entry to tabs.
        popup.Unlock();  // again, while it closes
        Settle();
        EXPECT_FALSE(popup.IsVisible());
        EXPECT_DOUBLE_EQ(Balance(InventoryType::Diamond), c.Left);
        EXPECT_EQ(cannons->IsCannonUnlocked(c.Meta.Id), c.Unlocks);
        EXPECT_EQ(Plays("Unlock") - unlocks, c.Unlocks ? 1u : 0u);
        // The ordinary button click is heard only when the purchase fails; a successful one plays
        // the unlock sound instead.
        EXPECT_EQ(Plays("Button") - buttons, c.Unlocks ? 0u : 1u);
        if (c.Unlocks)
        {
            EXPECT_EQ(cannons->GetSelectedCannonId(), c.Meta.Id);
            EXPECT_TRUE(tabs.empty());
        }
        else
        {
            EXPECT_EQ(tabs, (std::vector<std::pair<int, int>>{{3, 4}})) << "the store's shop tab, at its diamonds";
        }
    }
}

TEST_F(CannonItemPopupTest, ASkinAlreadyOwnedIsNotSoldAgain)
{
    // Enough for several purchases, so only ownership can stop the second one: 1000 - 250 = 750,
    // and another sale would leave 500.
    SetDiamonds(1000.0);
    CannonItemPopup& popup = Offer(*cannons->GetCannonMeta(1));
    popup.Unlock();
    Settle();
    ASSERT_DOUBLE_EQ(Balance(InventoryType::Diamond), 750.0);

    // The returned reference is dropped because the frame keeps a closed popup and shows the same
    // object again.
    Offer(*cannons->GetCannonMeta(1));
    popup.Unlock();
    Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_DOUBLE_EQ(Balance(InventoryType::Diamond), 750.0);
}

}  // namespace
}  // namespace UI::Popups::Testing
