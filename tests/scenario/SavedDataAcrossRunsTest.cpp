/*
 * Runs the game twice in one test and hands the committed records of the first run to the second
 * as its previous run, to show that a restart loses, converts or rewrites nothing. The first game
 * lives in an inner block, so it is gone before the second is built, and the in-memory store is
 * what carries over. PlayerData() goes through the process-wide container on each access, so no
 * record reference is held from one game to the next. The closing loop compares the two stores by
 * key, as text.
 */
#include "tests/support/HeadlessGame.h"

#include "src/core/data/AppData.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SettingsData.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/UnlockedThemesData.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/frameworks/injection/ProjectContext.h"

#include "platform/core/Log.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <string>

namespace OrbBurst::Testing
{
namespace
{

using namespace Game::Data;

PlayerDataManager& PlayerData()
{
    return Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer().Get<PlayerDataManager>();
}

// Reads an entry without throwing: std::get on an entry of another type would raise an exception,
// so such an entry becomes a marker text that a failed comparison can print.
std::string Text(const Platform::KeyValueEntry& entry)
{
    return std::holds_alternative<std::string>(entry) ? std::get<std::string>(entry) : std::string("(not a text)");
}

TEST(SavedDataAcrossRuns, ASecondStartKeepsTheVersionAndEveryRecordOfTheFirst)
{
    // Declared outside the block because it must outlive the first game and stay alive while the
    // second reads it through the PreviousRun pointer.
    Platform::MemoryKeyValueStore firstRun;
    {
        HeadlessGame game;
        game.RunFrames(10);
        // Progress of the kind play makes, each saved by its owner.
        PlayerData().Get<LevelData>().Level = 7;
        PlayerData().Save<LevelData>();
        PlayerData().Get<SkinData>().Set(SkinType::ThemeSkin, 2);
        PlayerData().Save<SkinData>();
        // Theme 1 comes with level 5, so it is owned (and was announced) as well.
        PlayerData().Get<UnlockedThemesData>().UnlockedThemeIds = {0, 1, 2};
        PlayerData().Get<UnlockedThemesData>().UnlockedPopupShownIds = {0, 1, 2};
        PlayerData().Save<UnlockedThemesData>();
        PlayerData().Get<SettingsData>().Set(SettingsType::Music, false);
        PlayerData().Save<SettingsData>();
        // The amount is compared for exact equality after the restart, so 1234 has to survive
        // conversion, saving and loading without rounding.
        PlayerData().Get<InventorySuperData>().Set(InventoryType::Coin, Game::Utils::SuperNumber::ConvertToSuperNumber(1234.0));
        PlayerData().Save<InventorySuperData>();
        game.RunFrames(5);
        for (const auto& [key, entry] : game.Store().Committed())
            firstRun.Seed(key, entry);
    }
    // The second half proves nothing unless the first run stored its version, hence the fatal
    // check. The closing quote is part of the search, so a longer version that merely begins the
    // same does not match.
    ASSERT_NE(Text(firstRun.Committed().at("OrbBurst_AppData")).find(std::string("\"LastPlayedVersion\":\"") + ORBBURST_VERSION + "\""),
              std::string::npos);

    // Capturing starts after the first game has ended and before the second is built, so the
    // counts below cover the second start alone, construction included.
    Platform::LogCapture log;
    HeadlessGame::Options options;
    options.PreviousRun = &firstRun;
    HeadlessGame game(options);
    game.RunFrames(15);

    const AppData& app = PlayerData().Get<AppData>();
    EXPECT_EQ(app.LastPlayedVersion, ORBBURST_VERSION);
    EXPECT_TRUE(app.IsMigrated);
    EXPECT_TRUE(app.IsConvedToSuperInventory);
    EXPECT_EQ(PlayerData().Get<LevelData>().Level, 7);
    EXPECT_EQ(PlayerData().Get<SkinData>().Get(SkinType::ThemeSkin), 2);
    EXPECT_FALSE(PlayerData().Get<SettingsData>().Get(SettingsType::Music));
    EXPECT_EQ(static_cast<double>(PlayerData().Get<InventorySuperData>().Get(InventoryType::Coin)), 1234.0);
    // Neither one-time step ran again, and nothing stored was found damaged.
    EXPECT_EQ(log.Count("Old data key not found: "), 0u);
    EXPECT_EQ(log.Count("Converting to SuperNumber complete"), 0u);
    EXPECT_EQ(log.Count("could not be read"), 0u);

    // Same clock, same seed, nothing played: every record the first run stored is stored unchanged.
    const auto& stored = game.Store().Committed();
    // Walks the keys of the first run: a record that the second start adds is accepted, while one
    // that has gone missing ends the test.
    for (const auto& [key, entry] : firstRun.Committed())
    {
        SCOPED_TRACE(key);
        const auto found = stored.find(key);
        ASSERT_NE(found, stored.end());
        EXPECT_EQ(Text(found->second), Text(entry));
    }
}

}  // namespace
}  // namespace OrbBurst::Testing
