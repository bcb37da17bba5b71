/*
 * Checks that a confirmation popup gives one answer per showing, whether it comes from a button,
 * the background or the start of play. Question builds a record whose actions write to a shared
 * list, and Note adds a mark to an answer if the popup had not begun to close when its action ran.
 * Comparing the list with plain words therefore tests both which action ran and that closing came
 * first. The list is cleared between the showings of a loop, while the popup object itself is
 * reused.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/ConfirmationPopup.h"
#include "src/screens/popups/MessagePopup.h"

#include "src/core/states/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Popups::Testing
{
namespace
{

using Game::GameStates::GameState;

class ConfirmationPopupTest : public PopupsFixture
{
protected:
    /// Each action notes its answer and whether the popup had begun to close when it ran.
    ConfirmationPopupProperties Question(bool withCancel = true)
    {
        // The explicit std::function gives both branches of the conditional one type; the empty
        // one stands for a question without a cancel action.
        return ConfirmationPopupProperties(
            "Reminders", "Shall we remind you?", "Yes", [this] { Note("confirm"); }, "No",
            withCancel ? std::function<void()>([this] { Note("cancel"); }) : std::function<void()>());
    }
    void Note(const std::string& answer)
    {
        // The popup is looked up when the action runs, not when the record is built, because at
        // that point it may not have been created yet: this popup loads on demand.
        const ConfirmationPopup* popup = frame->GetScreen<ConfirmationPopup>();
        // A popup that is closing or already hidden passes. Otherwise the entry becomes, for
        // example, "confirm (still open)" and no longer equals the expected "confirm".
        answers.push_back(answer + (popup->IsClosing() || !popup->IsVisible() ? "" : " (still open)"));
    }
    Platform::UI::Button* ButtonOf(const Platform::WeakRef<Platform::SceneObject>& object) const
    {
        return object.Get()->GetComponent<Platform::UI::Button>();
    }
    Platform::UI::Button* ConfirmButton(ConfirmationPopup& popup) const
    {
        // The popup exposes the confirm label but not its button, so the button is found on the
        // label's parent; moving the label deeper in the template would break this lookup.
        return popup.confirmButtonLabel->GetSceneObject().GetParent()->GetComponent<Platform::UI::Button>();
    }
    std::vector<std::string> answers;
};

TEST_F(ConfirmationPopupTest, ShowsTheQuestionAndEachAnswerClosesBeforeItsActionRuns)
{
    struct Case
    {
        const char* Answer;
        std::vector<std::string> Expected;
    };
    // A tap on the background counts as a cancel, so it expects the cancel action and not a third
    // kind of answer.
    const Case cases[] = {{"confirm", {"confirm"}}, {"cancel", {"cancel"}}, {"background", {"cancel"}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Answer);
        answers.clear();
        ConfirmationPopup& popup = Open<ConfirmationPopup>(Question());
        EXPECT_EQ(popup.titleLabel->GetText(), "Reminders");
        EXPECT_EQ(popup.messageLabel->GetText(), "Shall we remind you?");
        EXPECT_EQ(popup.confirmButtonLabel->GetText(), "Yes");
        EXPECT_EQ(popup.cancelButtonLabel->GetText(), "No");
        EXPECT_TRUE(popup.cancelButtonObject->IsActiveSelf());

        const std::string answer = c.Answer;
        Tap(answer == "confirm" ? ConfirmButton(popup) : answer == "cancel" ? ButtonOf(popup.cancelButtonObject) : popup.backgroundButton.Get());
        // Read before Settle, so the action must have run during the tap itself and not at the end
        // of the closing.
        EXPECT_EQ(answers, c.Expected);
        Settle();
        EXPECT_FALSE(popup.IsVisible());
    }
}

TEST_F(ConfirmationPopupTest, WithoutACancelActionTheCancelButtonIsHiddenAndCancellingRunsNothing)
{
    ConfirmationPopup& popup = Open<ConfirmationPopup>(Question(false));
    EXPECT_FALSE(popup.cancelButtonObject->IsActiveSelf());
    // Called directly because the button is hidden; the popup must still close although there is
    // no action to run.
    popup.UI_Cancel();
    Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(answers.empty());

    // The next question with a cancel action shows the button again.
    Open<ConfirmationPopup>(Question(true));
    EXPECT_TRUE(popup.cancelButtonObject->IsActiveSelf());
}

TEST_F(ConfirmationPopupTest, AnswersOncePerShowing)
{
    ConfirmationPopup& popup = Open<ConfirmationPopup>(Question());
    // The first answer wins: neither the repeated confirm nor the cancel, both sent while the
    // popup closes, may add an entry.
    popup.UI_Confirm();
    popup.UI_Confirm();
    popup.UI_Cancel();
    Settle();
    popup.UI_Cancel();  // closed: no question is pending
    EXPECT_EQ(answers, std::vector<std::string>{"confirm"});
}

TEST_F(ConfirmationPopupTest, StartingPlayCancelsTheQuestionOnlyWhileItIsOpen)
{
    ConfirmationPopup& popup = Open<ConfirmationPopup>(Question());
    popup.UI_Confirm();
    Settle();
    rig.states.ChangeGameState(GameState::Playing);
    EXPECT_EQ(answers, std::vector<std::string>{"confirm"}) << "the closed popup has nothing to cancel";

    // Two rounds show that the popup reacts to the start of play again after a showing that was
    // itself cancelled that way. Going back to Waiting first makes the next move to Playing a real
    // change of state.
    for (int showing = 0; showing < 2; ++showing)
    {
        SCOPED_TRACE(showing);
        answers.clear();
        rig.states.ChangeGameState(GameState::Waiting);
        Open<ConfirmationPopup>(Question());
        rig.states.ChangeGameState(GameState::Playing);
        EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
        Settle();
        EXPECT_FALSE(popup.IsVisible());
    }
}

TEST_F(ConfirmationPopupTest, RefusesTheRecordOfAnotherPopup)
{
    Platform::LogCapture log;
    // The record belongs to the message popup, so the opening is refused with a log entry. The
    // capture is created first so that it catches that entry.
    frame->Open<ConfirmationPopup>(MessagePopupProperties());
    Settle();
    EXPECT_FALSE(frame->IsVisible<ConfirmationPopup>());
    EXPECT_TRUE(log.Contains("Properties passed have wrong type!"));
    EXPECT_TRUE(frame->GetMainCanvas()->IsPointerInputEnabled()) << "a refused record must not leave input blocked";
}

}  // namespace
}  // namespace UI::Popups::Testing
