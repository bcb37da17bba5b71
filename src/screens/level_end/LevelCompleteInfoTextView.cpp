/*
 * Keeps the cleared-level line current: Start subscribes to state changes and writes the text
 * once, each later entry into LevelComplete writes it again through Refresh, and OnDestroy drops
 * the subscription.
 */
#include "src/screens/level_end/LevelCompleteInfoTextView.h"

#include "src/core/levels/LevelManager.h"
#include "src/core/services/ITextTranslator.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/os/TextFormat.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI::Panels
{

void LevelCompleteInfoTextView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(levelManager).Inject(localizationManager);
}

void LevelCompleteInfoTextView::Start()
{
    using Game::GameStates::GameState;
    listeners.Listen<Game::Signals::GameStateChangedSignal>(*signalHub, [this](GameState, GameState next) {
        if (next == GameState::LevelComplete)
            Refresh();
    });
    // The signal tells of changes only, so a text first enabled after LevelComplete has begun
    // would stay unwritten without this call.
    Refresh();
}

void LevelCompleteInfoTextView::OnDestroy() { listeners.Release(); }

void LevelCompleteInfoTextView::Refresh()
{
    Platform::UI::Text* text = Text.Get();
    if (text == nullptr || levelManager->GetLevelModel() == nullptr)
        return;
    // Translated each time: the language may have changed since the last level.
    std::string shown = Platform::TextFormat::Format(localizationManager->Translate(TextKey), {levelManager->GetCurrentLevelNum() - 1});
    // With the saved level at 8 the line carries 7. A repeat that gives the same line leaves the
    // text untouched.
    if (text->GetText() != shown)
        text->SetText(std::move(shown));
}

}  // namespace UI::Panels
