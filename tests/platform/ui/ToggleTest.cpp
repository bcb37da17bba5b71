/*
 * Checks the rules a toggle group keeps among its members, and what listeners hear of them. The
 * fixture lines up three toggles that log their changes in one shared list, so both the final
 * states and the order of notifications can be compared. Most tests run a frame before they act,
 * because the group applies its starting rule only once it has started.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

#include <string>
#include <vector>

namespace Platform::UI
{
namespace
{
/// Three toggles side by side in one group, each with a check mark; changes are logged as "name=on".
struct ToggleFixture : Testing::UiFixture
{
    SceneObject* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<Image*> checks;
    std::vector<std::string> changes;

    void SetUp() override
    {
        UiFixture::SetUp();
        canvas = &MakeCanvas();
        group = &canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i)
        {
            const std::string name = "Toggle" + std::to_string(i);
            // The centres are 200 units apart and the images 150 wide, so the toggles do not
            // overlap and a tap reaches one of them.
            Image& background = MakeImage(*canvas, name, {-200.0f + 200.0f * static_cast<float>(i), 0}, {150, 150});
            Toggle& toggle = background.GetSceneObject().AddComponent<Toggle>();
            Image& check = MakeImage(background.GetSceneObject(), "Check", {0, 0}, {50, 50});
            toggle.SetGraphic(&check);
            // Without a transition the check mark's alpha jumps straight to 0 or 1, so tests can
            // compare it exactly.
            toggle.SetToggleTransition(ToggleTransition::None);
            toggle.SetGroup(group);
            // The name is captured by value because it is local to this loop pass, while the
            // listener runs later.
            toggle.OnValueChanged().AddListener([this, name](bool on) { changes.push_back(name + (on ? "=on" : "=off")); });
            toggles.push_back(&toggle);
            checks.push_back(&check);
        }
    }

    std::vector<bool> States() const
    {
        std::vector<bool> states;
        for (const Toggle* toggle : toggles)
            states.push_back(toggle->IsOn());
        return states;
    }
};

TEST_F(ToggleFixture, AGroupThatKeepsOneOnTurnsTheFirstOnWhenItStarts)
{
    Frames();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(checks[0]->GetTint().a, 1.0f);
    EXPECT_EQ(checks[1]->GetTint().a, 0.0f);
}

TEST_F(ToggleFixture, TurningOneOnTurnsTheOthersOffAndTheLastOneCannotBeTurnedOff)
{
    Frames();
    // Drops whatever the start logged, so that only the tap's changes remain.
    changes.clear();

    ui.Tap("Toggle2");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The toggle that loses its place reports first, then the one that was tapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"Toggle0=off", "Toggle2=on"}));

    // A tap on the one that is on is refused, and nobody hears of it.
    changes.clear();
    ui.Tap("Toggle2");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(changes.empty());

    // Setting a state silently still applies the group's rule: Toggle2 goes off, and neither
    // change is logged.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleFixture, AGroupThatAllowsSwitchingOffMayHaveNoneOn)
{
    // This has to be set before the first frame, or the group would turn the first toggle on at
    // its start.
    group->SetAllowSwitchOff(true);
    Frames();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));

    ui.Tap("Toggle1");
    ui.Tap("Toggle1");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // The log was not cleared after the first frame, so this also shows that starting up changed
    // nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Toggle1=on", "Toggle1=off"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
}

TEST_F(ToggleFixture, ToggledOffTogglesLeaveTheGroupAndInteractionCanBeSwitchedOff)
{
    Frames();
    // Toggle0 is the one that is on. It keeps its own state when it is deactivated, so turning on
    // Toggle2 leaves two toggles on, one of them outside the group.
    toggles[0]->GetSceneObject().SetActive(false);
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->IsOn());  // no longer in the group while inactive

    // Toggle1 is off and another member is on, so a tap would normally switch it on.
    toggles[1]->SetInteractable(false);
    ui.Tap("Toggle1");
    EXPECT_FALSE(toggles[1]->IsOn());
}

}  // namespace
}  // namespace Platform::UI
