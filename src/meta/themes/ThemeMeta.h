#pragma once

#include <cstdint>
#include <string>

namespace Game
{

/// One entry of the theme collection: which theme asset to build, and the quest that unlocks it.
struct ThemeMeta
{
    std::int32_t Id = 0;              // the id the saved records use
    std::string ThemeFilename;        // the ThemeInfo asset is "Themes/" + this
    std::string Thumbnail;            // the tab's picture, by name in the sprite shape library
    std::string UnlockConditionName;  // class name of the quest, such as "BeatLevelX"
    std::int32_t UnlockConditionTarget = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Id", self.Id);
        visit("ThemeFilename", self.ThemeFilename);
        visit("Thumbnail", self.Thumbnail);
        visit("UnlockConditionName", self.UnlockConditionName);
        visit("UnlockConditionTarget", self.UnlockConditionTarget);
    }
};

}  // namespace Game
