/*
 * Offers one button that trades a rewarded video for a won level, and withdraws the offer when
 * nobody takes it in time. Opening starts a timer routine and closing stops it. A tap pauses the
 * game, which also holds that timer, and then asks for the video. A watched video closes the panel
 * and skips the level; a refused one only makes the button answer again.
 */
#include "src/screens/level_end/SkipLevelPanel.h"

#include "src/screens/components/RVButton.h"

#include "src/core/config/Constants.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/ui/Button.h"

namespace UI::Panels
{

void SkipLevelPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(levelManager).Inject(audioManager).Inject(gameStateManager).Inject(gameAdsManager);
}

void SkipLevelPanel::OnCreated()
{
    if (UI::Components::RVButton* skip = SkipLevelButton.Get())
        if (Platform::UI::Button* button = skip->Button())
            button->OnClick().AddListener([this] { Skip(); }, this);
}

void SkipLevelPanel::OnOpened()
{
    // A countdown left from an earlier opening would close this one early, so each opening starts
    // with the full 3 seconds.
    StopRoutine(closing);
    closing = StartRoutine(CloseLater());
}

Platform::Routine SkipLevelPanel::CloseLater()
{
    // Game time: paused for the video, the offer does not run out behind it.
    co_await Platform::WaitSeconds(OfferSeconds);
    UI_Close();
}

void SkipLevelPanel::OnClosing() { StopRoutine(closing); }

void SkipLevelPanel::Skip()
{
    // A ticket keeps the button usable: a second tap before the answer must not skip two levels.
    if (isAskingForVideo)
        return;
    isAskingForVideo = true;
    gameStateManager->ChangeGameState(Game::GameStates::GameState::Paused);
    // The callback holds only a weak reference, so an answer that arrives after the panel is gone
    // does nothing.
    Platform::WeakRef<SkipLevelPanel> self(this);
    gameAdsManager->TryShowRewardedVideo(
        [self](bool isWatched) {
            if (SkipLevelPanel* panel = self.Get())
                panel->OnVideoFinished(isWatched);
        },
        Game::Config::Constants::Placements::SKIP_LEVEL);
}

void SkipLevelPanel::OnVideoFinished(bool isWatched)
{
    isAskingForVideo = false;
    if (!isWatched)
        return;
    UI_Close();
    levelManager->SkipLevel();
    audioManager->PlaySound(Game::Config::Constants::Audio::GAME_WIN, 1.0f, false);
}

}  // namespace UI::Panels
