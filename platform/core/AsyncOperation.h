#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

/// Progress of a scene load or unload. Copies share one state; completion callbacks run on the main thread.
class AsyncOperation final
{
public:
    AsyncOperation() : m_state(std::make_shared<State>()) {}

    bool IsDone() const { return m_state->Done; }
    /// Runs at once when the operation is already done.
    void OnCompleted(std::function<void()> callback) const
    {
        if (m_state->Done)
            callback();
        else
            m_state->Callbacks.push_back(std::move(callback));
    }
    void Complete() const
    {
        if (m_state->Done)
            return;
        m_state->Done = true;
        std::vector<std::function<void()>> callbacks = std::move(m_state->Callbacks);
        for (auto& callback : callbacks)
            callback();
    }

private:
    struct State
    {
        bool Done = false;
        std::vector<std::function<void()>> Callbacks;
    };
    std::shared_ptr<State> m_state;
};

}  // namespace Platform
