#pragma once

#include <cstdint>

namespace Game::Utils
{

/// The power of 1000 as older saves wrote it, one member per suffix. Numbers made now leave it at none
/// and keep their power in an integer, which also reaches past az.
enum class Notation : std::int32_t
{
    none = 0,
    K = 1,
    M = 2,
    B = 3,
    T = 4,
    aa = 5,
    ab,
    ac,
    ad,
    ae,
    af,
    ag,
    ah,
    ai,
    aj,
    ak,
    al,
    am,
    an,
    ao,
    ap,
    aq,
    ar,
    AS,  // the one member in capitals; its suffix text is still "as"
    at,
    au,
    av,
    aw,
    ax,
    ay,
    az,
};

static_assert(static_cast<std::int32_t>(Notation::AS) == 23);
static_assert(static_cast<std::int32_t>(Notation::az) == 30);

}  // namespace Game::Utils
