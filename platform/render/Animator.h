#pragma once

#include "platform/core/Component.h"
#include "platform/render/AnimatorController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

enum class AnimatorUpdateMode
{
    Scaled,    ///< game time: stops while the game is paused
    Unscaled,  ///< real time
};

/// Plays the named states of an AnimatorController on its object and children: each layer has one
/// current state, whose clip is sampled every frame (later layers over earlier ones). Transitions
/// switch at once. Animation events reach the object's components as named messages
/// (Component::OnMessage). Steps in LateUpdate, so parameters and triggers set in any Update of the
/// frame count in that frame. Switching the component off holds the pose and the state.
class Animator final : public Component
{
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& GetController() const { return m_controller; }
    /// Swaps the whole state set: parameters return to their defaults, every layer to its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// Parameters the state set does not declare are refused with a warning.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    /// Plays `state` from `normalizedTime` (0 is its start). Layer -1 plays it on every layer that
    /// has it. The pose changes at the next step; Evaluate(0) applies it at once.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(std::string_view state, int layer = 0) const;

    AnimatorUpdateMode GetUpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// Advances every layer by `deltaSeconds` (events, then transitions) and applies the pose.
    void Evaluate(float deltaSeconds);

    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    /// Empty when the layer has no state.
    const std::string& GetCurrentStateName(int layer = 0) const;
    const std::string& GetCurrentStateTag(int layer = 0) const;
    /// Seconds played over the state's length; grows past 1 (a looping state counts its loops, one
    /// that does not loop holds its last pose).
    float GetNormalizedTime(int layer = 0) const;
    float GetCurrentStateLength(int layer = 0) const;
    /// Transitions switch at once, so one is never under way.
    bool IsInTransition(int layer = 0) const { return false; }

    /// Tests: makes `state` current at `normalizedTime` without events or pose, even a state the set
    /// lacks (so a test needs no content to stand in for an animation's progress).
    void ForceState(std::string_view state, float normalizedTime, int layer = 0);
    /// Delivers an animation event as a clip would.
    void RaiseEvent(std::string_view name);
    /// Tests: while on, every Play and SetTrigger is recorded by name, in order.
    void SetRecording(bool recording) { m_recording = recording; }
    const std::vector<std::string>& GetPlayedStates() const { return m_playedStates; }
    const std::vector<std::string>& GetSetTriggers() const { return m_setTriggers; }

    void LateUpdate() override;

private:
    struct LayerState
    {
        int State = -1;
        double Time = 0.0;  // seconds into the state, speed applied
        std::string ForcedName;
        std::uint32_t Generation = 0;  // bumped on every state change, so an event handler's Play is noticed
    };

    const AnimatorState* CurrentState(int layer) const;
    const AnimatorLayer* LayerAt(int layer) const;
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    void Enter(int layer, int state, float normalizedTime);
    void Advance(int layer, double deltaSeconds);
    bool FireEvents(int layer, double from, double to);
    void TakeTransition(int layer);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ApplyPose();
    double NormalizedTimeOf(int layer) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<float> m_parameters;  // aligned with the controller's; bools and triggers as 0 or 1
    std::vector<LayerState> m_layers{LayerState{}};
    std::uint32_t m_controllerGeneration = 0;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Scaled;
    float m_speed = 1.0f;
    bool m_recording = false;
    std::vector<std::string> m_playedStates;
    std::vector<std::string> m_setTriggers;
};

}  // namespace Platform
