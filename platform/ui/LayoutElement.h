/*
 * Stores layout sizes as plain fields and reports them through ILayoutElement, while IgnoreLayout
 * tells a parent group whether to leave the object out. Nothing is calculated here: a setter
 * changes a field and queues a rebuild, which reads the values back. Enabling and disabling queue
 * one too, because either changes which sizes count.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace Platform::UI
{

/// Sizes set by hand for a parent layout group, overriding what texts and groups report (priority 1).
/// A negative value leaves that size to the other elements.
class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer
{
public:
    bool IgnoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return m_minWidth; }
    float PreferredWidth() const override { return m_preferredWidth; }
    float FlexibleWidth() const override { return m_flexibleWidth; }
    float MinHeight() const override { return m_minHeight; }
    float PreferredHeight() const override { return m_preferredHeight; }
    float FlexibleHeight() const override { return m_flexibleHeight; }
    // Higher than the interface's default of 0, so a size set here beats a default-priority
    // element on the same object, even when that one is larger.
    int LayoutPriority() const override { return m_priority; }

    void SetMinWidth(float value) { Set(m_minWidth, value); }
    void SetPreferredWidth(float value) { Set(m_preferredWidth, value); }
    void SetFlexibleWidth(float value) { Set(m_flexibleWidth, value); }
    void SetMinHeight(float value) { Set(m_minHeight, value); }
    void SetPreferredHeight(float value) { Set(m_preferredHeight, value); }
    void SetFlexibleHeight(float value) { Set(m_flexibleHeight, value); }
    void SetLayoutPriority(int priority);

    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(true); }

private:
    // Writes through a reference to one of the size fields, so the six setters share one change
    // check.
    void Set(float& field, float value);
    void SetDirty(bool evenWhenInactive = false);

    bool m_ignoreLayout = false;
    // Negative means no opinion, so a new element changes nothing until a size is set. Zero is a
    // real value: it asks for no space.
    float m_minWidth = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleHeight = -1.0f;
    int m_priority = 1;
};

}  // namespace Platform::UI
