#pragma once

#include <atomic>
#include <memory>

namespace Platform
{

/// A cancellation flag readable from any thread; tokens stay valid after their source is gone.
class CancellationToken final
{
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return m_flag && m_flag->load(std::memory_order_acquire); }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<std::atomic<bool>> flag) : m_flag(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> m_flag;
};

class CancellationSource final
{
public:
    CancellationSource() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}
    CancellationToken Token() const { return CancellationToken(m_flag); }
    /// Cancelling twice does nothing more.
    void Cancel() { m_flag->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return m_flag->load(std::memory_order_acquire); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

}  // namespace Platform
