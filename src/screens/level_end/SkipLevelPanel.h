#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game::Ads
{
class GameAdsManager;
}
namespace Game::GameStates
{
class GameStateManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace UI::Components
{
class RVButton;
}

namespace UI::Panels
{

/// The offer to skip a level that has already cost more than one attempt: for the first seconds of the
/// level, a video completes it as if won. The game pauses for the video, and stays paused behind the
/// pause screen when the video is refused.
class SkipLevelPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float OfferSeconds = 3.0f;  // game time, from the end of the opening

    // Set on the template.
    Platform::WeakRef<UI::Components::RVButton> SkipLevelButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Skip();

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosing() override;

private:
    void OnVideoFinished(bool isWatched);
    Platform::Routine CloseLater();

    Game::Levels::LevelManager* levelManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    Platform::RoutineHandle closing;
    bool isAskingForVideo = false;
};

}  // namespace UI::Panels
