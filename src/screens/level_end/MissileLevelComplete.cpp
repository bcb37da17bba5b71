/*
 * Slides a row of streak icons in, animates the step of the latest win, and slides the row out
 * again. Open clears the row and starts the slide, whose completion calls Refresh. Refresh paints
 * the earlier missiles, fills one bar for a streak of 2 or 3, and hands over to Celebrate, which
 * sends the signals and paints the final state. A streak of 1 celebrates without a fill; other
 * streaks, or a missing fill image, are painted at once with no signals.
 */
#include "src/screens/level_end/MissileLevelComplete.h"

#include "src/screens/level_end/PublisherLookup.h"

#include "src/core/data/StatType.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/StatManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <utility>

namespace UI::Panels
{
namespace
{

void ShowPicture(const Platform::WeakRef<Platform::UI::Image>& image, const std::string& picture)
{
    if (Platform::UI::Image* target = image.Get(); target != nullptr && target->GetPicture() != picture)
        target->SetPicture(picture);
}

void SetFill(const Platform::WeakRef<Platform::UI::Image>& image, float amount)
{
    if (Platform::UI::Image* target = image.Get())
        target->SetFillAmount(amount);
}

/// The entry at `index`, or an empty name when the list stops short of it.
const std::string& At(const std::vector<std::string>& list, int index)
{
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : none;
}

}  // namespace

void MissileLevelComplete::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(statManager).InjectOptional(crossPromoManager);
}

int MissileLevelComplete::Streak() const
{
    // Saturating holds a value beyond the int range at its limit instead of letting it wrap to a
    // wrong streak.
    return Platform::Mathf::SaturateToInt32(statManager->GetStat(Game::Data::StatType::WinStreakMissile));
}

Platform::UI::RectTransform* MissileLevelComplete::Rect() const { return GetSceneObject().GetComponent<Platform::UI::RectTransform>(); }

void MissileLevelComplete::SetX(float x)
{
    if (Platform::UI::RectTransform* rect = Rect())
        rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
}

void MissileLevelComplete::Init()
{
    slide.Kill();
    fill.Kill();
    SetX(HiddenLeftX);
}

void MissileLevelComplete::Open()
{
    ClearIcons();
    const int streak = Streak();
    // Above three nothing is left to animate, so the row is already lit as it slides in; a lower
    // streak slides in cleared and waits for Refresh.
    if (streak > FullStreak)
        SetIcons(streak, static_cast<int>(Icons.size()));
    slide.Kill();
    if (Platform::UI::RectTransform* rect = Rect())
        slide = Platform::UI::UiTweens::AnchorPosX(*rect, 0.0f, _animationDuration).OnComplete([this] { Refresh(); });
    PublisherLookup::HideCrossPromotion();
}

void MissileLevelComplete::Close(std::function<void()> onDone)
{
    slide.Kill();
    if (Platform::UI::RectTransform* rect = Rect())
        slide = Platform::UI::UiTweens::AnchorPosX(*rect, HiddenRightX, _animationDuration).OnComplete([onDone = std::move(onDone)] {
            if (onDone)
                onDone();
        });
    else if (onDone)
        onDone();
    // Asked right after the slide out is started, not when it ends; without a rect, onDone has
    // already run by now.
    if (crossPromoManager != nullptr)
        crossPromoManager->TryOpenCrossPromo();
}

void MissileLevelComplete::ClearIcons()
{
    for (std::size_t i = 0; i < Icons.size(); ++i)
        ShowPicture(Icons[i], At(DeactiveSprites, static_cast<int>(i)));
    for (std::size_t i = 0; i + 1 < Bars.size(); ++i)
        ShowPicture(Bars[i], DeactiveBarSprite);
    for (const Platform::WeakRef<Platform::UI::Image>& filled : FilledBars)
        SetFill(filled, 0.0f);
}

// Paints the first `count` icons and the bars between them, lit below `streak`; entries past
// `count` keep their picture. With streak 3 and count 2, icons 0 and 1 and bar 0 light up. A count
// of 0 or less changes only the fills, which go back to empty.
void MissileLevelComplete::SetIcons(int streak, int count)
{
    const int icons = std::min(count, static_cast<int>(Icons.size()));
    for (int i = 0; i < icons; ++i)
        ShowPicture(Icons[static_cast<std::size_t>(i)], i < streak ? At(ActiveSprites, i) : At(DeactiveSprites, i));
    for (int j = 1; j < count && static_cast<std::size_t>(j - 1) < Bars.size(); ++j)
        ShowPicture(Bars[static_cast<std::size_t>(j - 1)], j < streak ? ActiveBarSprite : DeactiveBarSprite);
    for (const Platform::WeakRef<Platform::UI::Image>& filled : FilledBars)
        SetFill(filled, 0.0f);
}

void MissileLevelComplete::Refresh()
{
    const int streak = Streak();
    SetIcons(streak, streak - 1);  // as the streak stood before this win
    if (streak == 1)
    {
        Celebrate(streak);
        return;
    }
    // Streak 2 fills bar 0 and streak 3 fills bar 1. For a streak of 0 the index wraps to a huge
    // value, which the range test discards before the lookup.
    const std::size_t bar = static_cast<std::size_t>(streak - 2);
    Platform::UI::Image* filled = (streak == 2 || streak == 3) && bar < FilledBars.size() ? FilledBars[bar].Get() : nullptr;
    if (filled == nullptr)
    {
        SetIcons(streak, static_cast<int>(Icons.size()));
        return;
    }
    filled->SetFillAmount(0.0f);
    fill.Kill();
    fill = Platform::UI::UiTweens::FillAmount(*filled, 1.0f, BarFillDuration).SetEase(Platform::Ease::Linear).OnComplete([this, streak] {
        Celebrate(streak);
    });
}

void MissileLevelComplete::Celebrate(int streak)
{
    // std::clamp needs an upper bound no lower than its lower one; an empty list would give it 0
    // and -1.
    if (!Icons.empty())
    {
        const std::size_t icon = static_cast<std::size_t>(std::clamp(streak - 1, 0, static_cast<int>(Icons.size()) - 1));
        const Platform::UI::Image* image = Icons[icon].Get();
        const Platform::Vector3 position = image != nullptr ? image->GetTransform().GetPosition() : GetTransform().GetPosition();
        signalHub->Get<Game::Signals::ShowMissilePowerUpUI>().Dispatch(position);
    }
    SetIcons(streak, static_cast<int>(Icons.size()));
    signalHub->Get<Game::Signals::MissileUpdate>().Dispatch();
}

void MissileLevelComplete::OnDestroy()
{
    // Both completion callbacks hold a plain `this`, so the tweens must not outlive the component.
    slide.Kill();
    fill.Kill();
}

}  // namespace UI::Panels
