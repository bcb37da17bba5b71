/*
 * Builds the world in which the panel tests run. SetUp loads the texts, hands the fakes to the
 * rig, lets the test configure itself, starts the services, adds the advert gate and only then
 * builds the frame, since each step needs the ones before it. Tests then set the fakes' public
 * fields as input, drive frames, signals and taps, and read the same fakes as a record of what the
 * panels called. PanelsPicture adds an off-screen renderer for tests that look at pixels.
 */
#pragma once

// The menu and play panels in a frame of their own ("Panels", listed as the game lists them), over the
// screens rig with the advert gate, the real localisation tables, and fakes for the services of the meta
// features and the items that the panels reach through their interfaces.

#include "src/screens/hud/panels/IAbilityMasterSwitch.h"
#include "tests/support/PictureChecks.h"
#include "src/screens/hud/panels/IBoosterStarter.h"
#include "src/screens/hud/panels/ICashTournamentButton.h"
#include "src/screens/hud/panels/IChestButtonScene.h"
#include "src/screens/hud/panels/IFreeChestService.h"
#include "src/screens/hud/panels/IPiggyRaceEntry.h"
#include "src/screens/hud/panels/PanelTemplates.h"
#include "src/screens/popups/MissilePopup.h"

#include "src/core/services/GameAdsManager.h"
#include "src/frameworks/ui_frame/ScreenTemplates.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UISettings.h"
#include "src/playfield/cannon/IMissileWinStreak.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/os/Localization.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{

// Returns whatever list the test put into Offered and keeps the started boosters in call order,
// duplicates included. It does not take a started booster off the offer.
class FakeBoosters final : public Platform::Object, public IBoosterStarter
{
public:
    std::vector<BoostersType> GetOfferedBoosters() const override { return Offered; }
    void StartBooster(BoostersType type) override { Started.push_back(type); }
    std::vector<BoostersType> Offered{BoostersType::SplitBullets, BoostersType::Shield, BoostersType::ExtraCannon, BoostersType::DoubleDamage};
    std::vector<BoostersType> Started;
};

// Lets a test choose the chest's state and countdown freely. The two are independent: the time
// text stays as set when the state becomes ready.
class FakeFreeChest final : public Platform::Object, public IFreeChestService
{
public:
    Game::Data::FreeChestState GetChestState() const override { return State; }
    std::string GetDisplayTime() const override { return DisplayTime; }
    void SetGiftAnimationPlaying(bool isPlaying) override { GiftAnimationPlaying = isPlaying; }
    // Opens nothing; it counts the call and keeps the last position, so a test can tell both
    // whether and from where the popup was asked for.
    void OpenDailyChestPopup(Platform::Vector3 initialPosition) override
    {
        ++PopupsOpened;
        OpenedAt = initialPosition;
    }
    // With None the chest button is left as it was, so a test that wants a countdown or "Free!"
    // sets a state before opening the panel.
    Game::Data::FreeChestState State = Game::Data::FreeChestState::None;
    std::string DisplayTime = "00:00:00";
    bool GiftAnimationPlaying = false;
    int PopupsOpened = 0;
    Platform::Vector3 OpenedAt;
};

// Records what the button asks of the chest scene. Loaded and Texture are separate, so setting the
// texture to null still reports a loaded scene.
class FakeChestScene final : public Platform::Object, public IChestButtonScene
{
public:
    void SetRendering(bool isRendering) override { Rendering = isRendering; }
    std::shared_ptr<const Platform::RenderTexture> GetRenderTexture() const override { return Texture; }
    bool IsLoaded() const override { return Loaded; }
    void SetBackEffectActive(bool isActive) override { BackEffect = isActive; }
    bool Rendering = false;
    bool Loaded = true;
    bool BackEffect = false;
    std::shared_ptr<const Platform::RenderTexture> Texture = std::make_shared<Platform::RenderTexture>(8, 8);
};

// Hiding only counts; Enabled stays as the test set it, so every call shows up in the count.
class FakeCashTournament final : public Platform::Object, public ICashTournamentButton
{
public:
    bool IsEnabled() const override { return Enabled; }
    void HideButton() override { ++Hidden; }
    bool Enabled = false;
    int Hidden = 0;
};

