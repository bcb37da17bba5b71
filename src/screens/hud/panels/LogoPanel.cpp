/*
 * Fills the menu's logo area with either the piggy race's entry or the level and best score taking
 * turns. Refresh clears the earlier set-up, then picks one of the two views. The race view wires a
 * single button; the other listens for colour, level and record signals and runs an endless
 * sequence that swaps the two areas. Closing tears down the same three things: sequence, signal
 * listeners and button listeners.
 */
#include "src/screens/hud/panels/LogoPanel.h"

#include "src/screens/hud/panels/IPiggyRaceEntry.h"

#include "src/core/data/StatType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/StatManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"

#include "platform/os/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace UI::Panels
{
namespace
{
// Skips a reference with no object behind it, so callers can switch areas without checking each
// one.
void SetShown(const Platform::WeakRef<Platform::SceneObject>& object, bool shown)
{
    if (Platform::SceneObject* target = object.Get())
        target->SetActive(shown);
}
}  // namespace

void LogoPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(levelManager).Inject(statManager).InjectOptional(piggyRaceManager);
}

void LogoPanel::OnOpening() { Refresh(); }

void LogoPanel::OnClosing()
{
    StopAlternation();
    signalHub->RemoveAllListeners(this);
    RemovePiggyRaceListeners();
}

void LogoPanel::Refresh()
{
    // A refresh while open (the race has just started) replaces what the last one set up rather than
    // run a second alternation and a second set of listeners beside it.
    StopAlternation();
    signalHub->RemoveAllListeners(this);
    // The click listeners sit on the buttons, not on the signal hub, so the call above does not
    // reach them.
    RemovePiggyRaceListeners();

    if (piggyRaceManager != nullptr && piggyRaceManager->IsActive() && piggyRaceManager->IsFeatureEnabled())
    {
        // Read once, so the area shown, the button chosen and its action agree.
        const bool started = piggyRaceManager->IsStarted();
        SetShown(piggyRaceStart, !started);
        SetShown(piggyRaceEvent, started);
        Platform::UI::Button* button = (started ? piggyRaceEventButton : piggyRaceStartButton).Get();
        if (button != nullptr)
        {
            if (started)
                button->OnClick().AddListener([this] { piggyRaceManager->OpenProgressEvent(); }, this);
            else
                button->OnClick().AddListener([this] { piggyRaceManager->TryStartEvent(); }, this);
        }
        SetShown(logoAndScoreArea, false);
        return;
    }

    SetShown(piggyRaceStart, false);
    SetShown(piggyRaceEvent, false);
    SetShown(logoAndScoreArea, true);
    signalHub->Get<Game::Signals::UpgradeTabChangedSignal>().AddListener(this, [this](Platform::Color colour) { Tint(colour); });
    signalHub->Get<Game::Signals::LevelCompleteSignal>().AddListener(this, [this](int, int newLevel) { ShowLevel(newLevel); });
    signalHub->Get<Game::Signals::NewRecordSignal>().AddListener(this, [this](std::int64_t, std::int64_t best) { ShowBestScore(best); });
    // The signals report later changes only, so the current values are read here for the first
    // display.
    ShowLevel(levelManager->GetCurrentLevelNum());
    ShowBestScore(statManager->GetStat(Game::Data::StatType::ScoreRecord));
    // The sequence begins with a wait, so the first view is set by hand. With an interval T, the
    // level shows from 0 to T, the score from T to 2T, then the level again until 3T. HasBestScore
    // is asked at each swap, so a first record made meanwhile joins in at the next one.
    ShowLevelArea(true);
    // Real time: the menu's clock is the player's, whatever the game's time scale.
    sequence = Platform::Sequence::Create()
                   .AppendInterval(AlternationSeconds)
                   // Without a best score there is nothing to alternate with: the level stays.
                   .AppendCallback([this] { ShowLevelArea(!HasBestScore()); })
                   .AppendInterval(AlternationSeconds)
                   .AppendCallback([this] { ShowLevelArea(true); })
                   .SetLoops(-1)
                   .SetTimeMode(Platform::TimeMode::Real)
                   .SetTarget(this);
}

void LogoPanel::StopAlternation()
{
    // Also runs on the first opening, when no sequence has been created yet.
    sequence.Kill();
    sequence = {};
}

void LogoPanel::RemovePiggyRaceListeners()
{
    // Both buttons are cleared because the race may have started since the last refresh, and which
    // one was wired is not stored.
    for (const Platform::WeakRef<Platform::UI::Button>& button : {piggyRaceStartButton, piggyRaceEventButton})
        if (Platform::UI::Button* target = button.Get())
            target->OnClick().RemoveListeners(this);
}

void LogoPanel::ShowLevel(std::int32_t level)
{
    if (Platform::UI::Text* text = LevelText.Get())
        text->SetText("Level " + Platform::Culture::Invariant().FormatInteger(level));
}

void LogoPanel::ShowBestScore(std::int64_t best)
{
    // The score follows the player's culture, so 1234567 reads "1,234,567" in US English, while
    // the level number uses the invariant format.
    if (Platform::UI::Text* text = ScoreText.Get())
        text->SetText(Platform::Culture::Current().FormatInteger(best, "#,##0"));
    // This flag is also what HasBestScore reads. A best of 0 hides the content, the swap then
    // calls ShowLevelArea(true), and the level stays.
    SetShown(ScoreContent, best > 0);
}

void LogoPanel::Tint(Platform::Color colour)
{
    for (const Platform::WeakRef<Platform::UI::Text>& text : Texts)
        if (Platform::UI::Text* target = text.Get())
            target->SetColor(colour);
    for (const Platform::WeakRef<Platform::UI::Graphic>& image : Images)
        if (Platform::UI::Graphic* target = image.Get())
            target->SetColor(colour);
}

bool LogoPanel::HasBestScore() const
{
    const Platform::SceneObject* content = ScoreContent.Get();
    // Asks for the object's own flag, as ShowBestScore set it, so a hidden parent does not count
    // as having no score.
    return content != nullptr && content->IsActiveSelf();
}

// Sets both areas together, so one is shown exactly when the other is hidden.
void LogoPanel::ShowLevelArea(bool showLevel)
{
    SetShown(LevelArea, showLevel);
    SetShown(ScoreArea, !showLevel);
}

}  // namespace UI::Panels
