#include "tests/screens/hud/HudFixture.h"

#include "src/frameworks/uikit/ScreenspaceCurrencyController.h"
#include "src/frameworks/uikit/ScreenspaceCurrencyScreen.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency::ScreenspaceCurrencyController;
using Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency::ScreenspaceCurrencyScreen;

/// The HUD on the frame's camera canvas, as in the game: interface objects stand in the world in front of
/// the main camera, so a drop that flies to an icon's world position ends where the icon is seen.
class CoinAnchorTest : public HudFixture, public ::testing::WithParamInterface<Generation>
{
protected:
    void SetUp() override
    {
        ScreenspaceCurrencyController::ResetForTests();
        Build(GetParam(), {}, rig.camera);
    }
    void TearDown() override { ScreenspaceCurrencyController::ResetForTests(); }

    Platform::Vector2 ScreenPointOf(const Platform::SceneObject& anchor) const
    {
        const Platform::Vector3 point = rig.camera->WorldToScreenPoint(anchor.GetTransform().GetPosition());
        return {point.x, point.y};
    }
};

TEST_P(CoinAnchorTest, CountersPublishTheirIconsAsTheFlyToTargets)
{
    const Game::Config::Configs& configs = Configs();
    EXPECT_EQ(configs.COINS_INVENTORY_POSITION.Get(), nullptr) << "published when the counters first run";
    OpenInMenu();

    EXPECT_EQ(configs.COINS_INVENTORY_POSITION.Get(), Counter(InventoryType::Coin).CoinAnchor());
    EXPECT_EQ(configs.DIAMONDS_INVENTORY_POSITION.Get(), Counter(InventoryType::Diamond).CoinAnchor());
    // Tournament stars fly to the cup counter too.
    EXPECT_EQ(configs.CUPS_INVENTORY_POSITION.Get(), Counter(InventoryType::Cup).CoinAnchor());
    EXPECT_EQ(configs.STARS_INVENTORY_POSITION.Get(), Counter(InventoryType::Cup).CoinAnchor());
    ASSERT_NE(configs.COINS_INVENTORY_POSITION.Get(), nullptr);
    EXPECT_EQ(Counter(InventoryType::Coin).CoinTransform(), &configs.COINS_INVENTORY_POSITION->GetTransform());
    // The reward bursts take the coin and diamond icons through the controller.
    EXPECT_EQ(controller.GetPanel()->DiamondTypePanel->CoinAnchor(), configs.DIAMONDS_INVENTORY_POSITION.Get());
}

TEST_P(CoinAnchorTest, AfterTheStoreTheDropsFlyToTheHudAgain)
{
    league.Stars = 5;  // the classic cup counter on show
    OpenInMenu();
    controller.OpenStoreHud();
    rig.Frames(3);
    if (GetParam() == Generation::Classic)
    {
        // The store's copy has counters of its own, which are the targets while it is on show.
        std::vector<InventoryTypePanel*> copies;
        frame->GetScreen<InventoryHudPanelStore>()->GetSceneObject().GetComponentsInChildren<InventoryTypePanel>(copies, true);
        ASSERT_FALSE(copies.empty());
        EXPECT_EQ(Configs().COINS_INVENTORY_POSITION.Get(), copies.front()->CoinAnchor());
    }
    controller.CloseStoreHud();
    rig.Frames(3);
    EXPECT_EQ(Configs().COINS_INVENTORY_POSITION.Get(), Counter(InventoryType::Coin).CoinAnchor());
    EXPECT_EQ(Configs().CUPS_INVENTORY_POSITION.Get(), Counter(InventoryType::Cup).CoinAnchor());
}

TEST_P(CoinAnchorTest, AnIconsWorldPositionIsWhereTheIconIsDrawn)
{
    OpenInMenu();
    Platform::FrameRenderer renderer;
    renderer.AddPass(Platform::UI::UiRenderer::PassOrder, [](Platform::RenderDevice& target) { Platform::UI::UiRenderer(target).DrawAll(); });
    Platform::OffscreenDevice device{rig.fonts, 1080, 1920};
    renderer.Render(device);

    for (const InventoryType type : {InventoryType::Coin, InventoryType::Diamond})
    {
        const Platform::Vector2 screen = ScreenPointOf(*Counter(type).CoinAnchor());
        // Screen points count from the bottom, the picture's rows from the top.
        const Platform::Color32 pixel =
            device.Target().PixelAt(static_cast<int>(std::lround(screen.x)), 1920 - static_cast<int>(std::lround(screen.y)));
        // The coin's middle is its inner disc, a deeper gold than its face.
        if (type == InventoryType::Coin)
            EXPECT_TRUE(pixel.R > 200 && pixel.G > 120 && pixel.G < 190 && pixel.B < 80) << "gold at the coin's anchor";
        else
            EXPECT_TRUE(pixel.B > 200 && pixel.R < 160) << "blue at the diamond's anchor";
    }
}

TEST_P(CoinAnchorTest, TheFlyingCurrencyLandsOnTheIcon)
{
    OpenInMenu();
    // The flying coins play on an overlay canvas of their own, from the middle of the screen.
    Platform::SceneObject& canvas = rig.MakeCanvas("Flights");
    Platform::SceneObject& screenObject = canvas.CreateChild("CurrencyScreen");
    Platform::UI::RectTransform::Ensure(screenObject).StretchToParent();
    auto& screen = screenObject.AddComponent<ScreenspaceCurrencyScreen>();
    Platform::SceneObject& prototypeObject = screenObject.CreateChild("Coin");
    Platform::UI::RectTransform::Ensure(prototypeObject).SetSizeDelta({60.0f, 60.0f});
    screen.SetPrototypeImage(&prototypeObject.AddComponent<Platform::UI::Image>());
    screen.SetMoveDuration(0.4f);
    screenObject.SetActive(false);
    auto& flights = rig.scene->CreateObject("Flights Controller").AddComponent<ScreenspaceCurrencyController>();
    flights.SetScreenspaceCurrencyScreen(&screen);

    const Platform::Vector2 target = ScreenPointOf(*Counter(InventoryType::Coin).CoinAnchor());
    int landed = 0;
    int landedOnTheIcon = 0;
    screen.Remove.AddListener([&] {
        ++landed;
        for (std::size_t i = 0; i < screenObject.GetChildCount(); ++i)
        {
            const Platform::SceneObject& coin = screenObject.GetChild(i);
            if (&coin == &prototypeObject || !coin.IsActiveSelf())
                continue;
            const Platform::Vector2 at = Platform::UI::RectTransform::Of(coin)->WorldToScreenPoint(coin.GetTransform().GetPosition());
            if (std::fabs(at.x - target.x) < 1.0f && std::fabs(at.y - target.y) < 1.0f)
            {
                ++landedOnTheIcon;
                break;
            }
        }
    });
    bool done = false;
    flights.Play(3, "Coin", {540.0f, 960.0f, 0.0f}, {target.x, target.y, 0.0f}).Then([&done] { done = true; });
    Seconds(2.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(landedOnTheIcon, 3);
}

INSTANTIATE_TEST_SUITE_P(CoinAnchor, CoinAnchorTest, ::testing::Values(Generation::Classic, Generation::New), GenerationName);

}  // namespace
}  // namespace UI::Panels::Testing
