#pragma once

#include "src/meta/themes/ThemeMeta.h"

#include <vector>

namespace Game
{

/// The theme collection asset ("Themes/ThemeMetaCollection"): every theme in display order. Entries are
/// handed out by pointer (signals, popups), so the list never changes once loaded.
struct ThemeMetaCollection
{
    std::vector<ThemeMeta> Collection;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Collection", self.Collection);
    }
};

}  // namespace Game
