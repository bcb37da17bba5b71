#pragma once

#include <optional>
#include <string_view>

namespace Platform
{

/// How the local publisher's simulated adverts behave; chosen on the command line with `--ads`.
enum class SimulatedAdOutcome
{
    Complete,     // adverts load and play to their end; a rewarded video counts as watched
    Fail,         // adverts load, but every show fails at once: no video is watched, no interstitial seen
    Unavailable,  // no advert ever loads: no rewarded video, no interstitial, no banner
};

/// "complete", "fail" or "unavailable"; nothing for any other text.
std::optional<SimulatedAdOutcome> ParseSimulatedAdOutcome(std::string_view text);
std::string_view SimulatedAdOutcomeName(SimulatedAdOutcome outcome);

}  // namespace Platform
