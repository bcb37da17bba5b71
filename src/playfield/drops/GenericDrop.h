#pragma once

#include "src/playfield/drops/ADrop.h"
#include "src/playfield/drops/PickUpMode.h"

#include <cstdint>
#include <string>

namespace Game::Drops
{

/// A pick-up a weapon asks for where its bullet hits, found by its id among the generic drop templates.
class GenericDrop final : public ADrop
{
public:
    // Set on the template.
    std::string Id;  // what weapons request it by; unique among the generic templates
    PickUpMode Mode = PickUpMode::None;
    std::int32_t AllocateCount = 1;  // instances made when its pool is created
};

}  // namespace Game::Drops
