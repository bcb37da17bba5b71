#pragma once

#include <string>

namespace Kestrane::SignalHub
{

class ISignal
{
public:
    virtual ~ISignal() = default;

    /// The signal class's full name with dots, e.g. "Game.Signals.SplitBallSignal".
    virtual const std::string& Hash() const = 0;
};

}  // namespace Kestrane::SignalHub
