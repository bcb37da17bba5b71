/*
 * Loads the "Configs" asset through ConfigManager::Init() and compares the outcome with the
 * defaults of a plain Configs object. The tests register asset text, or use the real content
 * folder, then call Init() and read both the values and the captured log. Together they pin down
 * that omitted values keep their defaults, that a bad asset changes nothing, and that loading
 * writes into the existing object.
 */
#include "src/core/config/ConfigManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Game::Config
{
namespace
{

std::filesystem::path ContentFolder()
{
    // The environment variable wins; otherwise the folder is found relative to this source file.
    if (const char* folder = std::getenv("ORBBURST_CONTENT_DIR"))
        return folder;
    return std::filesystem::path(__FILE__).parent_path() / "../../../content";
}

TEST(ConfigManager, TheShippedAssetNamesEveryValueWithItsDefault)
{
    Platform::Runtime runtime(Platform::RuntimeOptions{.LiveRealTime = {}, .ContentRoot = ContentFolder()});
    Platform::LogCapture log;
    ConfigManager manager;
    manager.Init();
    EXPECT_TRUE(log.Lines().empty());

    // The raw text is parsed as well because a key missing from it would silently keep its
    // default, and comparing the loaded values alone could not reveal that.
    const Platform::JsonValue shipped = Platform::Json::Parse(*runtime.GetResources().LoadText("Configs")).Value;
    const Platform::JsonValue defaults = Platform::JsonRecord::Write(Configs{});
    for (const auto& [key, value] : defaults.items())
        EXPECT_TRUE(shipped.contains(key)) << key << " is missing from the content file";
    EXPECT_EQ(Platform::JsonRecord::ToText(manager.Configs()), Platform::Json::Write(defaults));
    EXPECT_EQ(manager.Configs().INTERSTITIAL_PLAYER_PREFS_KEY(), "show_interstitial");
    EXPECT_EQ(manager.Configs().REWARDED_PLAYER_PREFS_KEY(), "show_rewarded");
    // This is 2 to the power 60, too large for a 32-bit integer.
    EXPECT_EQ(manager.Configs().MAX_COINS, 1152921504606846976);
}

struct ConfigManagerFixture : ::testing::Test
{
    Platform::Runtime runtime;  // no content folder: each test registers the asset it wants
    Platform::LogCapture log;
    ConfigManager manager;
};

TEST_F(ConfigManagerFixture, ValuesTheAssetLeavesOutKeepTheirDefaults)
{
    // The "_comment" key matches no value and must be passed over without a log line.
    runtime.GetResources().RegisterText("Configs", R"({"DROP_LIFETIME":3,"_rewardedKey":"rv","ONE_KILL":true,"_comment":"x"})");
    manager.Init();
    EXPECT_FLOAT_EQ(manager.Configs().DROP_LIFETIME, 3.0f);
    EXPECT_EQ(manager.Configs().REWARDED_PLAYER_PREFS_KEY(), "rv");
    EXPECT_TRUE(manager.Configs().ONE_KILL);
    EXPECT_FLOAT_EQ(manager.Configs().DROP_BOUNCINESS, 0.4f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ConfigManagerFixture, AMissingOrBrokenAssetIsLoggedAndTheDefaultsStay)
{
    struct Case
    {
        const char* Name;
        const char* Text;  // null: no asset at all, so it comes first
    };
    // In the "wrong type" case DROP_LIFETIME is valid and comes before the bad MAX_COINS, yet the
    // default of 10 is expected: one bad value rejects the whole asset.
    const Case cases[] = {{"missing", nullptr}, {"not JSON", "{oops"}, {"wrong type", R"({"DROP_LIFETIME":1,"MAX_COINS":"lots"})"}, {"empty", ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        if (c.Text != nullptr)
            runtime.GetResources().RegisterText("Configs", c.Text);
        log.Clear();
        // A new manager for each case, so nothing loaded earlier can affect the result.
        ConfigManager fresh;
        fresh.Init();
        EXPECT_FLOAT_EQ(fresh.Configs().DROP_LIFETIME, 10.0f);
        EXPECT_EQ(fresh.Configs().MAX_COINS, std::int64_t{1} << 60);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
    }
}

TEST_F(ConfigManagerFixture, LoadingKeepsTheSharedObjectAndTheRunTimeTargets)
{
    runtime.Scenes().RegisterScene("S", [](Platform::Scene&) {});
    Platform::Scene& scene = runtime.Scenes().LoadScene("S");
    Platform::SceneObject& coins = scene.CreateObject("Coins");

    Configs& shared = manager.Configs();
    // Set before Init(), so that a load replacing the whole object would lose it.
    shared.COINS_INVENTORY_POSITION = &coins;
    runtime.GetResources().RegisterText("Configs", R"({"SLOWMOTION_TIMESCALE":0.5})");
    manager.Init();

    // Callers may hold on to this reference, so loading must fill the same object.
    EXPECT_EQ(&manager.Configs(), &shared);
    EXPECT_FLOAT_EQ(shared.SLOWMOTION_TIMESCALE, 0.5f);
    EXPECT_EQ(shared.COINS_INVENTORY_POSITION.Get(), &coins);
    runtime.Scenes().UnloadAll();
}

}  // namespace
}  // namespace Game::Config
