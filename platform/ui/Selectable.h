#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace Platform::UI
{

enum class SelectionState
{
    Normal,
    Highlighted,  ///< a pressed pointer moved onto it
    Pressed,
    Selected,     ///< takes keyboard input
    Disabled,
};

enum class SelectableTransition
{
    None,
    ColorTint,
};

/// Tints of the target graphic per state, multiplied by `ColorMultiplier`, faded over real seconds.
struct ColorBlock
{
    Color Normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color Pressed{0.784f, 0.784f, 0.784f, 1.0f};
    Color Selected{0.96f, 0.96f, 0.96f, 1.0f};
    Color Disabled{0.784f, 0.784f, 0.784f, 0.5f};
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;
};

/// Base of the widgets that react to the pointer. Its state is plain data driven by pointer events (or by
/// a test calling the handlers); the tint of the target graphic follows the state once a frame.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    /// Its own flag and every alpha group above it allow interaction.
    bool IsInteractable() const;
    bool GetInteractableFlag() const { return m_interactable; }
    void SetInteractable(bool interactable);

    Graphic* GetTargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    SelectableTransition GetTransition() const { return m_transition; }
    void SetTransition(SelectableTransition transition) { m_transition = transition; }
    const ColorBlock& GetColors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);

    SelectionState GetCurrentState() const;
    bool IsPointerDown() const { return m_isPointerDown; }
    bool IsPointerInside() const { return m_isPointerInside; }
    bool HasSelection() const { return m_hasSelection; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    /// Brings the target graphic's tint to the current state; at once, or faded.
    void RefreshTint(bool instant);

private:
    bool m_interactable = true;
    WeakRef<Graphic> m_targetGraphic;
    SelectableTransition m_transition = SelectableTransition::ColorTint;
    ColorBlock m_colors;
    bool m_isPointerDown = false;
    bool m_isPointerInside = false;
    bool m_hasSelection = false;
    SelectionState m_shownState = SelectionState::Normal;
    bool m_hasShownState = false;
};

}  // namespace Platform::UI
