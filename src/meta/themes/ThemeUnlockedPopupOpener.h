/*
 * Declares the link between code that announces an unlocked theme, which needs just the interface,
 * and the screen frame that shows the popup. The frame is forward-declared here, so includers do
 * not pull in its header.
 */
#pragma once

#include "src/meta/themes/IThemeUnlockedPopupOpener.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

namespace Kestrane::UIFramework
{
class UIFrame;
}

namespace Game
{

/// Announces an unlocked theme with its popup, through the screen frame.
class ThemeUnlockedPopupOpener final : public Platform::Object,
                                       public IThemeUnlockedPopupOpener,
                                       public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OpenThemeUnlockedPopup(const ThemeMeta& meta) override;

private:
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
};

}  // namespace Game
