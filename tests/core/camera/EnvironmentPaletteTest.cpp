/*
 * Reads the shipped theme files from disk, derives a palette from each and checks that the theme's
 * own sky and ground colours pass through while the derived pieces differ enough in luminance from
 * what they are seen against. A second test gives FromColors channels that are out of range or not
 * numbers and checks how they are repaired. Both finish by walking the colour roles by number.
 */
#include "src/core/camera/EnvironmentPalette.h"

#include "src/core/config/ThemeInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace Game::Environment
{
namespace
{

using Platform::Color;

// The difference is absolute, so argument order does not matter; two hues of equal luminance count
// as no contrast.
float Contrast(Color a, Color b) { return std::abs(EnvironmentPalette::Luminance(a) - EnvironmentPalette::Luminance(b)); }

// NaN fails both comparisons, so a broken channel is refused along with one outside 0 to 1.
bool IsOpaqueAndInRange(Color c)
{
    const auto inRange = [](float v) { return v >= 0.0f && v <= 1.0f; };
    return inRange(c.r) && inRange(c.g) && inRange(c.b) && c.a == 1.0f;
}

std::vector<std::filesystem::path> ThemeAssets()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ORBBURST_CONTENT_DIR) / "Themes"))
        if (entry.path().extension() == ".json" && entry.path().stem() != "ThemeMetaCollection")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// Every shipped theme, from the night skies to the white studio: the theme's own three colours come
// through unchanged, and the pieces between them never vanish into what lies behind them.
TEST(EnvironmentPalette, EveryShippedThemeKeepsItsColoursAndItsPiecesVisible)
{
    const std::vector<std::filesystem::path> files = ThemeAssets();
    // Stops an empty folder from passing with a loop that runs zero times.
    ASSERT_GE(files.size(), 10u);
    for (const std::filesystem::path& file : files)
    {
        SCOPED_TRACE(file.stem().string());
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ThemeInfo theme;
        std::string error;
        ASSERT_TRUE(ThemeInfo::FromText(text.str(), theme, error)) << error;

        const EnvironmentPalette palette = EnvironmentPalette::FromTheme(theme);
        EXPECT_EQ(palette.SkyTop, theme.BackgroundTopColor);
        EXPECT_EQ(palette.SkyBottom, theme.BackgroundBottomColor);
        EXPECT_EQ(palette.Ground, theme.GroundColor);
        const Color skyMiddle = Color::Lerp(palette.SkyTop, palette.SkyBottom, 0.5f);
        EXPECT_GE(Contrast(palette.Cloud, skyMiddle), 0.05f - 1e-4f);
        EXPECT_GE(Contrast(palette.SharkFin, palette.NearHills), 0.18f - 1e-4f);
        EXPECT_GE(Contrast(palette.NearHills, palette.FarHills), 0.03f - 1e-4f);
        // Relies on GroundRim being the last role; one added after it would go unchecked.
        for (int role = 0; role <= static_cast<int>(EnvironmentColorRole::GroundRim); ++role)
            EXPECT_TRUE(IsOpaqueAndInRange(palette.Of(static_cast<EnvironmentColorRole>(role)))) << role;
    }
}

TEST(EnvironmentPalette, SeeThroughOrBrokenThemeColoursStillGiveAnOpaqueEnvironment)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const EnvironmentPalette palette =
        EnvironmentPalette::FromColors({0.2f, 0.4f, 0.9f, 0.0f}, {nan, 2.0f, -1.0f, 0.5f}, {0.3f, 0.3f, 0.3f, 0.2f});
    EXPECT_EQ(palette.SkyTop, (Color{0.2f, 0.4f, 0.9f, 1.0f}));
    // Channels are repaired one by one: NaN becomes 0, 2 becomes 1, -1 becomes 0, and the alpha of
    // 0.5 becomes 1.
    EXPECT_EQ(palette.SkyBottom, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    for (int role = 0; role <= static_cast<int>(EnvironmentColorRole::GroundRim); ++role)
        EXPECT_TRUE(IsOpaqueAndInRange(palette.Of(static_cast<EnvironmentColorRole>(role)))) << role;
}

}  // namespace
}  // namespace Game::Environment
