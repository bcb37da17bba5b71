#include "tests/meta/themes/ThemeRig.h"

#include "src/core/config/ThemeInfo.h"
#include "src/meta/themes/ThemeMeta.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Game::Testing
{
namespace
{

// The shipped collection and theme assets, read through the manager as the game reads them.
class ThemeContent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("ORBBURST_CONTENT_DIR");
        if (folder == nullptr)
            GTEST_SKIP() << "ORBBURST_CONTENT_DIR is not set";
        rig.runtime.GetResources().SetContentRoot(folder);
        Platform::LogCapture quiet;  // the environment and effect templates belong to other subsystems
        rig.Start();
    }

    ThemeRig rig;
};

TEST_F(ThemeContent, EveryThemeBuildsAndNamesAKnownQuest)
{
    const std::vector<ThemeMeta>& metas = rig.themes->GetThemeMetaCollection().Collection;
    ASSERT_FALSE(metas.empty());
    EXPECT_EQ(metas.front().Id, 0);  // owned by every new player
    ASSERT_NE(rig.themes->Theme(), nullptr);
    std::set<int> ids;
    for (const ThemeMeta& meta : metas)
    {
        SCOPED_TRACE(meta.ThemeFilename);
        EXPECT_TRUE(ids.insert(meta.Id).second) << "repeated id";
        EXPECT_NE(rig.themes->GetUnlockCondition(meta), nullptr);
        EXPECT_FALSE(meta.Thumbnail.empty());
        const std::optional<std::string> text = rig.runtime.GetResources().LoadText(ThemeManager::ThemesFolder + meta.ThemeFilename);
        ASSERT_TRUE(text.has_value());
        ThemeInfo info;
        std::string error;
        ASSERT_TRUE(ThemeInfo::FromText(*text, info, error)) << error;
        for (const std::string* path : {&info.EnvironmentTemplate, &info.BallTemplate, &info.PowerUpBallTemplate, &info.BulletTemplate,
                                        &info.OrbBurstFxTemplate, &info.MissileHitX4FxTemplate, &info.CannonDestroyFxTemplate})
            EXPECT_FALSE(path->empty());
        EXPECT_FALSE(info.ColorsForRandomFx.empty());
    }
    // Theme 0 is owned from the start, so its quest must hold for a new player too.
    EXPECT_TRUE(rig.themes->GetUnlockCondition(metas.front())->Evaluate(metas.front().UnlockConditionTarget));
}

TEST_F(ThemeContent, NoFileNameContainsAnother)
{
    // The legacy import takes the first theme whose file name contains the old name: a name inside another
    // would send the old theme to the wrong one.
    const std::vector<ThemeMeta>& metas = rig.themes->GetThemeMetaCollection().Collection;
    for (const ThemeMeta& a : metas)
    {
        for (const ThemeMeta& b : metas)
        {
            if (&a == &b)
                continue;
            EXPECT_EQ(b.ThemeFilename.find(a.ThemeFilename), std::string::npos) << a.ThemeFilename << " in " << b.ThemeFilename;
        }
    }
}

TEST_F(ThemeContent, EveryThemeHasItsOwnSky)
{
    std::set<std::pair<std::string, std::string>> skies;
    for (const ThemeMeta& meta : rig.themes->GetThemeMetaCollection().Collection)
    {
        ThemeInfo info;
        std::string error;
        ASSERT_TRUE(ThemeInfo::FromText(*rig.runtime.GetResources().LoadText(ThemeManager::ThemesFolder + meta.ThemeFilename), info, error));
        const auto key = [](Platform::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); };
        EXPECT_TRUE(skies.insert({key(info.BackgroundTopColor), key(info.BackgroundBottomColor)}).second) << meta.ThemeFilename;
        EXPECT_NE(info.BallColorStep1, info.BallColorStep5) << meta.ThemeFilename;
    }
}

}  // namespace
}  // namespace Game::Testing
