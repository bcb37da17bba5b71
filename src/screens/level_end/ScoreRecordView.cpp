/*
 * Turns the verdict on a finished run into one line of text. Init connects four signals: the
 * no-record one leads to ShowBest, which prints the saved best at rest, and the three record ones
 * lead to ShowRecord, which prints a title and starts an endless pulse. Both go through
 * StopRecordAnimation, so a new verdict does not inherit the look of the last one. The injected
 * services must be in place before Init, which uses the signal hub at once.
 */
#include "src/screens/level_end/ScoreRecordView.h"

#include "src/core/config/Constants.h"
#include "src/core/data/StatType.h"
#include "src/core/services/ITextTranslator.h"
#include "src/core/services/StatManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/frameworks/util/Extensions.h"

#include "platform/core/Transform.h"
#include "platform/os/Culture.h"
#include "platform/os/TextFormat.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <string>
#include <utility>

namespace UI::Panels
{

void ScoreRecordView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(statManager).Inject(localizationManager).Inject(audioManager);
}

void ScoreRecordView::Init()
{
    listeners.Listen<Game::Signals::NoRecordSignal>(*signalHub, [this] { ShowBest(); });
    // The scores the signal carries are ignored: the line shows only the record's title.
    listeners.Listen<Game::Signals::NewRecordSignal>(*signalHub, [this](std::int64_t, std::int64_t) { ShowRecord("NEW_RECORD"); });
    listeners.Listen<Game::Signals::DailyRecordSignal>(*signalHub, [this](std::int64_t, std::int64_t) { ShowRecord("DAILY_RECORD"); });
    listeners.Listen<Game::Signals::SessionRecordSignal>(*signalHub, [this](std::int64_t, std::int64_t) { ShowRecord("SESSION_RECORD"); });
}

void ScoreRecordView::OnDestroy()
{
    // The pulse loops without end, so nothing but a kill stops it.
    _recordSequence.Kill();
    listeners.Release();
}

void ScoreRecordView::SetText(std::string text) const
{
    if (Platform::UI::Text* target = _text.Get(); target != nullptr && target->GetText() != text)
        target->SetText(std::move(text));
}

void ScoreRecordView::ShowBest()
{
    StopRecordAnimation();
    const std::int64_t best = statManager->GetStat(Game::Data::StatType::ScoreRecord);
    // 99999 is still written in full with digit groups; 100000 takes the short form.
    if (best < ShortFormFrom)
        SetText(Platform::TextFormat::Format(localizationManager->Translate("BEST_SCORE"),
                                             {Platform::Culture::Current().FormatInteger(best, "#,##0")}));
    else
        SetText("Best score: " + Game::Utils::Extensions::ToLongK(best));
}

void ScoreRecordView::ShowRecord(std::string_view key)
{
    SetText(Platform::TextFormat::Format(localizationManager->Translate(key), {}));
    // Back to rest before the pulse is built: started at scale 1.03, it would swing between 1.03
    // and 1.05 instead of from 1.
    StopRecordAnimation();
    Platform::UI::Text* text = _text.Get();
    // Without a label there is nothing to pulse, and the sound is skipped too.
    if (text == nullptr)
        return;
    _recordSequence = Platform::Sequence::Create()
                          .Append(Platform::TransformTweens::Scale(text->GetTransform(), PulseScale, PulseSeconds))
                          .Join(Platform::UI::UiTweens::Color(*text, RecordColor, PulseSeconds))
                          .SetLoops(-1, Platform::LoopType::Yoyo);
    audioManager->PlaySound(Game::Config::Constants::Audio::NEW_RECORD, 1.0f, false);
}

void ScoreRecordView::StopRecordAnimation()
{
    _recordSequence.Kill();
    if (Platform::UI::Text* text = _text.Get())
    {
        text->GetTransform().SetLocalScale(Platform::Vector3::One());
        text->SetColor(Platform::Color::White());
    }
}

}  // namespace UI::Panels
