/*
 * Checks how the interface settings are read and validated. Load goes through Resources and
 * reports problems to the log, so those tests start a LogCapture before calling it; FromText works
 * on plain text and hands its error back to the caller. The game's real asset is held to the rules
 * the frame relies on, while small inline texts and hand-built layers cover refusals and duplicate
 * screens.
 */
#include "src/frameworks/ui_frame/UISettings.h"

#include "tests/frameworks/ui_frame/UIFrameFixture.h"

#include "platform/core/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace Kestrane::UIFramework::Testing
{
namespace
{

// The environment variable wins when it is set. Otherwise the path climbs three folders from this
// source file, out of tests/frameworks/ui_frame, to the content folder beside tests.
std::filesystem::path ContentFolder()
{
    if (const char* folder = std::getenv("ORBBURST_CONTENT_DIR"))
        return folder;
    return std::filesystem::path(__FILE__).parent_path() / "../../../content";
}

TEST(UISettings, TheGamesAssetReadsWithLayersOfDistinctScreens)
{
    Platform::LogCapture log;
    Platform::Resources resources(ContentFolder());
    const UISettings loaded = UISettings::Load(resources);
    // The streamed part is evaluated only when the expectation fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;
    EXPECT_EQ(loaded.renderMode, Platform::UI::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(loaded.sortingLayerName, "UI");
    EXPECT_EQ(loaded.orderInLayer, 10000);
    EXPECT_EQ(loaded.referenceResolution, Platform::Vector2(1080.0f, 1920.0f));
    ASSERT_FALSE(loaded.layers.empty());
    // Shared by all layers, so a template listed in two different layers fails just like one
    // listed twice in the same layer.
    std::set<std::string> templates;
    bool anyPopupLayer = false;
    for (const LayerInfo& layer : loaded.layers)
    {
        anyPopupLayer = anyPopupLayer || layer.LayerType == LayerType::Popup;
        for (const ScreenInfo& screen : layer.Screens)
        {
            EXPECT_TRUE(templates.insert(screen.Template).second) << screen.Template;
            EXPECT_TRUE(screen.Template.starts_with("UI/Panels/") || screen.Template.starts_with("UI/Popups/")) << screen.Template;
            if (layer.LayerType == LayerType::Panel)
            {
                EXPECT_FALSE(screen.CloseWithEscape) << screen.Template;
            }
        }
    }
    EXPECT_TRUE(anyPopupLayer);
}

TEST(UISettings, ReadsOverTheConstructorValuesAndRefusesWhatItCannotUse)
{
    struct Case
    {
        const char* Name;
        const char* Text;
        // Null means the text must be read. Otherwise reading must fail with exactly this message,
        // except that an empty string accepts any message, so the JSON parser's wording is not
        // pinned down.
        const char* ExpectedError;  // null: reads
    };
    const Case cases[] = {
        {"keys left out keep the defaults", R"({"layers": [{"Name": "P", "LayerType": "Popup", "Screens": [{"Template": "UI/X"}]}]})", nullptr},
        {"unknown render mode", R"({"renderMode": "Holographic"})", "renderMode: unknown mode \"Holographic\""},
        {"unknown match mode", R"({"screenMatchMode": 2})", "screenMatchMode: expected a text"},
        {"unknown layer type", R"({"layers": [{"Name": "P", "LayerType": "Modal"}]})", "layers[0].LayerType: expected \"Panel\" or \"Popup\""},
        {"two layers of one name", R"({"layers": [{"Name": "P"}, {"Name": "P"}]})", "layers[1].Name: every layer needs a name of its own"},
        {"not JSON", "{", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        UISettings settings;
        // Set before reading so that both outcomes can be seen: a key left out of the text must
        // keep the caller's 7, and a refused text must not change it.
        settings.orderInLayer = 7;
        std::string error;
        const bool read = UISettings::FromText(c.Text, settings, error);
        EXPECT_EQ(read, c.ExpectedError == nullptr) << error;
        if (c.ExpectedError == nullptr)
        {
            EXPECT_EQ(settings.orderInLayer, 7);
            // The text does not mention this key, so the value comes from the constructor.
            EXPECT_EQ(settings.screenMatchMode, Platform::UI::ScreenMatchMode::Expand);
            ASSERT_EQ(settings.layers.size(), 1u);
            EXPECT_EQ(settings.layers[0].LayerType, LayerType::Popup);
            ASSERT_EQ(settings.layers[0].Screens.size(), 1u);
            EXPECT_FALSE(settings.layers[0].Screens[0].LoadOnDemand);
        }
        else
        {
            EXPECT_EQ(settings.orderInLayer, 7);  // untouched
            if (*c.ExpectedError != '\0')
            {
                EXPECT_EQ(error, c.ExpectedError);
            }
        }
    }
}

TEST(UISettings, AMissingAssetIsReportedAndGivesNoLayers)
{
    Platform::LogCapture log;
    // Built without a content folder, so the lookup fails. Load still returns a settings object
    // the caller can use, just with no layers in it.
    Platform::Resources resources;
    const UISettings loaded = UISettings::Load(resources, "Nowhere/UISettings");
    EXPECT_TRUE(loaded.layers.empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[UIFrame] the interface settings 'Nowhere/UISettings' are missing"));
}

TEST(UISettings, ValidationClearsEveryLaterEntryOfAClassAlreadyListed)
{
    Platform::Runtime runtime;
    Platform::Resources& resources = runtime.GetResources();
    // Has to run before Validate, which compares screens by class and needs the templates
    // registered to learn the class behind a path.
    UIFrameFixture::RegisterTestScreens(resources);
    UISettings settings;
    // MenuPanel is listed in both layers, and the second entry has its three flags set so that
    // clearing them is visible. The empty and the unregistered template must not be taken for
    // duplicates.
    settings.layers = {
        LayerInfo{.Name = "A", .LayerType = LayerType::Panel, .Screens = {Entry("UI/Test/MenuPanel"), Entry("")}},
        LayerInfo{.Name = "B", .LayerType = LayerType::Popup,
                  .Screens = {Entry("UI/Test/MenuPanel", true, true, true), Entry("UI/Test/InfoPopup", true), Entry("UI/Test/Missing")}},
    };
    Platform::LogCapture log;
    settings.Validate(resources);
    EXPECT_EQ(log.Count("List has a component with the same type MenuPanel"), 1u);
    // The duplicate is blanked in place and not erased, so the entries after it keep their
    // positions: InfoPopup is still at index 1.
    const ScreenInfo& cleared = settings.layers[1].Screens[0];
    EXPECT_TRUE(cleared.Template.empty());
    EXPECT_FALSE(cleared.LoadOnDemand || cleared.DestroyOnClose || cleared.CloseWithEscape);
    EXPECT_EQ(settings.layers[0].Screens[0].Template, "UI/Test/MenuPanel");
    EXPECT_EQ(settings.layers[1].Screens[1].Template, "UI/Test/InfoPopup");
    EXPECT_EQ(settings.layers[1].Screens[2].Template, "UI/Test/Missing");  // left for the frame to report
}

}  // namespace
}  // namespace Kestrane::UIFramework::Testing
