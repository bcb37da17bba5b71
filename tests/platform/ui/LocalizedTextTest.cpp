/*
 * Checks that a label shows the translation of its key and follows language changes as a listener
 * of the localization service. The fixture fills an English and a German table, hands the service
 * to the runtime and puts a text and its localizer on one object. Setting a key translates at
 * once, whereas a language change reaches the label only when it is applied. The listener count
 * shows whether the label has subscribed or let go as it is disabled, enabled or destroyed.
 */
#include "platform/ui/LocalizedText.h"

#include "platform/core/Log.h"
#include "platform/os/Localization.h"
#include "platform/ui/Text.h"

#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Platform::UI
{
namespace
{

struct LocalizedTextFixture : Testing::UiFixture
{
    Localization localization;
    Text* text = nullptr;
    LocalizedText* localized = nullptr;

    void SetUp() override
    {
        UiFixture::SetUp();
        localization.SetTable("EN", {{"PLAY", "Play"}, {"PAUSED", "Paused"}});
        // German has no entry for "PAUSED" on purpose, so that the fallback to English can be
        // seen.
        localization.SetTable("DE", {{"PLAY", "Spielen"}});
        runtime.SetService<Localization>(&localization);

        SceneObject& label = MakeRect(MakeCanvas(), "Label", {0.0f, 0.0f}, {400.0f, 100.0f}).GetSceneObject();
        text = &label.AddComponent<Text>();
        localized = &label.AddComponent<LocalizedText>();
        localized->SetKey("PLAY");
    }
};

TEST_F(LocalizedTextFixture, TranslatesItsKeyAndAgainWhenTheChangeIsApplied)
{
    EXPECT_EQ(text->GetText(), "Play");

    // Lower case here and upper case in the table: language codes match regardless of case.
    localization.SetCurrentLanguage("de");  // applied later
    EXPECT_EQ(text->GetText(), "Play");
    localization.ApplyLanguage();
    EXPECT_EQ(text->GetText(), "Spielen");

    // The second argument applies the change at once, with no separate call.
    localization.SetCurrentLanguage("EN", true);
    EXPECT_EQ(text->GetText(), "Play");
}

TEST_F(LocalizedTextFixture, TranslatesOnRequestAndOnANewKey)
{
    // The new language already counts for lookups; only the notice to listeners waits, so
    // translating by hand shows it.
    localization.SetCurrentLanguage("DE");
    localized->Translate();
    EXPECT_EQ(text->GetText(), "Spielen");

    localized->SetKey("PAUSED");  // German lacks it: English
    EXPECT_EQ(text->GetText(), "Paused");

    LogCapture log;
    localized->SetKey("NOT_THERE");
    // A key found in neither table is shown itself, and the gap is logged.
    EXPECT_EQ(text->GetText(), "NOT_THERE");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Localization] No text for key \"NOT_THERE\""));
}

TEST_F(LocalizedTextFixture, ADisabledTextCatchesUpWhenEnabledAgain)
{
    localized->SetEnabled(false);
    // Disabling unsubscribes, so the language change below passes the label by and "Play" stays.
    EXPECT_EQ(localization.GetListenerCount(), 0u);
    localization.SetCurrentLanguage("DE", true);
    EXPECT_EQ(text->GetText(), "Play");

    localized->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "Spielen");
    EXPECT_EQ(localization.GetListenerCount(), 1u);
}

TEST_F(LocalizedTextFixture, DestroyingTheTextLeavesNoListenerBehind)
{
    runtime.DestroyImmediate(text->GetSceneObject());
    EXPECT_EQ(localization.GetListenerCount(), 0u);
    localization.SetCurrentLanguage("DE", true);  // must not reach the destroyed component
}

TEST_F(LocalizedTextFixture, WithoutTheServiceTheKeyIsShownAndAGoneServiceIsNotTouched)
{
    LogCapture log;  // the empty service below warns about the key
    runtime.SetService<Localization>(nullptr);
    localized->SetKey("PAUSED");
    EXPECT_EQ(text->GetText(), "PAUSED");

    // A service destroyed while texts still listen to it: disabling them afterwards must not reach it.
    auto shortLived = std::make_unique<Localization>();
    runtime.SetService<Localization>(shortLived.get());
    // Only enabling subscribes to the service now registered, so the component is switched off and
    // on.
    localized->SetEnabled(false);
    localized->SetEnabled(true);
    EXPECT_EQ(shortLived->GetListenerCount(), 1u);
    // The service is withdrawn before it is destroyed, so the component can tell that the one it
    // subscribed to is gone.
    runtime.SetService<Localization>(nullptr);
    shortLived.reset();
    localized->SetEnabled(false);
    EXPECT_EQ(text->GetText(), "PAUSED");
}

}  // namespace
}  // namespace Platform::UI
