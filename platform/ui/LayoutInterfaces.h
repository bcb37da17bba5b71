#pragma once

namespace Platform::UI
{

/// Reports the sizes an object would like. Negative values mean "no opinion"; among the elements of one
/// object the highest priority with an opinion wins, ties going to the larger value.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    /// Called children first, horizontal before vertical, so a parent's sums see its children's sizes.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

/// Sets sizes and positions: parents before children, all horizontal values before any vertical one.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its own rect (a size fitter); runs before the other controllers of its object.
class ILayoutSelfController : public ILayoutController
{
};

/// A controller of its children's rects (a layout group).
class ILayoutGroup : public ILayoutController
{
};

/// An object that a parent layout group leaves out when it is set to ignore.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

/// A controller that needs a rebuild when its rect or its children's sizes or order change. Moving a
/// child does not count, so a tween may animate a row inside a list until something else changes.
class ILayoutWatcher
{
public:
    virtual ~ILayoutWatcher() = default;
    virtual bool LayoutInputsChanged() const = 0;
    virtual void RememberLayoutInputs() = 0;
};

}  // namespace Platform::UI
