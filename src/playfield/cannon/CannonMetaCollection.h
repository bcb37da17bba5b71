#pragma once

#include "src/playfield/cannon/CannonMeta.h"

#include <vector>

namespace Game::Cannon
{

/// The cannon skin collection asset, every skin in store order. Entries are handed out by pointer (skin
/// signals, the store), so the list never changes once loaded.
struct CannonMetaCollection
{
    static constexpr const char* ResourcePath = "Cannons/CannonMetaCollection";
    static constexpr const char* TemplateFolder = "Cannons/";

    std::vector<CannonMeta> Collection;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Collection", self.Collection);
    }
};

}  // namespace Game::Cannon
