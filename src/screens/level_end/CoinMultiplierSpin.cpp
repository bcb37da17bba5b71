/*
 * Fills the reel's texts, restarts its animation and runs a timed routine that reports the stop
 * and the end. The timing is independent of the animator, so the callbacks come even without one.
 */
#include "src/screens/level_end/CoinMultiplierSpin.h"

#include "platform/os/TextFormat.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace UI::Panels
{
namespace
{

void Show(const Platform::WeakRef<Platform::UI::Text>& item, int multiplier)
{
    Platform::UI::Text* text = item.Get();
    if (text == nullptr)
        return;
    std::string shown = Platform::TextFormat::Format("x{0}", {multiplier});
    if (text->GetText() != shown)
        text->SetText(std::move(shown));
}

}  // namespace

void CoinMultiplierSpin::Awake()
{
    // Its own stream, seeded from the object, so the reel's looks never shift another draw of the game.
    random.Reseed(GetInstanceId());
}

void CoinMultiplierSpin::StartSpin(int target, std::function<void()> onStop, std::function<void()> onEnd)
{
    Show(TargetItem, target);
    // The other items count up from a random start and wrap: a start of 2 gives x3, x1, x2, x3.
    const int start = random.IntBetween(0, MultiplierCount);
    for (std::size_t i = 0; i < OtherItems.size(); ++i)
        Show(OtherItems[i], (start + static_cast<int>(i)) % MultiplierCount + 1);
    // The lower bound of 2 keeps x1 from being the near miss.
    Show(NearMissItem, random.IntBetween(2, MultiplierCount + 1));
    if (Platform::Animator* animator = Animator.Get())
        animator->Play(SpinState, -1, 0.0f);
    StopRoutine(running);
    running = StartRoutine(Spin(Platform::WeakRef<CoinMultiplierSpin>(this), std::move(onStop), std::move(onEnd)));
}

Platform::Routine CoinMultiplierSpin::Spin(Platform::WeakRef<CoinMultiplierSpin> self, std::function<void()> onStop, std::function<void()> onEnd)
{
    co_await Platform::WaitRealSeconds(StopSeconds);
    if (self.Get() == nullptr)
        co_return;
    if (onStop)
        onStop();
    // Both constants count from the start of the spin, so this waits for the remainder: 4.0 - 1.75
    // = 2.25 seconds.
    co_await Platform::WaitRealSeconds(EndSeconds - StopSeconds);
    // Checked again, as the reel may have gone during onStop or the second wait.
    if (self.Get() == nullptr)
        co_return;
    if (onEnd)
        onEnd();
}

}  // namespace UI::Panels
