#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class Component;
}

namespace Game::Utils
{

/// Small shared helpers. Number texts use the device culture (Platform::Culture::Current()).
class Extensions final
{
public:
    Extensions() = delete;

    /// Up to 1000 (negatives included) the plain integer; above, divided exactly by the largest power of
    /// 1000 the value exceeds and suffixed k, m, b, t, q or Q, so 1000000 is 1000.0k. Halves round away
    /// from zero. One decimal ("0.0").
    static std::string ToSimpleK(std::int64_t value);
    /// As ToSimpleK with two decimals ("0.00").
    static std::string ToLongK(std::int64_t value);
    /// As ToSimpleK with no decimals ("0").
    static std::string ToShortK(std::int64_t value);

    /// 2^level: the size units of a ball of that level (0..3 give 1, 2, 4, 8). Below 0 gives 0, past 30
    /// saturates at the largest int.
    static int GetSizeOfBallLevel(int level);
    /// The low 24 bits as 0xRRGGBB, opaque.
    static Platform::Color GetColorFromHex(int hex);

    /// Seconds with fraction from 1970-01-01 00:00:00 to the reading, whatever zone it was read in.
    static double ToUnixTimestamp(Platform::DateTime dateTime);
    /// Unix seconds to the nearest millisecond (halves away from zero). Stored timestamps are outside input:
    /// beyond years 1..9999 they clamp to the nearest end, and NaN counts as below the range.
    static Platform::DateTime ToUtcDateTime(double seconds);

    /// Counter-clockwise by `degrees`.
    static Platform::Vector2 Rotate(Platform::Vector2 v, float degrees);
    /// Degrees clockwise from +x, in (-180, 180].
    static float GetAngle(Platform::Vector2 v);

    /// Calls `callback` (when given) after `delay` seconds of game time, through a routine on `host`: the
    /// wait freezes at a time scale of 0, and the call never comes once the host is deactivated or
    /// destroyed. Below 0.001 s it calls at once and returns an invalid handle.
    static Platform::RoutineHandle DelayedCall(Platform::Component& host, std::function<void()> callback, float delay);

    /// Fisher-Yates from the end with the process's shared random source, so a run's shuffles follow --seed.
    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        Platform::Random& random = Platform::Random::Default();
        int i = static_cast<int>(list.size());
        while (i > 1)
        {
            const int k = random.IntBetween(0, i);
            --i;
            std::iter_swap(list.begin() + k, list.begin() + i);
        }
    }

    /// Index of the first element equal to `element`, or -1.
    template <class TList, class T>
    static int IndexOf(const TList& list, const T& element)
    {
        int index = 0;
        for (const auto& item : list)
        {
            if (item == element)
                return index;
            ++index;
        }
        return -1;
    }
};

}  // namespace Game::Utils
