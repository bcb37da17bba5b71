/*
 * Builds a working currency HUD of the chosen generation over the screens' rig and gives the tests
 * one way to look at both kinds of counter. Build brings up the services, then the frame, then the
 * controller, and creates the screens last. OpenInMenu takes over from there, and Counter,
 * IsOnScreen and CountsAsShown reach the live panel through the controller. They need Build to
 * have run, because the panel comes from the controller.
 */
#include "tests/screens/hud/HudFixture.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/services/ItemPlacement.h"

#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/ui_frame/UISettings.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace UI::Panels::Testing
{
namespace
{

using Kestrane::UIFramework::LayerInfo;
using Kestrane::UIFramework::LayerType;
using Kestrane::UIFramework::ScreenInfo;

ScreenInfo Entry(std::string_view path) { return ScreenInfo{.Template = std::string(path)}; }

}  // namespace

void HudFixture::Build(Generation chosen, const std::function<void()>& beforeFrame, Platform::Camera* uiCamera)
{
    generation = chosen;
    // The fakes are handed over before the rig starts, so they are in place when the services come
    // up.
    rig.core.AddOptional(league);
    rig.core.AddOptional(tournaments);
    rig.core.AddOptional(store);
    rig.Start();
    rig.states.ReplaceStateForTests(GameState::SecondChance, std::make_unique<Components::Testing::NoteState>());
    // Chosen before the frame is built. All three HUD screens are listed below whatever the
    // generation, yet the tests expect the other generation's screens to be missing from the
    // frame.
    Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNewInventoryPanel = chosen == Generation::New;
    if (beforeFrame)
        beforeFrame();

    Platform::Resources& resources = rig.core.runtime.GetResources();
    Components::Testing::RegisterTestScreens(resources);
    HudTemplates::Register(resources);
    Kestrane::UIFramework::UISettings settings;
    settings.layers = {
        LayerInfo{.Name = "Panels", .LayerType = LayerType::Panel, .Screens = {Entry("UI/Test/MenuPanel"), Entry("UI/Test/StoreScreen")}},
        LayerInfo{.Name = "Hud", .LayerType = LayerType::Panel,
                  .Screens = {Entry(HudTemplates::InventoryHudPanelPath), Entry(HudTemplates::InventoryNewHudPanelPath),
                              Entry(HudTemplates::InventoryHudPanelStorePath)}},
    };
    frame = &settings.BuildUIFrame();
    Kestrane::InjectionFramework::DiContainer& container = rig.core.container;
    container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*frame));
    // The listener has to be in place before Initialize makes the screens, otherwise their
    // components would be left without their injected services. It holds the container by
    // reference, which works because the rig owns it.
    frame->OnScreenCreated.AddListener(
        [&container](Kestrane::UIFramework::UIScreenBase& screen) { container.InjectAllComponentsOn(screen.GetSceneObject()); });
    container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(controller));
    container.Inject(&controller);
    controller.Init();
    frame->Initialize(uiCamera);
}

// The one second lets the counters come in, so a test starts from a settled menu rather than in
// the middle of an animation.
void HudFixture::OpenInMenu()
{
    frame->Open<Components::Testing::MenuPanel>();
    controller.Open();
    Enter(GameState::Waiting);
    Seconds(1.0);
}

void HudFixture::Add(InventoryType type, double amount)
{
    // Amounts are never negative: spending adds the negated amount.
    const Game::Utils::SuperNumber magnitude = Game::Utils::SuperNumber::ConvertToSuperNumber(amount < 0.0 ? -amount : amount);
    rig.core.inventory.Add(type, amount < 0.0 ? -magnitude : magnitude, Game::Inventory::ItemPlacement::game);
}

BaseInventoryTypePanel& HudFixture::Counter(InventoryType type) const
{
    BaseInventoryHudPanel& panel = Panel();
    BaseInventoryTypePanel* counter = nullptr;
    switch (type)
    {
        case InventoryType::Coin:
            counter = panel.CoinTypePanel.Get();
            break;
        case InventoryType::Diamond:
            counter = panel.DiamondTypePanel.Get();
            break;
        case InventoryType::ExtraLife:
            counter = panel.ExtraLifeTypePanel.Get();
            break;
        case InventoryType::Skipits:
            counter = panel.SkipitsTypePanel.Get();
            break;
        // Cups, and with them any type without a case of its own, end up at the cup counter.
        default:
            counter = panel.CupsTypePanel.Get();
            break;
    }
    // Throws instead of returning a reference to nothing, so a template without the counter fails
    // the test with a message.
    if (counter == nullptr)
        throw std::logic_error("the HUD has no counter of that currency");
    return *counter;
}

// The two generations hide differently, so the counter's class picks the check. A classic counter
// must have its flag set and lie within 0.5 of ShownX; a new one must have an alpha above 0.999.
// In both cases a counter still moving or fading does not count.
bool HudFixture::IsOnScreen(InventoryType type) const
{
    const BaseInventoryTypePanel& counter = Counter(type);
    // Looks at the parents too, so a counter in a closed HUD is not on screen even if its own
    // object is active.
    if (!counter.GetSceneObject().IsActiveInHierarchy())
        return false;
    if (const auto* sliding = dynamic_cast<const InventoryTypePanel*>(&counter))
    {
        const Platform::UI::RectTransform* rect = sliding->slidingRect.Get();
        return sliding->IsShown() && rect != nullptr && std::fabs(rect->GetAnchoredPosition().x - InventoryTypePanel::ShownX) < 0.5f;
    }
    // A cast to a reference: a counter of neither class throws std::bad_cast here rather than
    // giving a wrong answer.
    const auto& fading = dynamic_cast<const InventoryNewTypePanel&>(counter);
    const Platform::UI::AlphaGroup* group = fading.canvasGroup.Get();
    return group != nullptr && group->GetAlpha() > 0.999f;
}

// Leaves position and alpha out, so unlike IsOnScreen it is already true while a counter is on its
// way in.
bool HudFixture::CountsAsShown(InventoryType type) const
{
    const BaseInventoryTypePanel& counter = Counter(type);
    if (const auto* sliding = dynamic_cast<const InventoryTypePanel*>(&counter))
        return sliding->IsShown();
    return dynamic_cast<const InventoryNewTypePanel&>(counter).IsShown();
}

}  // namespace UI::Panels::Testing
