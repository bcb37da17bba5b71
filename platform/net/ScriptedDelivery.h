#pragma once

#include "platform/core/Log.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{

/// The scripted clients' frame step: every pending completion whose delay has run out is called, with
/// its payload, on the main thread; the rest count one frame down.
template <class TPending, class TPayload>
void DeliverDuePending(std::vector<TPending>& pending, TPayload TPending::*payload)
{
    // Taken out first: a completion may send the next request, which must wait for a later frame.
    std::vector<TPending> due;
    for (auto it = pending.begin(); it != pending.end();)
    {
        if (it->FramesLeft-- > 0)
        {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = pending.erase(it);
    }
    for (TPending& entry : due)
    {
        try
        {
            if (entry.OnDone)
                entry.OnDone(std::move(entry.*payload));
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Exception in a network completion: ") + e.what());
        }
    }
}

}  // namespace Platform
