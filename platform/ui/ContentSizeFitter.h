#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutInterfaces.h"

#include <cstdint>

namespace Platform::UI
{

enum class FitMode
{
    Unconstrained,  ///< the axis is left alone
    MinSize,
    PreferredSize,
};

/// Sizes its own rect to the layout sizes of its object (a text, a layout group). Switched off and on
/// through the component's enabled flag, which queues a rebuild either way.
class ContentSizeFitter final : public Component, public ILayoutSelfController, public ILayoutWatcher
{
public:
    FitMode GetHorizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode mode);
    FitMode GetVerticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool LayoutInputsChanged() const override;
    void RememberLayoutInputs() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    void SetDirty();
    std::uint64_t Signature() const;

    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
    std::uint64_t m_signature = 0;
};

}  // namespace Platform::UI
