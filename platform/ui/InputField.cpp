/*
 * Holds one line of text and keeps three things in step: the stored string, the text and
 * placeholder shown for it, and the listeners of the two events. Selecting the field leads through
 * OnSelect to ActivateInputField, and from then on Update feeds the frame's typed text and keys
 * into the string. Code that sets the text goes through Assign instead, which cuts to the limit
 * where typing drops what does not fit. Both paths refresh the shown text before they raise an
 * event, so a listener finds the display up to date.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/TextLayoutBuilder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace Platform::UI
{
namespace
{
// Without a runtime this is 0 at activation and in Update alike, so Update then takes no input.
std::uint64_t FrameNow()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? runtime->GetClock().FrameCount() : 0;
}

int CodePoints(const std::string& text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += TextLayoutBuilder::SequenceLength(text, i))
        ++count;
    return count;
}

/// A complete UTF-8 sequence starting at `i`, or 0 for a stray byte.
std::size_t ValidSequence(const std::string& text, std::size_t i)
{
    // ASCII bytes lie below 0x80, so a length of 1 with a higher lead byte cannot be a whole
    // character.
    const std::size_t length = TextLayoutBuilder::SequenceLength(text, i);
    const auto lead = static_cast<unsigned char>(text[i]);
    return length == 1 && lead >= 0x80 ? 0 : length;
}
}  // namespace

void InputField::SetText(std::string text) { Assign(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

void InputField::Assign(std::string text, bool notify)
{
    if (m_characterLimit > 0)
    {
        // Cut at a code point boundary, never inside a sequence.
        std::size_t at = 0;
        // With a limit of 2, "aéb" advances by 1 byte and then 2, so the text is cut at byte 3 and
        // "aé" remains.
        for (int count = 0; at < text.size() && count < m_characterLimit; ++count)
            at += TextLayoutBuilder::SequenceLength(text, at);
        text.resize(at);
    }
    // Compared after the cut, so a longer text that shortens to the current one raises no event.
    if (text == m_text)
        return;
    m_text = std::move(text);
    RefreshShownText();
    if (notify)
        m_onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int limit)
{
    m_characterLimit = std::max(limit, 0);
    // Passes a copy of the current text back through the cut, so a lower limit shortens it at
    // once, without an event.
    Assign(m_text, false);
}

void InputField::SetTextComponent(Text* text)
{
    m_textComponent = text;
    if (text != nullptr)
        text->SetRichText(false);
    RefreshShownText();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    m_placeholder = placeholder;
    RefreshShownText();
}

void InputField::Select()
{
    // With no interface system to track the selection, the field runs its own selection handler,
    // so it still activates.
    if (UiSystem* ui = UiSystem::TryCurrent())
        ui->SetSelected(&GetSceneObject());
    else
        OnSelect();
}

void InputField::ActivateInputField()
{
    // Activating again during an edit must not move the activation frame, or that frame's typing
    // would be lost.
    if (m_focused || !IsActiveAndEnabled() || !IsInteractable())
        return;
    m_focused = true;
    m_activatedFrame = FrameNow();
}

void InputField::DeactivateInputField()
{
    if (!m_focused)
        return;
    // Cleared before the event, so a listener that deactivates the field again does not raise a
    // second end-edit.
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(const PointerEventData& eventData)
{
    if (IsActiveAndEnabled() && IsInteractable())
        Select();
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    RefreshShownText();
}

void InputField::OnDisable()
{
    // Switched off or torn down: editing stops without an end-edit event, so no game code runs while
    // the screen around the field may already be going away.
    m_focused = false;
    Selectable::OnDisable();
}

void InputField::Update()
{
    Selectable::Update();
    const Input* input = Input::TryCurrent();
    if (!m_focused || input == nullptr || FrameNow() == m_activatedFrame)
        return;
    bool changed = Append(input->FrameText());
    // The removal stands left of the `||` so that it runs even when text was appended. Typing "ab"
    // and Backspace in one frame therefore adds only "a".
    if (input->GetKeyDown(KeyCode::Backspace))
        changed = RemoveLastCharacter() || changed;
    if (changed)
    {
        RefreshShownText();
        m_onValueChanged.Invoke(m_text);
    }
    // Handled after the typed text, so the end-edit event carries what arrived in the same frame.
    if (input->GetKeyDown(KeyCode::Return))
    {
        if (UiSystem* ui = UiSystem::TryCurrent(); ui != nullptr && ui->GetSelected() == &GetSceneObject())
            ui->SetSelected(nullptr);
        // Does nothing if clearing the selection has already ended the edit through OnDeselect;
        // otherwise it ends the edit here.
        DeactivateInputField();
    }
}

bool InputField::Append(const std::string& utf8)
{
    bool changed = false;
    int count = CodePoints(m_text);
    for (std::size_t i = 0; i < utf8.size();)
    {
        const std::size_t length = ValidSequence(utf8, i);
        if (length == 0)
        {
            ++i;
            continue;
        }
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // Input past the limit is dropped one character at a time while the loop runs on to the
        // end of the string.
        if (!control && (m_characterLimit == 0 || count < m_characterLimit))
        {
            m_text.append(utf8, i, length);
            ++count;
            changed = true;
        }
        i += length;
    }
    return changed;
}

bool InputField::RemoveLastCharacter()
{
    if (m_text.empty())
        return false;
    std::size_t last = m_text.size() - 1;
    // Continuation bytes have the form 10xxxxxx. For "é" (C3 A9) the walk steps from A9 back to
    // C3, and the erase removes both bytes.
    while (last > 0 && (static_cast<unsigned char>(m_text[last]) & 0xC0) == 0x80)
        --last;
    m_text.erase(last);
    return true;
}

void InputField::RefreshShownText()
{
    if (Text* text = m_textComponent.Get())
    {
        text->SetRichText(false);
        text->SetText(m_text);
    }
    if (Graphic* placeholder = m_placeholder.Get())
        placeholder->GetSceneObject().SetActive(m_text.empty());
}

}  // namespace Platform::UI
