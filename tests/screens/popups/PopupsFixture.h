#pragma once

// The popups in a frame built from the same entries the game's interface settings list for them, over the
// screens' rig plus the real services they call: the items manager (with stand-in ability controllers),
// the analytics manager, the offline earnings, the advert gate, the cannon manager with the real skins,
// and the popup opener. Fakes stand in for the layers above the screens (themes, missile launchers, the
// reward burst).

#include "src/screens/popups/IRewardBurstEffect.h"
#include "src/screens/popups/IThemeCardSource.h"
#include "src/screens/popups/PopupOpener.h"

#include "tests/items/model/ItemsRig.h"
#include "tests/screens/components/ScreensRig.h"

#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/IMissileWinStreak.h"
#include "src/items/model/ItemsManager.h"
#include "src/core/data/InventoryType.h"
#include "src/core/services/AnalyticsManager.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/IItemTransactionReporter.h"
#include "src/core/services/OfflineManager.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UISettings.h"
#include "src/meta/themes/ThemeMeta.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/os/Localization.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UI::Popups::Testing
{

class FakeThemeCards final : public Platform::Object, public IThemeCardSource
{
public:
    ThemeCard GetThemeCard(const Game::ThemeMeta& meta) const override
    {
        const auto found = Cards.find(&meta);
        return found != Cards.end() ? found->second : ThemeCard{};
    }
    std::map<const Game::ThemeMeta*, ThemeCard> Cards;
};

class FakeWinStreak final : public Platform::Object, public Game::Cannon::IMissileWinStreak
{
public:
    int GetWinStreak() const override { return Streak; }
    int Streak = 0;
};

class FakeBurst final : public Platform::Object, public IRewardBurstEffect
{
public:
    struct Burst
    {
        Platform::Vector3 Position;
        int Count;
        Game::Data::InventoryType Type;
    };
    void DoBurstEffect(Platform::Vector3 position, int numberToSpawn, Game::Data::InventoryType type) override
    {
        Bursts.push_back({position, numberToSpawn, type});
    }
    std::vector<Burst> Bursts;
};

/// Every item transaction with its context properties (the wallet's and the popups' own).
class RecordingReporter final : public Platform::Object, public Game::Stats::IItemTransactionReporter
{
public:
    struct Sent
    {
        Platform::TransactionType Direction;
        double Amount;
        double Balance;
        Platform::ItemType Type;
        Game::Data::InventoryType ItemName;
        Game::Inventory::ItemPlacement Placement;
        Game::Stats::IItemTransactionReporter::Currency Money;
        Platform::AnalyticsProperties Context;
    };
    void SendItemTransaction(Platform::TransactionType transactionType, const Game::Utils::SuperNumber& amount,
                             const Game::Utils::SuperNumber& balance, Platform::ItemType itemType, Game::Data::InventoryType itemName,
                             Game::Inventory::ItemPlacement placement, Currency currency,
                             const Platform::AnalyticsProperties* eventContextProperties) override
    {
        Transactions.push_back({transactionType, static_cast<double>(amount), static_cast<double>(balance), itemType, itemName, placement,
                                currency, eventContextProperties != nullptr ? *eventContextProperties : Platform::AnalyticsProperties{}});
    }
    std::vector<Sent> Transactions;
};

/// The entries the interface settings list for the popups, as the game has them.
Kestrane::UIFramework::UISettings MakePopupSettings();

class PopupsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Opens through the frame and runs frames until the opening transition has ended.
    template <class TPopup>
    TPopup& Open()
    {
        frame->Open<TPopup>();
        Settle();
        return *frame->GetScreen<TPopup>();
    }
    template <class TPopup, class TProps>
    TPopup& Open(TProps&& properties)
    {
        frame->Open<TPopup>(std::forward<TProps>(properties));
        Settle();
        return *frame->GetScreen<TPopup>();
    }
    /// Runs frames until no popup transition is under way (at most two seconds), then a few more.
    void Settle();
    void PressBack();
    /// A tap as the player makes it: only on an active, interactable button.
    void Tap(Platform::UI::Button* button);
    void Frames(int count = 1) { rig.Frames(count); }
    /// Whole frames of 1/60 s covering `seconds`.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    std::size_t Plays(std::string_view clip) const { return rig.Plays(clip); }
    double Balance(Game::Data::InventoryType type) const { return static_cast<double>(rig.core.inventory.Get(type)); }
    /// Sets a translation of the fake translator from the English table of the content.
    void UseEnglish(const std::string& key);

    // Fakes first: the services hold pointers to them.
    FakeThemeCards themeCards;
    FakeWinStreak winStreak;
    FakeBurst burst;
    RecordingReporter reporter;
    Components::Testing::ScreensRig rig;
    Kestrane::AudioFramework::AudioManager* audio = nullptr;  // knows the popups' clips; bound ahead of the rig's
    Platform::Localization localization;
    Game::Stats::AnalyticsManager analytics;
    std::vector<std::unique_ptr<Game::Items::Testing::FakeAbilityController>> abilities;
    Game::Items::ItemsManager items;
    Game::Offline::OfflineManager offline;
    Game::SlowMotion::SlowMotionManager slowMotion;  // the cannons' finger-up slow motion
    PopupOpener opener;
    Game::Ads::GameAdsManager* ads = nullptr;
    Game::Cannon::CannonManager* cannons = nullptr;
    Kestrane::UIFramework::UIFrame* frame = nullptr;
};

}  // namespace UI::Popups::Testing
