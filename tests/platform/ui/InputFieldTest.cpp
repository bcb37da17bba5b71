/*
 * Drives a text field with simulated taps, keys and typed UTF-8, and checks its text, its focus
 * and the events it raises. The fixture builds the field as an image with two text children and
 * records each event's string in a vector. Input is queued first and then frames are run so the
 * interface can consume it, which is why the typing and key helpers end by running frames. The
 * vectors are not cleared within a test, so later checks see earlier entries too.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

#include <string>
#include <vector>

namespace Platform::UI
{
namespace
{
constexpr Vector2 Centre{540, 960};

/// A nickname field with its text and placeholder, and a button-sized patch of elsewhere to tap.
struct InputFieldFixture : Testing::UiFixture
{
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> ended;
    std::vector<std::string> changed;

    void SetUp() override
    {
        UiFixture::SetUp();
        SceneObject& canvas = MakeCanvas();
        MakeImage(canvas, "Elsewhere", {0, 400}, {200, 100});
        Image& background = MakeImage(canvas, "Nickname", {0, 0}, {600, 100});
        field = &background.GetSceneObject().AddComponent<InputField>();
        // Anchors from (0, 0) to (1, 1) with zero size stretch the text over the whole field; the
        // placeholder below is laid out the same way.
        shown = &MakeRect(background.GetSceneObject(), "Text", {0, 0}, {0, 0}, {0, 0}, {1, 1}).GetSceneObject().AddComponent<Text>();
        placeholder = &MakeRect(background.GetSceneObject(), "Placeholder", {0, 0}, {0, 0}, {0, 0}, {1, 1})
                           .GetSceneObject()
                           .AddComponent<Text>();
        placeholder->SetText("Your name");
        field->SetTextComponent(shown);
        field->SetPlaceholder(placeholder);
        field->OnEndEdit().AddListener([this](const std::string& text) { ended.push_back(text); });
        field->OnValueChanged().AddListener([this](const std::string& text) { changed.push_back(text); });
    }

    void Type(const std::string& utf8)
    {
        input.TextInput(utf8);
        Frames();
    }

    void Press(KeyCode key)
    {
        // Frames run between down and up, so the press is handled before the release is queued and
        // each call counts as one keystroke.
        input.KeyDown(key);
        Frames();
        input.KeyUp(key);
        Frames();
    }
};

TEST_F(InputFieldFixture, ATapActivatesTheFieldAndTypingFillsIt)
{
    EXPECT_TRUE(placeholder->GetSceneObject().IsActiveSelf());
    ui.Tap("Nickname");
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(ui.GetSelected(), &field->GetSceneObject());

    Type("Zoë");
    Type(" <b>");
    EXPECT_EQ(field->GetText(), "Zoë <b>");
    // Whatever the player types is shown as typed, never as markup.
    EXPECT_EQ(shown->GetParsed().Display, "Zoë <b>");
    EXPECT_FALSE(placeholder->GetSceneObject().IsActiveSelf());

    // Backspace removes whole characters, two-byte ones included.
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    // Seven characters less five backspaces leave two; counting bytes would leave three, because
    // "ë" takes two.
    EXPECT_EQ(field->GetText(), "Zo");
    EXPECT_EQ(changed.back(), "Zo");
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldFixture, ReturnAndTappingElsewhereEndTheEdit)
{
    ui.Tap("Nickname");
    Type("Ann");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(ui.GetSelected(), nullptr);
    // The field has lost focus, so this text must be dropped, not appended to "Ann".
    Type("x");
    EXPECT_EQ(field->GetText(), "Ann");

    // Selecting by code also opens the field for typing, and new text goes after the old: "Ann"
    // becomes "Anne".
    field->Select();
    Frames();
    Type("e");
    ui.Tap("Elsewhere");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann", "Anne"}));

    // Deactivating by code ends the edit too; a second deactivation says nothing more.
    field->ActivateInputField();
    field->DeactivateInputField();
    field->DeactivateInputField();
    // The third entry comes from an edit in which nothing was typed, so an unchanged text is
    // reported as well.
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(InputFieldFixture, OnlyAnActiveFieldTakesTextAndNeverControlCharactersOrBrokenBytes)
{
    Type("early");
    EXPECT_EQ(field->GetText(), "");

    field->ActivateInputField();
    // The literal is split because a hex escape takes in every hex digit after it: "\xffc" would
    // be read as one escape. The byte 0xFF never occurs in UTF-8.
    Type(std::string("a\tb\x01") + "\xff" + "c");
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldFixture, TheCharacterLimitCountsCharactersNotBytes)
{
    field->SetCharacterLimit(3);
    // The limit also cuts text set by code: five characters (ten bytes) become three.
    field->SetText("ééééé");
    EXPECT_EQ(field->GetText(), "ééé");
    field->ActivateInputField();
    Frames();
    Press(KeyCode::Backspace);
    // Two characters remain after the backspace, so there is room for one: the first is taken and
    // the second dropped.
    Type("日本");
    EXPECT_EQ(field->GetText(), "éé日");
}

}  // namespace
}  // namespace Platform::UI
