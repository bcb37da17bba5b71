/*
 * Loads the real icon files from a content folder named by an environment variable and checks that
 * each listed ability and weapon resolves to a picture. The set-up fills the process-wide shape
 * library first, because looking up an icon depends on it, and Read then parses a catalogue from
 * the same folder. Without the variable the tests are skipped.
 */
#include "src/core/startup/GameContent.h"
#include "src/items/model/AbilityViewInfoContainer.h"
#include "src/items/model/WeaponViewInfoContainer.h"
#include "src/screens/popups/ItemUnlockedPopup.h"

#include "platform/core/Resources.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace UI::Popups::Testing
{
namespace
{

// The shipped icon catalogues, read as the item-unlocked popup reads them: every ability and every
// weapon the player can unlock has a picture the library knows.
class ItemIconsContent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("ORBBURST_CONTENT_DIR");
        // The check comes before the folder is used, since getenv returns null for an unset
        // variable.
        if (folder == nullptr)
            GTEST_SKIP() << "ORBBURST_CONTENT_DIR is not set";
        resources.SetContentRoot(folder);
        // The library is shared by the whole process, so shapes left by another test could hide a
        // missing icon; it is emptied here and again in TearDown.
        Platform::SpriteShapeLibrary::Shared().Reset();
        ASSERT_TRUE(Platform::SpriteShapeLibrary::Shared().LoadFromResources(resources, Game::ItemIconsPath));
    }
    void TearDown() override { Platform::SpriteShapeLibrary::Shared().Reset(); }

    template <class TCatalogue>
    TCatalogue Read(const char* path) const
    {
        const std::optional<std::string> text = resources.LoadText(path);
        EXPECT_TRUE(text.has_value()) << path;
        // A missing file has already failed the test above; the empty object only lets parsing go
        // on without dereferencing an empty optional.
        Platform::JsonResult<TCatalogue> read = Platform::JsonRecord::FromText<TCatalogue>(text.value_or("{}"));
        EXPECT_TRUE(read.HasValue()) << read.Error;
        // The expectations above don't stop the test, so a failed read hands back a default
        // catalogue instead of touching a value that isn't there.
        return read.HasValue() ? std::move(read.Value) : TCatalogue{};
    }

    Platform::Resources resources;
};

TEST_F(ItemIconsContent, EveryAbilityHasAnIcon)
{
    const auto abilities = Read<Game::Items::Ability::AbilityViewInfoContainer>(ItemUnlockedPopup::AbilitiesContainerPath);
    using Game::Items::Ability::AbilityType;
    // The abilities are listed by hand, so a new one is checked only after it is added here.
    for (AbilityType type : {AbilityType::ShockWave, AbilityType::Barrier, AbilityType::Laser, AbilityType::Turret})
    {
        const Game::Items::Ability::AbilityViewInfo* info = abilities.Find(type);
        ASSERT_NE(info, nullptr) << static_cast<int>(type);
        EXPECT_NE(info->Icon(), nullptr) << info->iconSprite;
    }
}

TEST_F(ItemIconsContent, EveryUnlockableWeaponHasAnIcon)
{
    const auto weapons = Read<Game::Items::Weapon::WeaponViewInfoContainer>(ItemUnlockedPopup::WeaponsContainerPath);
    // Ids 1 to 6 are covered; the weapon with id 0 is left out.
    for (int id = 1; id <= 6; ++id)
    {
        const Game::Items::Weapon::WeaponViewInfo* info = weapons.Find(id);
        ASSERT_NE(info, nullptr) << id;
        EXPECT_NE(info->Icon(), nullptr) << info->iconSprite;
    }
}

}  // namespace
}  // namespace UI::Popups::Testing
