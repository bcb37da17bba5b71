#include "src/screens/components/LinkOpener.h"

#include "tests/screens/components/WidgetFixture.h"

#include "platform/os/RecordingUrlOpener.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Components
{
namespace
{

struct LinkOpenerFixture : Testing::WidgetFixture
{
    Platform::RecordingUrlOpener urls;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        runtime.SetService<Platform::UrlOpener>(&urls);
        // 40-unit letters, 20 units apart, from the top-left of an 800x100 rect centred on the screen: the
        // link covers x 100..260 of the first line, which lies 10..50 above the rect's centre.
        Platform::SceneObject& object = MakeInactive("Invite", {800.0f, 100.0f});
        Platform::UI::Text& text = object.AddComponent<Platform::UI::Text>();
        text.SetFontSize(40);
        text.SetText("Join <link=\"https://chat.example.com/orbburst\">our chat</link> today");
        object.AddComponent<LinkOpener>().text = &text;
        object.SetActive(true);
        Frames();
    }
};

TEST_F(LinkOpenerFixture, ATapOnTheLinkOpensItAndOneBesideItDoesNot)
{
    ui.TapAt({190.0f, 990.0f});  // on "Join"
    EXPECT_TRUE(urls.Opened().empty());
    ui.TapAt({320.0f, 990.0f});  // on "our chat"
    EXPECT_EQ(urls.Opened(), (std::vector<std::string>{"https://chat.example.com/orbburst"}));
}

TEST_F(LinkOpenerFixture, LinksThatFailTheCheckAreNotOpened)
{
    Platform::UI::Text& text = *canvas->GetChild(0).GetComponent<Platform::UI::Text>();
    text.SetText("Join <link=\"file:///etc/passwd\">our chat</link> today");
    Frames();
    ui.TapAt({320.0f, 990.0f});
    EXPECT_TRUE(urls.Opened().empty());
}

}  // namespace
}  // namespace UI::Components
