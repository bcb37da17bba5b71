/*
 * Converts simulated advert outcomes to and from their text names, with the switch as the one
 * place that holds the spelling.
 */
#include "platform/publisher/SimulatedAdOutcome.h"

#include <stdexcept>

namespace Platform
{

std::optional<SimulatedAdOutcome> ParseSimulatedAdOutcome(std::string_view text)
{
    // The match is exact, so "Fail" gives nothing. A new outcome must join this list to be parsed.
    for (SimulatedAdOutcome outcome : {SimulatedAdOutcome::Complete, SimulatedAdOutcome::Fail, SimulatedAdOutcome::Unavailable})
        if (SimulatedAdOutcomeName(outcome) == text)
            return outcome;
    return std::nullopt;
}

std::string_view SimulatedAdOutcomeName(SimulatedAdOutcome outcome)
{
    switch (outcome)
    {
    case SimulatedAdOutcome::Complete: return "complete";
    case SimulatedAdOutcome::Fail: return "fail";
    case SimulatedAdOutcome::Unavailable: return "unavailable";
    }
    // Reached only by a value cast from outside the enumerators.
    throw std::invalid_argument("SimulatedAdOutcome out of range");
}

}  // namespace Platform
