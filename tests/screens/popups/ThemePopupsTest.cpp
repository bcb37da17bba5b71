/*
 * Checks the two theme cards: the locked one with its progress and the unlocked one with its
 * thumbnail, and the sounds both make. Quest() sets what the fake card source answers for the
 * theme, and a card opened afterwards takes its picture, text and numbers from there. Quest()
 * therefore has to come before Open().
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/ThemeLockedPopup.h"
#include "src/screens/popups/ThemeUnlockedPopup.h"

#include <gtest/gtest.h>

#include <string>

namespace UI::Popups::Testing
{
namespace
{

class ThemePopupsTest : public PopupsFixture
{
protected:
    // The address of this member is the key in the fake card source, so the popups' properties
    // have to lead back to this object.
    Game::ThemeMeta theme{.Id = 4, .ThemeFilename = "ThemeDesert", .Thumbnail = "ThemeDesertThumbnail", .UnlockConditionName = "BeatLevelX",
                          .UnlockConditionTarget = 20};
    // Replaces the theme's earlier card, which lets one test go through several states.
    void Quest(int current, int target)
    {
        themeCards.Cards[&theme] = ThemeCard{.Thumbnail = theme.Thumbnail, .Target = target, .CurrentValue = current, .InfoText = "Beat level 20"};
    }
};

TEST_F(ThemePopupsTest, TheLockedCardShowsTheQuestAndTheShareDone)
{
    struct Case
    {
        int Current;
        int Target;
        float Progress;
        const char* Text;
    };
    const Case cases[] = {
        {5, 20, 0.25f, "5/20"},
        {0, 20, 0.0f, "0/20"},
        {30, 20, 1.0f, "30/20"},  // past the target: full, not beyond
        {0, 0, 1.0f, "0/0"},      // nothing to do: met, and no division by zero
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        Quest(c.Current, c.Target);
        ThemeLockedPopup& popup = Open<ThemeLockedPopup>(ThemeLockedPopupProperties(theme));
        // The thumbnail's fill and the slider must show the same share: 5 of 20 gives 0.25 on
        // both. The text keeps the raw numbers, so 30 of 20 fills them to 1 but still reads
        // "30/20".
        EXPECT_FLOAT_EQ(popup.ThumbnailBgImage->GetFillAmount(), c.Progress);
        EXPECT_FLOAT_EQ(popup.ProgressSlider->GetNormalizedValue(), c.Progress);
        EXPECT_EQ(popup.InfoText->GetText(), "Beat level 20");
        EXPECT_EQ(popup.ProgressText->GetText(), c.Text);
        frame->Close<ThemeLockedPopup>();
        Settle();
    }
}

TEST_F(ThemePopupsTest, BothCardsCloseWithTheirOwnSounds)
{
    Quest(20, 20);
    struct Case
    {
        const char* Popup;
        const char* Way;
        const char* OpenSound;
        std::size_t Buttons;
        std::size_t Closes;
    };
    // The last two columns are the "Button" and "DialogClose" plays expected while closing. A tap
    // on either button clicks once and the back key does not; the locked card adds the closing
    // sound, the unlocked one has none.
    const Case cases[] = {
        {"locked", "ok", "DialogOpen", 1, 1},
        {"locked", "background", "DialogOpen", 1, 1},
        {"locked", "back key", "DialogOpen", 0, 1},
        {"unlocked", "ok", "Unlock", 1, 0},
        {"unlocked", "background", "Unlock", 1, 0},
        {"unlocked", "back key", "Unlock", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Popup) + " by " + c.Way);
        // Made a string first, because comparing two const char* would compare addresses and not
        // the text.
        const bool locked = std::string(c.Popup) == "locked";
        // Play counts add up over the whole test, so each round compares with the count it started
        // from.
        const std::size_t opens = Plays(c.OpenSound);
        Kestrane::UIFramework::UIScreenBase* popup = nullptr;
        Platform::UI::Button* ok = nullptr;
        Platform::UI::Button* background = nullptr;
        if (locked)
        {
            ThemeLockedPopup& card = Open<ThemeLockedPopup>(ThemeLockedPopupProperties(theme));
            popup = &card;
            ok = card.OkButton.Get();
            background = card.backgroundButton.Get();
        }
        else
        {
            ThemeUnlockedPopup& card = Open<ThemeUnlockedPopup>(ThemeUnlockedPopupProperties(theme));
            popup = &card;
            ok = card.OkButton.Get();
            background = card.backgroundButton.Get();
        }
        EXPECT_EQ(Plays(c.OpenSound) - opens, 1u);
        // Taken after the opening, so that sounds made while the card appears are not counted as
        // closing sounds.
        const std::size_t buttons = Plays("Button");
        const std::size_t closes = Plays("DialogClose");
        const std::string way = c.Way;
        if (way == "back key")
            PressBack();
        else
            Tap(way == "ok" ? ok : background);
        Settle();
        EXPECT_FALSE(popup->IsVisible());
        EXPECT_EQ(Plays("Button") - buttons, c.Buttons);
        EXPECT_EQ(Plays("DialogClose") - closes, c.Closes);
    }
}

TEST_F(ThemePopupsTest, TheUnlockedCardShowsTheThemesThumbnail)
{
    Quest(21, 20);
    ThemeUnlockedPopup& popup = Open<ThemeUnlockedPopup>(ThemeUnlockedPopupProperties(theme));
    EXPECT_EQ(popup.ThumbnailBgImage->GetPicture(), "ThemeDesertThumbnail");
    // The locked card shows progress through this image's fill; here the picture is expected
    // whole, as a plain image.
    EXPECT_EQ(popup.ThumbnailBgImage->GetType(), Platform::UI::ImageType::Simple);
    EXPECT_EQ(popup.InfoText->GetText(), "Beat level 20");
    EXPECT_EQ(popup.ProgressText->GetText(), "21/20");
}

}  // namespace
}  // namespace UI::Popups::Testing
