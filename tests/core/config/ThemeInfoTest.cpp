/*
 * Tests how ThemeInfo::FromText reads a theme from JSON: named fields are set over the defaults,
 * and a bad field makes the whole read fail with an error that names it. The caller passes in the
 * record and the error string, so the tests can check both after success and after failure.
 */
#include "src/core/config/ThemeInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace Game
{
namespace
{

TEST(ThemeInfo, ReadsTemplatesColoursAndFlagsOverTheDefaults)
{
    ThemeInfo info;
    std::string error;
    ASSERT_TRUE(ThemeInfo::FromText(R"({
        "_comment": "ignored",
        "BallTemplate": "Balls/Ball",
        "BallColorStep1": "#FF0000",
        "BallColorStep5": "#00FF0080",
        "IsScoreWhiteText": true,
        "ColorsForRandomFx": ["#0000FF", "#FFFFFF"],
        "GroundColor": "#000000"
    })", info, error)) << error;
    EXPECT_EQ(info.BallTemplate, "Balls/Ball");
    // Six hex digits leave the alpha at 1.0. With eight, the last pair is the alpha, so the 80 in
    // "#00FF0080" gives 128/255, about 0.502, and is compared with a small tolerance.
    EXPECT_EQ(info.BallColorStep1, (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(info.BallColorStep5.g, 1.0f);
    EXPECT_NEAR(info.BallColorStep5.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(info.IsScoreWhiteText);
    EXPECT_FALSE(info.IsSwipeToStartWhiteText);
    ASSERT_EQ(info.ColorsForRandomFx.size(), 2u);
    EXPECT_EQ(info.ColorsForRandomFx[0], (Platform::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(info.GroundColor, Platform::Color::Black());
    // Fields the text does not name keep their defaults: an empty template and white.
    EXPECT_TRUE(info.EnvironmentTemplate.empty());
    EXPECT_EQ(info.BallColorStep2, Platform::Color::White());
}

TEST(ThemeInfo, ABadFieldFailsByNameAndChangesNothing)
{
    struct Case
    {
        const char* Text;
        const char* ErrorMentions;
    };
    // Covers wrong types, a colour that is not in hex form, a list with a bad element and text
    // that is not a JSON object. Errors in a list give the zero-based position, so the 3 in second
    // place is reported as "ColorsForRandomFx[1]".
    const Case cases[] = {
        {R"({"BallTemplate": "Balls/Ball", "BallColorStep3": "red"})", "BallColorStep3"},
        {R"({"BallColorStep3": [1, 0, 0]})", "BallColorStep3"},
        {R"({"ColorsForRandomFx": ["#FFFFFF", 3]})", "ColorsForRandomFx[1]"},
        {R"({"ColorsForRandomFx": "#FFFFFF"})", "ColorsForRandomFx"},
        {R"({"IsScoreWhiteText": "yes"})", "IsScoreWhiteText"},
        {R"({"BulletTemplate": 4})", "BulletTemplate"},
        {R"([])", "object"},
        {R"({"BallTemplate": )", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        ThemeInfo info;
        // A value set beforehand shows whether a failed read wrote anything. In the first row
        // "Balls/Ball" is valid and only the colour is bad, yet the old template must survive.
        info.BallTemplate = "Balls/Before";
        std::string error;
        EXPECT_FALSE(ThemeInfo::FromText(c.Text, info, error));
        EXPECT_NE(error.find(c.ErrorMentions), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(info.BallTemplate, "Balls/Before");
    }
}

}  // namespace
}  // namespace Game