// Holds three independent flags and counts the two actions. TryStartEvent does not set Started, so
// a test moves the race on by setting the flag itself. By default the feature is on but no race is
// active, which leaves the logo area in place.
class FakePiggyRace final : public Platform::Object, public IPiggyRaceEntry
{
public:
    bool IsActive() const override { return Active; }
    bool IsFeatureEnabled() const override { return FeatureEnabled; }
    bool IsStarted() const override { return Started; }
    void OpenProgressEvent() override { ++ProgressOpened; }
    void TryStartEvent() override { ++StartTried; }
    bool Active = false;
    bool FeatureEnabled = true;
    bool Started = false;
    int ProgressOpened = 0;
    int StartTried = 0;
};

// Passes the streak on without limits, so a test can feed the missile button values outside its
// range of pictures.
class FakeMissiles final : public Platform::Object, public Game::Cannon::IMissileWinStreak
{
public:
    int GetWinStreak() const override { return Streak; }
    int Streak = 0;
};

class FakeAbilitySwitch final : public Platform::Object, public IAbilityMasterSwitch
{
public:
    bool IsAbilityEnabled() const override { return Enabled; }
    bool Enabled = true;
};

/// The panels' layer as the game's interface settings list it, and a popup layer with the missile popup
/// the missile button opens (a bare one: its look is not under test here).
inline Kestrane::UIFramework::UISettings MakePanelSettings()
{
    using Kestrane::UIFramework::ScreenInfo;
    Kestrane::UIFramework::LayerInfo panels{.Name = "Panels", .LayerType = Kestrane::UIFramework::LayerType::Panel, .Screens = {}};
    // Each name is completed to a template path, "LogoPanel" to "UI/Panels/LogoPanel". A new panel
    // needs an entry here before a test can open it.
    for (const char* name : {"LogoPanel", "SwipeToStartPanel", "BoosterLevelStartPanel", "HudButtonsPanel", "ChestButtonPanel",
                             "MissileButtonPanel", "PauseButtonPanel", "ScorePanel", "BossFightPanel", "GameplayTextAlert",
                             "TutorialPanel", "GamePausedPanel"})
        panels.Screens.push_back(ScreenInfo{.Template = std::string("UI/Panels/") + name});
    // The path must be the very one under which SetUp registers the popup's template.
    Kestrane::UIFramework::LayerInfo popups{.Name = "Popups", .LayerType = Kestrane::UIFramework::LayerType::Popup,
                                            .Screens = {ScreenInfo{.Template = "UI/Test/MissilePopup"}}};
    Kestrane::UIFramework::UISettings settings;
    settings.layers = {panels, popups};
    return settings;
}

// Base of the panel tests. The fakes and the localisation are members because the rig is given
// their addresses, which have to stay valid for as long as a test runs its frames.
class PanelsFixture : public ::testing::Test
{
protected:
    UI::Components::Testing::ScreensRig rig;
    Platform::Localization localization;
    FakeBoosters boosters;
    FakeFreeChest chest;
    FakeChestScene chestScene;
    FakeCashTournament cashTournament;
    FakePiggyRace piggyRace;
    FakeMissiles missiles;
    FakeAbilitySwitch abilities;
    // Both pointers are set in SetUp and are null before it, so Configure cannot use them yet. The
    // manager belongs to a scene object, and TearDown destroys it through that object.
    Game::Ads::GameAdsManager* ads = nullptr;
    Kestrane::UIFramework::UIFrame* frame = nullptr;

    /// Runs before the services start: remote texts go here.
    virtual void Configure() {}

