#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Camera.h"
#include "platform/tween/Promise.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
{

/// A full-screen interface rectangle that bursts coin images out of one screen point and flies them to
/// another. The screen is active only while a flight plays. Coins are made per flight (copies of the
/// inactive prototype) and destroyed on arrival. Flights run on game time: at time scale 0 they stand
/// still and land once play resumes.
///
/// Flights may overlap: each counts its own coins and resolves when they have all landed, and only the
/// last flight to end hides the screen. Deactivating or destroying the screen stops every flight; their
/// promises are rejected ("Host stopped") instead of left hanging, and coins already in flight still land
/// and raise Remove.
class ScreenspaceCurrencyScreen final : public Platform::Component
{
public:
    /// A coin image was created.
    Platform::UI::UiEvent<> Spawn;
    /// A coin image arrived; it is destroyed right after.
    Platform::UI::UiEvent<> Remove;

    /// Deactivates the prototype coin.
    void Initialize();
    /// `uiPosition` and `uiEndPosition` are screen pixels (z ignored). Resolved once every coin arrived.
    Platform::Promise Play(int amount, std::string sprite, Platform::Vector3 uiPosition, Platform::Vector3 uiEndPosition);

    // Template settings.
    void SetPrototypeImage(Platform::UI::Image* image) { prototypeImage = image; }
    Platform::UI::Image* PrototypeImage() const { return prototypeImage.Get(); }
    void SetMoveDuration(float seconds) { moveDuration = seconds; }
    void SetExplodeDistance(float units) { explodeDistance = units; }
    void SetExplodeDuration(float seconds) { explodeDuration = seconds; }
    void SetSpawnInterval(float seconds) { spawnInterval = seconds; }
    /// Null maps screen pixels one to one, as for an overlay canvas.
    void SetUiCamera(Platform::Camera* camera) { uiCamera = camera; }

private:
    struct Flight;

    static Platform::Routine Fly(Platform::WeakRef<ScreenspaceCurrencyScreen> self, std::shared_ptr<Flight> flight, int amount,
                                 std::string sprite, Platform::Vector2 start, Platform::Vector2 end);
    Platform::Vector2 ToLocal(Platform::Vector3 screenPoint) const;
    Platform::UI::Image& CreateCoin(const Platform::UI::Image& source);
    void Launch(Platform::UI::Image& coin, Platform::Vector2 start, Platform::Vector2 end, const std::shared_ptr<Flight>& flight);

    Platform::WeakRef<Platform::UI::Image> prototypeImage;
    float moveDuration = 0.0f;
    float explodeDistance = 70.0f;
    float explodeDuration = 0.1f;
    float spawnInterval = 0.1f;
    Platform::WeakRef<Platform::Camera> uiCamera;
    int flightsInProgress = 0;  // flights whose routine still runs; the last one to end hides the screen
};

}  // namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
