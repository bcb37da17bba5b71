#include "app/lib/autoplay/AutoplayFinger.h"

#include "app/lib/LocalPublisherView.h"

#include "src/core/config/Constants.h"
#include "src/core/states/GameStateManager.h"
#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/ABallView.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactWorld.h"
#include "platform/publisher/LocalPublisher.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace OrbBurst::Autoplay
{
namespace
{
using Game::GameStates::GameState;

constexpr std::size_t TypicalBallCount = 64;
// A finger that has just been lifted needs a frame off the glass before it can press again.
constexpr int FramesBetweenPresses = 2;
// Fractions of the screen height, low on the field first: under the balls, clear of the top panels.
constexpr float FieldPressHeights[] = {0.3f, 0.22f, 0.4f, 0.15f, 0.5f};
// Below this a move is not worth a touch event.
constexpr float MovePixels = 0.5f;
constexpr float FallbackBallRadius = 0.5f;

Platform::LocalPublisher* LocalPublisherOf(Platform::Runtime& runtime)
{
    return dynamic_cast<Platform::LocalPublisher*>(runtime.TryGetService<Platform::PublisherService>());
}
}  // namespace

AutoplayFinger::AutoplayFinger(Platform::Runtime& runtime, Platform::Input& input, AutoplayFingerOptions options)
    : m_runtime(runtime), m_input(input), m_options(options), m_picker(m_game)
{
    m_balls.reserve(TypicalBallCount);
    // After the frame's updates and pointer pass: the finger sees what the player sees, and its touches
    // are applied at the next frame's input phase.
    m_hook = m_runtime.AddFrameHook(Platform::FramePhase::BeforeRender, [this] { OnFrame(); });
}

AutoplayFinger::~AutoplayFinger()
{
    m_runtime.RemoveFrameHook(m_hook);
    Lift();
    if (m_tapFramesLeft > 0)
    {
        m_tapFramesLeft = 1;
        AdvanceTap();
    }
}

void AutoplayFinger::OnFrame()
{
    ++m_framesSinceUp;
    AdvanceTap();
    if (!m_game.Resolve())
        return;
    const double now = m_runtime.GetClock().UnscaledTime();
    if (HandleOverlay(now))
        return;
    const GameState state = m_game.States()->GetActiveState();
    TrackLosses(state);
    if (state == GameState::Playing && !m_picker.IsPopupShown())
    {
        m_popupSince = -1.0;
        Steer();
        return;
    }
    Lift();
    TapScreens(state, now);
}

void AutoplayFinger::TrackLosses(GameState state)
{
    if (state == m_lastState)
        return;
    if (state == GameState::SecondChance)
        ++m_lossesThisLevel;
    // Every level, won or lost, ends in the menu; the next one starts with a clean count.
    if (state == GameState::Waiting)
        m_lossesThisLevel = 0;
    m_lastState = state;
}

bool AutoplayFinger::HandleOverlay(double now)
{
    Platform::LocalPublisher* publisher = LocalPublisherOf(m_runtime);
    if (publisher == nullptr || !publisher->IsOverlayShowing())
        return false;
    Lift();
    // A video is closed only once it has run out, so its reward is earned; headless it ends by itself.
    if (m_options.OverlayView == nullptr || !publisher->CanCloseOverlay() || publisher->OverlaySecondsLeft() > 0.0 ||
        !CanPress() || now < m_nextLook)
        return true;
    const Platform::Device& device = m_runtime.GetDevice();
    const Platform::Vector2 size{static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
    const Platform::PixelRect close = LocalPublisherView::CloseButtonRect(size);
    // The rect is y down; touches are y up.
    m_tapPoint = {close.X + close.Width * 0.5f, size.y - (close.Y + close.Height * 0.5f)};
    m_tapOnOverlay = true;
    m_options.OverlayView->PointerDown(m_options.FingerId, m_tapPoint);
    m_tapFramesLeft = TapHoldFrames;
    m_nextLook = now + AfterTapPause;
    ++m_taps;
    return true;
}

void AutoplayFinger::TapScreens(GameState state, double now)
{
    if (!CanPress() || now < m_nextLook)
        return;
    m_nextLook = now + LookInterval;
    const bool acceptRevive = m_lossesThisLevel <= m_options.RevivesPerLevel;
    if (const TapTarget target = m_picker.Pick(state, acceptRevive); target.Object != nullptr)
    {
        Tap(target.ScreenPoint);
        m_nextLook = now + AfterTapPause;
        m_popupSince = -1.0;
        return;
    }
    if (!m_picker.IsPopupShown())
    {
        m_popupSince = -1.0;
        return;
    }
    if (m_popupSince < 0.0)
        m_popupSince = now;
    else if (now - m_popupSince >= PopupPatience)
    {
        // A popup with no control the finger knows: the back key closes those that may be closed.
        m_input.KeyDown(Platform::KeyCode::Escape);
        m_input.KeyUp(Platform::KeyCode::Escape);
        m_popupSince = now;
    }
}

void AutoplayFinger::Steer()
{
    CollectBalls();
    const float targetX = m_steering.ChooseTargetX(m_balls, ReadField());
    const float screenX = ScreenXOfField(targetX);
    if (!m_holding)
    {
        float screenY = 0.0f;
        if (!CanPress() || !FindFieldPressHeight(screenX, screenY))
            return;
        m_holdPoint = {screenX, screenY};
        m_input.PointerDown(m_options.FingerId, m_holdPoint);
        m_holding = true;
        return;
    }
    if (std::fabs(screenX - m_holdPoint.x) > MovePixels)
    {
        m_holdPoint.x = screenX;
        m_input.PointerMove(m_options.FingerId, m_holdPoint);
    }
}

bool AutoplayFinger::FindFieldPressHeight(float screenX, float& screenY) const
{
    Platform::UI::UiSystem* ui = Platform::UI::UiSystem::TryCurrent();
    const float height = static_cast<float>(m_runtime.GetDevice().ScreenHeight());
    for (float fraction : FieldPressHeights)
    {
        const Platform::Vector2 point{screenX, height * fraction};
        if (ui == nullptr || ui->RaycastTopmost(point) == nullptr)
        {
            screenY = point.y;
            return true;
        }
    }
    return false;
}

void AutoplayFinger::CollectBalls()
{
    m_balls.clear();
    for (const Game::Ball::ABallController* ball : m_game.Balls()->GetBalls())
    {
        // Balls still entering follow their entry path and cannot be met yet.
        if (ball == nullptr || ball->Model().State != Game::Ball::BallState::Normal)
            continue;
        const Platform::Vector3 position = ball->GetTransform().GetPosition();
        const float radius = ball->View != nullptr ? ball->View->GetScaledRadius() : FallbackBallRadius;
        m_balls.push_back({.Position = {position.x, position.y}, .Velocity = ball->GetVelocity(), .Radius = radius});
    }
}

SeenField AutoplayFinger::ReadField() const
{
    namespace Constants = Game::Config::Constants;
    SeenField field;
    field.WallX = Constants::GameHalfWidth;
    if (const auto* world = m_runtime.TryGetService<Platform::ContactWorld>())
        field.Gravity = world->GetGravity();
    Game::Cannon::CannonController* cannon = m_game.Cannons()->GetMainCannon();
    if (cannon == nullptr)
        return field;
    field.CannonX = cannon->GetTransform().GetPosition().x;
    const Platform::SceneObject* area = cannon->GetSceneObject().FindChild("HitArea");
    if (const auto* box = area != nullptr ? area->GetComponent<Platform::BoxCollider>() : nullptr)
    {
        const Platform::Aabb bounds = box->GetBounds();
        field.CannonHalfWidth = (bounds.Max.x - bounds.Min.x) * 0.5f;
        field.CannonTop = bounds.Max.y;
    }
    return field;
}

float AutoplayFinger::ScreenXOfField(float fieldX) const
{
    // The inverse of how the cannon reads the finger: the screen's width spans the field wall to wall.
    namespace Constants = Game::Config::Constants;
    const float width = static_cast<float>(m_runtime.GetDevice().ScreenWidth());
    return (fieldX + Constants::GameHalfWidth) / Constants::GameWidth * width;
}

bool AutoplayFinger::CanPress() const { return !m_holding && m_tapFramesLeft == 0 && m_framesSinceUp >= FramesBetweenPresses; }

void AutoplayFinger::Tap(Platform::Vector2 screenPoint)
{
    m_tapPoint = screenPoint;
    m_tapOnOverlay = false;
    m_input.PointerDown(m_options.FingerId, screenPoint);
    m_tapFramesLeft = TapHoldFrames;
    ++m_taps;
}

void AutoplayFinger::AdvanceTap()
{
    if (m_tapFramesLeft == 0 || --m_tapFramesLeft > 0)
        return;
    if (m_tapOnOverlay && m_options.OverlayView != nullptr)
        m_options.OverlayView->PointerUp(m_options.FingerId, m_tapPoint);
    else
        m_input.PointerUp(m_options.FingerId, m_tapPoint);
    m_framesSinceUp = 0;
}

void AutoplayFinger::Lift()
{
    if (!m_holding)
        return;
    m_input.PointerUp(m_options.FingerId, m_holdPoint);
    m_holding = false;
    m_framesSinceUp = 0;
}

}  // namespace OrbBurst::Autoplay
