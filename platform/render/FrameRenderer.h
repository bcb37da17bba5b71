#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <vector>

namespace Platform
{

class RenderDevice;

/// Draws one frame of the game into any device (the window, or the off-screen target of a screenshot)
/// by running its passes in order: the play field's cameras first, the interface canvases over them.
/// Passes only read state; deciding what is shown happens in the update phases.
class FrameRenderer final
{
public:
    using Pass = std::function<void(RenderDevice&)>;

    /// Lower orders draw first; equal orders draw in the order they were added.
    int AddPass(int order, Pass pass);
    void RemovePass(int id);

    void SetClearColor(Color color) { m_clearColor = color; }
    Color ClearColor() const { return m_clearColor; }

    void Render(RenderDevice& device);

private:
    struct Entry
    {
        int Id = 0;
        int Order = 0;
        Pass Draw;
    };
    std::vector<Entry> m_passes;
    int m_nextId = 1;
    Color m_clearColor{0.08f, 0.09f, 0.16f, 1.0f};
};

}  // namespace Platform
