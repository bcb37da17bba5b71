#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <vector>

namespace Platform::UI
{
class Button;
class Graphic;
class Text;
}  // namespace Platform::UI

namespace Game::Levels
{
class LevelManager;
}

namespace Game::Stats
{
class StatManager;
}

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace UI::Panels
{

class IPiggyRaceEntry;

/// The menu's logo area: the current level and the best score take turns every two seconds, tinted in the
/// colour of the upgrade tab on show. While the piggy race runs, its buttons stand there instead.
class LogoPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float AlternationSeconds = 2.0f;  // real time, for each of the two texts

    // Set on the template.
    Platform::WeakRef<Platform::SceneObject> logoAndScoreArea;
    Platform::WeakRef<Platform::SceneObject> piggyRaceStart;
    Platform::WeakRef<Platform::SceneObject> piggyRaceEvent;
    Platform::WeakRef<Platform::SceneObject> LevelArea;
    Platform::WeakRef<Platform::SceneObject> ScoreArea;
    Platform::WeakRef<Platform::SceneObject> ScoreContent;
    Platform::WeakRef<Platform::UI::Button> piggyRaceStartButton;
    Platform::WeakRef<Platform::UI::Button> piggyRaceEventButton;
    Platform::WeakRef<Platform::UI::Text> LevelText;
    Platform::WeakRef<Platform::UI::Text> ScoreText;
    // Tinted by the upgrade tab colour.
    std::vector<Platform::WeakRef<Platform::UI::Graphic>> Images;
    std::vector<Platform::WeakRef<Platform::UI::Text>> Texts;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Rebuilds the area; also run by the piggy race's rules popup when the race starts.
    void Refresh();

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    void StopAlternation();
    void RemovePiggyRaceListeners();
    void ShowLevel(std::int32_t level);
    void ShowBestScore(std::int64_t best);
    void Tint(Platform::Color colour);
    void ShowLevelArea(bool showLevel);
    bool HasBestScore() const;

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Levels::LevelManager* levelManager = nullptr;
    Game::Stats::StatManager* statManager = nullptr;
    // Optional: the race belongs to the meta features; without it the logo area always shows.
    IPiggyRaceEntry* piggyRaceManager = nullptr;
    Platform::Sequence sequence;
};

}  // namespace UI::Panels
