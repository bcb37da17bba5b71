#pragma once

#include "platform/core/Object.h"
#include "src/frameworks/signals/ISignal.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Kestrane::SignalHub
{

/// The typed event bus: one instance of every signal class, made on first request and kept for the
/// hub's life. The game has one hub, bound by the project installer and reached by injection
/// (hence a Platform::Object: the container registers objects).
class SignalHub final : public Platform::Object
{
public:
    SignalHub() = default;

    template <class TSignal>
    TSignal& Get()
    {
        static_assert(std::is_base_of_v<ISignal, TSignal>, "Get<T> takes a signal class");
        static_assert(std::is_default_constructible_v<TSignal>, "a signal class has a parameterless constructor");
        const std::size_t slot = SlotOf<TSignal>();
        if (slot >= signals.size())
            signals.resize(slot + 1);
        std::unique_ptr<ISignal>& signal = signals[slot];
        if (!signal)
            signal = std::make_unique<TSignal>();
        return static_cast<TSignal&>(*signal);
    }

    /// Removes every handler the owner subscribed, on any signal (the registry is process-wide).
    void RemoveAllListeners(const void* owner) noexcept;

private:
    // Each signal class gets a small index the first time any hub asks for it: Get is one vector index.
    template <class TSignal>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();

    std::vector<std::unique_ptr<ISignal>> signals;  // by class slot; empty where a class was never asked for
};

}  // namespace Kestrane::SignalHub
