#pragma once

// Small screens built on the two bases, their templates in the game's look, and a frame of three layers:
// "Panels" (menu, plain, HUD, store, after), "Popups" (rules, bare, rank-up) and "Top" (a panel, a fading full screen).

#include "src/screens/components/AbstractPopup.h"
#include "src/screens/components/UIFullScreen.h"

#include "src/frameworks/ui_frame/ScreenProperties.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UIScreen.h"
#include "src/frameworks/ui_frame/UISettings.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/core/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Components::Testing
{

/// Every hook of the test screens, as "Class.Hook", in call order.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

struct StoreProperties : Kestrane::UIFramework::ScreenProperties
{
    explicit StoreProperties(std::string tab) : Tab(std::move(tab)) {}
    std::string Tab;
};

struct OtherProperties : Kestrane::UIFramework::ScreenProperties
{
};

/// Slides in from the right and out again on real time.
class StoreScreen final : public UIFullScreen<StoreProperties>
{
protected:
    void OnOpened() override
    {
        UIFullScreen::OnOpened();
        Journal().push_back("Store.OnOpened");
    }
    void OnClosing() override
    {
        UIFullScreen::OnClosing();
        Journal().push_back("Store.OnClosing");
    }
};

/// A second full screen, in the popup layer, without transitions.
class RankUpScreen final : public UIFullScreen<>
{
};

/// Fades in and out over half a second of game time, in the top layer.
class FadeCoverScreen final : public UIFullScreen<>
{
};

class MenuPanel final : public Kestrane::UIFramework::UIScreen<>
{
};
/// Has no alpha group: a full screen cannot hide it.
class PlainPanel final : public Kestrane::UIFramework::UIScreen<>
{
};
/// Destroyed on each close.
class HudPanel final : public Kestrane::UIFramework::UIScreen<>
{
};
/// Listed after the store in its layer.
class AfterPanel final : public Kestrane::UIFramework::UIScreen<>
{
};
/// In the layer drawn over the popups.
class TopPanel final : public Kestrane::UIFramework::UIScreen<>
{
};

/// A popup with every control; records its own Close and Claim, which the base's buttons must reach.
class RulesPopup final : public AbstractPopup
{
public:
    void Close() override
    {
        Journal().push_back("Rules.Close");
        AbstractPopup::Close();
    }
    void Claim() override
    {
        Journal().push_back("Rules.Claim");
        AbstractPopup::Claim();
    }
};

/// A popup without any control, loaded on demand and destroyed on close; the back key may close it.
class BarePopup final : public AbstractPopup
{
protected:
    void OnCreated() override
    {
        AbstractPopup::OnCreated();
        Journal().push_back("Bare.OnCreated");
    }
    void OnDestroyed() override { Journal().push_back("Bare.OnDestroyed"); }
};

/// Registers the templates of every test screen.
void RegisterTestScreens(Platform::Resources& resources);
Kestrane::UIFramework::UISettings MakeTestSettings();

/// The rig, the test screens and a frame built from the test settings, injected like start-up does.
class ScreenBasesFixture : public ::testing::Test
{
protected:
    ScreensRig rig;
    Kestrane::UIFramework::UIFrame* frame = nullptr;

    void SetUp() override;
    void TearDown() override { Journal().clear(); }

    void PressBack();
    /// Runs frames until no popup or screen transition is under way (at most two seconds).
    void Settle();
    float AlphaOf(const Kestrane::UIFramework::UIScreenBase& screen) const;
    /// The children of a layer by name, inactive ones marked, in sibling order.
    std::vector<std::string> ChildrenOf(const std::string& layerName) const;
};

}  // namespace UI::Components::Testing
