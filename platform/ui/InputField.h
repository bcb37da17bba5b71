#pragma once

#include "platform/core/WeakRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace Platform::UI
{

/// A one-line text entry. A tap (or Select) makes it the selected object and activates it; while active
/// it takes the frame's typed text and keys from the input: printable characters are appended, Backspace
/// removes the last character, Return ends the edit. Ending the edit (Return, DeactivateInputField, or a
/// press anywhere else) raises the end-edit event with the text; switching the field off stops editing
/// silently. The shown text has markup switched off, so whatever the player types is shown as typed.
class InputField : public Selectable, public IPointerClickHandler
{
public:
    const std::string& GetText() const { return m_text; }
    /// Raises the value-changed event when the text changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// In characters (code points); 0 for no limit.
    int GetCharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);

    Text* GetTextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    /// Shown while the text is empty.
    Graphic* GetPlaceholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return m_focused; }
    /// Makes this the selected object, which activates it.
    void Select();
    /// Starts taking keyboard input; the text typed in the frame of activation is not taken.
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<const std::string&>& OnValueChanged() { return m_onValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return m_onEndEdit; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Assign(std::string text, bool notify);
    /// Appends the printable characters of `utf8` that fit the limit.
    bool Append(const std::string& utf8);
    bool RemoveLastCharacter();
    void RefreshShownText();

    std::string m_text;
    int m_characterLimit = 0;
    WeakRef<Text> m_textComponent;
    WeakRef<Graphic> m_placeholder;
    bool m_focused = false;
    std::uint64_t m_activatedFrame = 0;
    UiEvent<const std::string&> m_onValueChanged;
    UiEvent<const std::string&> m_onEndEdit;
};

}  // namespace Platform::UI