    void SetUp() override
    {
        localization.LoadFolder(std::filesystem::path(ORBBURST_CONTENT_DIR) / Platform::Localization::ContentFolder);
        rig.core.runtime.SetService<Platform::Localization>(&localization);
        // The rig's translator answers from its own map, so these two texts are copied over from
        // the real tables. That needs the folder loaded first.
        for (const char* key : {"FINAL_BALL", "FREE"})
            rig.translator.Texts[key] = localization.Translate(key);
        // The fakes share no type but Platform::Object, which lets one loop register them. A new
        // fake has to join this list, before the services start.
        for (Platform::Object* fake : std::vector<Platform::Object*>{&boosters, &chest, &chestScene, &cashTournament, &piggyRace, &missiles, &abilities})
            rig.core.AddOptional(*fake);
        Configure();
        rig.Start();

        using Kestrane::InjectionFramework::ContainerRegistry;
        // The gate is registered so that others can be given it, receives its own services, and is
        // initialised last, when those are in place.
        ads = &rig.core.runtime.Scenes().GetPersistentScene().CreateObject("GameAdsManager").AddComponent<Game::Ads::GameAdsManager>();
        rig.core.container.RegisterInstance(ContainerRegistry(*ads));
        rig.core.container.Inject(ads);
        ads->Init();

        // The templates have to be known before the frame is built, because the settings name
        // screens only by path.
        PanelTemplates::Register(rig.core.runtime.GetResources());
        Kestrane::UIFramework::ScreenTemplates::Register<UI::Popups::MissilePopup>(rig.core.runtime.GetResources(), "UI/Test/MissilePopup");
        frame = &MakePanelSettings().BuildUIFrame();
        Kestrane::InjectionFramework::DiContainer& container = rig.core.container;
        container.RegisterInstance(ContainerRegistry(*frame));
        // Each screen gets its services as it is created. The listener is added before Initialize
        // so that screens created during that call are served as well.
        frame->OnScreenCreated.AddListener([&container](Kestrane::UIFramework::UIScreenBase& screen) {
            container.InjectAllComponentsOn(screen.GetSceneObject());
        });
        frame->Initialize(nullptr);
    }

    // The advert gate lets go of the publisher when destroyed, and the rig's publisher goes before the
    // persistent scene does.
    void TearDown() override { rig.core.runtime.DestroyImmediate(ads->GetSceneObject()); }

    void Frames(int count = 1) { rig.Frames(count); }
    /// Whole frames of 1/60 s covering `seconds`.
    void Seconds(double seconds) { rig.Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    template <class T>
    T& Screen()
    {
        T* screen = frame->GetScreen<T>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Hidden elements are found too. IsShown tests their activity itself, and TextOf can read the
    // label of a closed panel.
    Platform::SceneObject* Find(const std::string& path) { return rig.ui.Find(path, true); }
    // An element under an inactive parent is not shown, and neither is a path that finds nothing.
    // A false result therefore does not prove that the element exists.
    bool IsShown(const std::string& path)
    {
        Platform::SceneObject* object = Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }
    // A missing element gives a message with its path and not an empty string, so a mistyped path
    // fails even where the expected text is "".
    std::string TextOf(const std::string& path)
    {
        Platform::SceneObject* object = Find(path);
        const Platform::UI::Text* text = object != nullptr ? object->GetComponent<Platform::UI::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    /// Taps the centre of an element through the real interface tree, as a finger would.
    bool Tap(const std::string& path)
    {
        // One frame runs after the tap, so effects that need a frame are there when the test
        // checks. The result tells only that an element was hit: a cooling chest button returns
        // true and opens nothing.
        const Platform::UI::UiSystem::TapResult result = rig.ui.Tap(path);
        Frames();
        return result.HitElement;
    }
};

/// Draws the interface through the game's path into an off-screen 1080x1920 target and, when
/// ORBBURST_SNAPSHOT_DIR is set, writes it there for a person to look at.
class PanelsPicture
{
public:
    // Registers its own renderer with the rig by address, so the picture has to stay in place
    // while the rig runs frames.
    explicit PanelsPicture(UI::Components::Testing::ScreensRig& rig) : device(rig.fonts, 1080, 1920)
    {
        rig.core.runtime.SetService<Platform::FrameRenderer>(&renderer);
        // The pass draws all of the interface into whichever device is being rendered, so Draw
        // needs no list of open panels.
        renderer.AddPass(Platform::UI::UiRenderer::PassOrder, [](Platform::RenderDevice& target) { Platform::UI::UiRenderer(target).DrawAll(); });
        // A stand-in for the play field under the panels.
        renderer.SetClearColor({0.16f, 0.22f, 0.36f, 1.0f});
    }

    void Draw(const std::string& name)
    {
        // Each call renders into the same device, so PixelAt and Target show the most recent
        // picture only.
        renderer.Render(device);
        EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), name + ".png"));
    }
    Platform::Color32 PixelAt(int x, int y) const { return device.Target().PixelAt(x, y); }
    const Platform::RenderTexture& Target() const { return device.Target(); }

private:
    Platform::FrameRenderer renderer;
    Platform::OffscreenDevice device;
};

}  // namespace UI::Panels::Testing
