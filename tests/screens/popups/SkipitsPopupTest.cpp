/*
 * Checks that the free skip tickets are handed out once, that the claim is saved, and that their
 * number follows the configuration. The tests compare the popup's texts with the wallet's balance
 * after it has closed.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/SkipitsPopup.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SkipitsData.h"
#include "src/core/services/SkipitsConfig.h"

#include <gtest/gtest.h>

namespace UI::Popups::Testing
{
namespace
{

using Game::Data::InventoryType;

class SkipitsPopupTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        UseEnglish("FREE_N_SKIPITS");
    }
    static Game::Ads::SkipitsConfig& Config() { return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Ads::SkipitsConfig>(); }
    // Looks in the raw text of the store, so it shows that the claim was written out and not just
    // set in memory.
    bool SavedClaim() const
    {
        return rig.core.store.GetString(Game::Data::PlayerDataManager::KeyOf<Game::Data::SkipitsData>()).find("true") != std::string::npos;
    }
};

TEST_F(SkipitsPopupTest, HandsOutTheConfiguredTicketsOnceForGood)
{
    SkipitsPopup& popup = Open<SkipitsPopup>();
    EXPECT_EQ(popup.skipitsCountText->GetText(), "Here are 3 free skip tickets!");
    EXPECT_EQ(popup.countText->GetText(), "x3");
    Tap(popup.collectButton.Get());
    EXPECT_FALSE(popup.collectButton->IsInteractable());
    // The collect button is already off, but the background still takes taps during the closing. A
    // second payment would make the balance 6 instead of 3.
    Tap(popup.backgroundButton.Get());  // a tap beside it while it closes
    Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_DOUBLE_EQ(Balance(InventoryType::Skipits), 3.0);
    EXPECT_TRUE(rig.core.playerData.Get<Game::Data::SkipitsData>().PopupSkipitsClaimed);
    EXPECT_TRUE(SavedClaim());

    // Shown again by mistake: it closes without adding more.
    Open<SkipitsPopup>();
    // Uses the reference from the first opening, so the frame must show the same popup object
    // again, with its button switched back on.
    EXPECT_TRUE(popup.collectButton->IsInteractable());
    Tap(popup.backgroundButton.Get());
    Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_DOUBLE_EQ(Balance(InventoryType::Skipits), 3.0);
}

TEST_F(SkipitsPopupTest, TakesTheCountFromRemoteConfiguration)
{
    struct Case
    {
        int Configured;
        const char* Count;
        double Added;
    };
    // A negative count is treated as none: -2 shows "x0" and leaves the balance at 0.
    for (const Case c : {Case{5, "x5", 5.0}, Case{-2, "x0", 0.0}})
    {
        SCOPED_TRACE(c.Configured);
        Config().PopupFreeSkipitsCount = c.Configured;
        // Without this reset the second round would count as already claimed and add nothing. The
        // wallet is emptied as well, so that the balance equals what this round added.
        rig.core.playerData.Get<Game::Data::SkipitsData>().PopupSkipitsClaimed = false;
        rig.core.inventory.Set(InventoryType::Skipits, {});
        SkipitsPopup& popup = Open<SkipitsPopup>();
        EXPECT_EQ(popup.countText->GetText(), c.Count);
        popup.Collect();
        Settle();
        EXPECT_DOUBLE_EQ(Balance(InventoryType::Skipits), c.Added);
    }
}

}  // namespace
}  // namespace UI::Popups::Testing
