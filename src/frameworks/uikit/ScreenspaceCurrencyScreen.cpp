/*
 * Flies a number of coin images from one screen point to another and resolves a promise once they
 * have landed. Play converts the points, counts the flight and starts the Fly routine, which
 * creates coins over several frames and gives each to Launch for its tween. The tweens lower the
 * coin count in the shared Flight, and Fly waits for that count to reach zero. Flights may
 * overlap, so the screen counts them and is hidden only when the last one ends.
 */
#include "src/frameworks/uikit/ScreenspaceCurrencyScreen.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
{

// Shared by a flight's routine and its coins' tweens; each flight counts its own coins.
struct ScreenspaceCurrencyScreen::Flight
{
    Platform::Promise Arrived;
    // Raised by Fly for each launched coin and lowered by that coin's tween on completion.
    int CoinsInFlight = 0;
    bool IsFinishing = false;  // the last routine deactivates the screen itself at the end, which must not reject
};

void ScreenspaceCurrencyScreen::Initialize()
{
    // An inactive prototype stays out of sight and yields inactive copies, which is why Fly
    // activates the coins it makes from it.
    if (Platform::UI::Image* prototype = prototypeImage.Get())
        prototype->GetSceneObject().SetActive(false);
}

Platform::Promise ScreenspaceCurrencyScreen::Play(int amount, std::string sprite, Platform::Vector3 uiPosition,
                                                  Platform::Vector3 uiEndPosition)
{
    // An amount of 0 or less needs no prototype: Fly then skips its loop and goes straight to the
    // final wait.
    if (amount > 0 && prototypeImage.Get() == nullptr)
        throw std::logic_error("ScreenspaceCurrencyScreen on '" + GetSceneObject().GetName() + "' has no prototype image");
    Initialize();
    // Must come before the routine starts, because the screen is its host and an inactive host
    // stops its routines.
    GetSceneObject().SetActive(true);
    auto flight = std::make_shared<Flight>();
    const Platform::Vector2 start = ToLocal(uiPosition);
    const Platform::Vector2 end = ToLocal(uiEndPosition);

    Platform::RoutineScheduler& routines = Platform::Runtime::Current().Routines();
    // Counted before the start: the routine runs up to its first wait inside Start.
    ++flightsInProgress;
    const Platform::RoutineHandle handle = routines.Start(Fly(this, flight, amount, std::move(sprite), start, end), this);
    // Not running with the promise still pending means Fly never reached its end, where the flight
    // count is lowered, so the count and the promise are both settled here.
    if (!routines.IsRunning(handle) && flight->Arrived.IsPending())
    {
        --flightsInProgress;
        flight->Arrived.Reject("Host stopped");
    }
    Platform::WeakRef<ScreenspaceCurrencyScreen> self(this);
    // Covers a screen hidden or destroyed in mid-flight. The screen is held weakly because it may
    // be gone by then, while the shared flight keeps the promise reachable.
    routines.OnStopped(handle, [self, flight] {
        if (flight->IsFinishing)
            return;
        if (ScreenspaceCurrencyScreen* screen = self.Get())
            --screen->flightsInProgress;
        flight->Arrived.Reject("Host stopped");
    });
    return flight->Arrived;
}

Platform::Routine ScreenspaceCurrencyScreen::Fly(Platform::WeakRef<ScreenspaceCurrencyScreen> self, std::shared_ptr<Flight> flight,
                                                 int amount, std::string sprite, Platform::Vector2 start, Platform::Vector2 end)
{
    const Platform::Clock& clock = Platform::Runtime::Current().GetClock();
    Platform::WeakRef<Platform::UI::Image> firstCoin;
    float accumulated = 0.0f;
    for (int i = 0; i < amount; ++i)
    {
        // Looked up again on every pass, since the screen may have been destroyed during the wait
        // for the next frame.
        ScreenspaceCurrencyScreen* screen = self.Get();
        if (screen == nullptr)
            co_return;
        Platform::UI::Image* coin = nullptr;
        if (const Platform::UI::Image* first = firstCoin.Get())
        {
            // Copying the first coin brings its picture and active state along, so neither has to
            // be set again.
            coin = &screen->CreateCoin(*first);
        }
        else if (const Platform::UI::Image* prototype = screen->prototypeImage.Get())
        {
            // The first coin, or every coin once the first has landed: the prototype with the caller's picture.
            coin = &screen->CreateCoin(*prototype);
            coin->SetPicture(sprite);
            coin->GetSceneObject().SetActive(true);
            if (i == 0)
                firstCoin = coin;
        }
        else
        {
            // The prototype went during the flight: nothing left to copy, so the coins already out finish it.
            Platform::Log::Error("ScreenspaceCurrencyScreen lost its prototype image during a flight");
            break;
        }
        coin->GetTransform().SetLocalPosition({start.x, start.y, 0.0f});
        screen->Spawn.Invoke();
        screen->Launch(*coin, start, end, flight);
        ++flight->CoinsInFlight;

        // At least one coin a frame, more when the interval is shorter than the frame.
        accumulated += screen->spawnInterval;
        // With an interval of 0.01 s and a frame of 0.035 s the sum goes 0.01, 0.02, 0.03, 0.04,
        // so four coins leave before the wait.
        if (accumulated >= clock.DeltaTime())
        {
            accumulated = 0.0f;
            co_await Platform::NextFrame{};
        }
    }
    // A named wait: g++ 12 destroys a closure made inside a co_await expression twice.
    Platform::WaitUntil allLanded([flight] { return flight->CoinsInFlight <= 0; });
    // Also reached with no coins launched, where the condition holds from the start.
    co_await allLanded;
    ScreenspaceCurrencyScreen* screen = self.Get();
    if (screen == nullptr)
        co_return;
    // Set before the screen is hidden: hiding stops this very routine, and the stop callback would
    // otherwise lower the count a second time and reject the promise.
    flight->IsFinishing = true;
    // Hiding the screen stops every routine on it, so it waits for the last flight still running.
    if (--screen->flightsInProgress <= 0)
    {
        screen->flightsInProgress = 0;
        screen->GetSceneObject().SetActive(false);
    }
    flight->Arrived.Resolve();
}

Platform::Vector2 ScreenspaceCurrencyScreen::ToLocal(Platform::Vector3 screenPoint) const
{
    Platform::Vector2 local;
    const Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(GetSceneObject());
    // Coins are children of this screen, so their positions are in its rect's local space. A point
    // that cannot be converted falls back to the local origin.
    if (!rect.ScreenPointToLocalPoint({screenPoint.x, screenPoint.y}, uiCamera.Get(), local))
        local = {};
    return local;
}

// Builds the copy by hand, property by property, so anything else set on the source object does
// not reach the coin.
Platform::UI::Image& ScreenspaceCurrencyScreen::CreateCoin(const Platform::UI::Image& source)
{
    const Platform::SceneObject& sourceObject = source.GetSceneObject();
    Platform::SceneObject& object = GetSceneObject().CreateChild(sourceObject.GetName());
    object.SetActive(sourceObject.IsActiveSelf());
    object.SetLayer(sourceObject.GetLayer());
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(object);
    if (const Platform::UI::RectTransform* sourceRect = Platform::UI::RectTransform::Of(sourceObject))
    {
        rect.SetAnchors(sourceRect->GetAnchorMin(), sourceRect->GetAnchorMax());
        rect.SetPivot(sourceRect->GetPivot());
        rect.SetSizeDelta(sourceRect->GetSizeDelta());
    }
    object.GetTransform().SetLocalRotation(sourceObject.GetTransform().GetLocalRotation());
    object.GetTransform().SetLocalScale(sourceObject.GetTransform().GetLocalScale());
    Platform::UI::Image& coin = object.AddComponent<Platform::UI::Image>();
    coin.SetPicture(source.GetPicture());
    coin.SetColor(source.GetColor());
    coin.SetPointerTarget(source.IsPointerTarget());
    coin.SetType(source.GetType());
    coin.SetFillMethod(source.GetFillMethod());
    coin.SetFillAmount(source.GetFillAmount());
    coin.SetFillOrigin(source.GetFillOrigin());
    coin.SetFillClockwise(source.IsFillClockwise());
    return coin;
}

void ScreenspaceCurrencyScreen::Launch(Platform::UI::Image& coin, Platform::Vector2 start, Platform::Vector2 end,
                                       const std::shared_ptr<Flight>& flight)
{
    Platform::Transform& transform = coin.GetTransform();
    // Taken from the prototype because the coin may be a copy of the first coin while that one was
    // still growing; its own scale could then be near zero, and the coin would stay that small.
    const Platform::Vector3 grownScale = prototypeImage.Get() != nullptr ? prototypeImage->GetTransform().GetLocalScale()
                                                                         : transform.GetLocalScale();
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    const Platform::Vector2 direction = Platform::Random::Default().PointInUnitCircle();
    // The random point lies within the unit circle, so the burst ends at most explodeDistance from
    // the start. With a distance of 100 and a direction of (0.6, 0.5), a start of (200, 300) gives
    // (260, 350).
    const Platform::Vector3 burst{start.x + direction.x * explodeDistance, start.y + direction.y * explodeDistance, 0.0f};

    Platform::WeakRef<ScreenspaceCurrencyScreen> self(this);
    Platform::WeakRef<Platform::SceneObject> coinObject(&coin.GetSceneObject());
    // Growing and bursting outwards run together, then the move to the end follows, so a coin
    // takes explodeDuration plus moveDuration in all.
    Platform::Sequence::Create()
        .Append(Platform::TransformTweens::Scale(transform, grownScale, explodeDuration))
        .Join(Platform::TransformTweens::MoveLocal(transform, burst, explodeDuration))
        .Append(Platform::TransformTweens::MoveLocal(transform, {end.x, end.y, 0.0f}, moveDuration).SetEase(Platform::Ease::InOutQuad))
        .SetTarget(transform)
        .OnComplete([self, coinObject, flight] {
            if (ScreenspaceCurrencyScreen* screen = self.Get())
                screen->Remove.Invoke();
            if (Platform::SceneObject* arrived = coinObject.Get())
                Platform::Runtime::Current().Destroy(*arrived);
            // Lowered even when the screen or the coin is gone; at zero the condition Fly waits on
            // holds.
            --flight->CoinsInFlight;
        });
}

}  // namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
