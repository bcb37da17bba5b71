/*
 * Runs a state machine per layer and poses the object from the clips of the current states. A step
 * advances each layer in turn: time moves on, events in the covered span are sent, then at most
 * one transition is taken; after all layers have advanced, the pose is sampled in layer order.
 * Layers share one parameter list, so a trigger used by one layer is already cleared for the
 * layers after it. Event handlers may call back into the animator during a step, and generation
 * counters on the layers and the controller reveal this so that stale work is dropped.
 */
#include "platform/render/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include <cmath>

namespace Platform
{

namespace
{
// Bounds the loops an event walk covers in one step, should a huge step arrive.
constexpr int MaxEventCycles = 64;

const char* TypeName(AnimatorParameterType type)
{
    switch (type)
    {
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "";
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
{
    SetController(std::move(controller));
}

// Works on stored data alone and never asks for the scene object, so the constructor can call it.
// Each layer's default state must be a valid index with a clip, since Enter uses both unchecked.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_controller = std::move(controller);
    ++m_controllerGeneration;
    m_parameters.clear();
    // One layer is kept even without a controller, so that ForceState has a place to store its
    // state.
    m_layers.assign(m_controller != nullptr && !m_controller->Layers.empty() ? m_controller->Layers.size() : 1,
                    LayerState{});
    if (m_controller == nullptr)
        return;
    for (const AnimatorParameter& parameter : m_controller->Parameters)
        m_parameters.push_back(parameter.Default);
    for (std::size_t i = 0; i < m_controller->Layers.size(); ++i)
        Enter(static_cast<int>(i), m_controller->Layers[i].DefaultState, 0.0f);
}

// Looks up a parameter by name and type; a name declared with another type counts as missing.
// Callers must check for -1 before indexing m_parameters. Getters come through here too, so
// reading an undeclared parameter also logs a warning.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const
{
    const int index = m_controller != nullptr ? m_controller->FindParameter(name) : -1;
    if (index >= 0 && m_controller->Parameters[static_cast<std::size_t>(index)].Type == type)
        return index;
    Log::Warning("Animator on " + GetSceneObject().GetName() + " has no " + TypeName(type) + " parameter \"" +
                 std::string(name) + "\"");
    return -1;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0)
        m_parameters[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const
{
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && m_parameters[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int i = Parameter(name, AnimatorParameterType::Float); i >= 0)
        m_parameters[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const
{
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? m_parameters[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::SetTrigger(std::string_view name)
{
    // Recorded before the lookup, so a test sees the call even if the controller lacks the
    // trigger.
    if (m_recording)
        m_setTriggers.emplace_back(name);
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        m_parameters[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        m_parameters[static_cast<std::size_t>(i)] = 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const
{
    const int i = Parameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && m_parameters[static_cast<std::size_t>(i)] != 0.0f;
}

const AnimatorLayer* Animator::LayerAt(int layer) const
{
    if (m_controller == nullptr || layer < 0 || layer >= static_cast<int>(m_controller->Layers.size()))
        return nullptr;
    return &m_controller->Layers[static_cast<std::size_t>(layer)];
}

// Gives null for a bad layer, a layer without a state and a forced state that the controller does
// not have. Advance and ApplyPose skip such layers, so a forced state of that kind keeps its time
// and leaves the pose alone.
const AnimatorState* Animator::CurrentState(int layer) const
{
    const AnimatorLayer* data = LayerAt(layer);
    if (data == nullptr)
        return nullptr;
    const LayerState& state = m_layers[static_cast<std::size_t>(layer)];
    if (state.State < 0 || !state.ForcedName.empty())
        return nullptr;
    return &data->States[static_cast<std::size_t>(state.State)];
}

bool Animator::HasState(std::string_view state, int layer) const
{
    return m_controller != nullptr && m_controller->FindState(layer, state) >= 0;
}

// Every change to a state of the controller goes through here. The normalised time is turned into
// seconds: 0.5 in a clip of length 2 starts at 1 second. Generation goes up even when the same
// state is entered again, so a restart from an event handler is noticed as well.
void Animator::Enter(int layer, int state, float normalizedTime)
{
    LayerState& entry = m_layers[static_cast<std::size_t>(layer)];
    entry.State = state;
    entry.ForcedName.clear();
    const float length = m_controller->Layers[static_cast<std::size_t>(layer)]
                             .States[static_cast<std::size_t>(state)]
                             .Clip->Length;
    entry.Time = static_cast<double>(normalizedTime) * length;
    ++entry.Generation;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    if (m_recording)
        m_playedStates.emplace_back(state);
    bool played = false;
    if (m_controller != nullptr)
    {
        const int first = layer < 0 ? 0 : layer;
        // A negative layer widens the range to all layers. The warning below appears only if none
        // of them has the state.
        const int last = layer < 0 ? static_cast<int>(m_controller->Layers.size()) - 1 : layer;
        for (int i = first; i <= last; ++i)
            if (const int index = m_controller->FindState(i, state); index >= 0)
            {
                Enter(i, index, normalizedTime);
                played = true;
            }
    }
    if (!played)
        Log::Warning("Animator on " + GetSceneObject().GetName() + " has no state \"" + std::string(state) + "\"");
}

void Animator::LateUpdate()
{
    // The clock choice affects only the automatic step; a direct call to Evaluate uses the seconds
    // it is given.
    const Clock& clock = Runtime::Current().GetClock();
    Evaluate(m_updateMode == AnimatorUpdateMode::Unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void Animator::Evaluate(float deltaSeconds)
{
    if (m_controller == nullptr)
        return;
    // Returning early also skips ApplyPose, so the new controller's first pose comes with the next
    // step.
    const std::uint32_t generation = m_controllerGeneration;
    for (std::size_t i = 0; i < m_layers.size(); ++i)
    {
        Advance(static_cast<int>(i), deltaSeconds);
        if (generation != m_controllerGeneration)
            return;  // an event handler swapped the state set; the new one starts from its defaults
    }
    ApplyPose();
}

// Moves one layer forward. A step of zero or less sends no events but still looks at transitions,
// so Evaluate(0) can change the state.
void Animator::Advance(int layer, double deltaSeconds)
{
    const AnimatorState* state = CurrentState(layer);
    if (state == nullptr)
        return;
    LayerState& entry = m_layers[static_cast<std::size_t>(layer)];
    const double from = entry.Time;
    const double step = deltaSeconds * state->Speed * m_speed;
    // The time moves before events are sent. A handler that calls Play sets its own start time,
    // and adding the step afterwards would push the new state forward.
    entry.Time += step;
    if (step > 0.0 && !FireEvents(layer, from, from + step))
        return;  // a handler changed the state; its new state starts next step
    TakeTransition(layer);
}

// Sends the events in the span from `from` up to but not including `to`, and returns false once a
// handler has changed the state or the controller. An event exactly at the end of a step is left
// for the next one, so it is sent once and not twice. The layer must have a current state.
bool Animator::FireEvents(int layer, double from, double to)
{
    const AnimatorState* state = CurrentState(layer);
    const AnimationClip& clip = *state->Clip;
    if (clip.Events.empty())
        return true;
    const double length = clip.Length;
    const bool loops = clip.Loop && length > 0.0;
    // Play time is not wrapped, so the loop number comes from dividing by the length. With length
    // 0.5, a step from 0.9 to 1.1 covers cycles 1 and 2, and an event at 0.05 is found in cycle 2
    // at 1.05. A clip that does not loop has only cycle 0.
    const double firstCycle = loops ? std::floor(from / length) : 0.0;
    const double lastCycle = loops ? std::floor(to / length) : 0.0;
    const std::uint32_t generation = m_layers[static_cast<std::size_t>(layer)].Generation;
    // The layer's own counter is not enough: SetController rebuilds the layers and their counters
    // start again, so old and new values can match. The controller's counter is also compared
    // first, which avoids indexing a layer that a smaller new set does not have.
    const std::uint32_t controllerGeneration = m_controllerGeneration;
    // With length 0.5, a step of 60 seconds from 0 spans cycles 0 to 120, but only 0 to 63 are
    // walked. The later events are dropped, while the play time still advances in full.
    for (double cycle = firstCycle; cycle <= lastCycle && cycle < firstCycle + MaxEventCycles; cycle += 1.0)
        for (const AnimationEvent& e : clip.Events)
        {
            const double at = cycle * length + e.Time;
            if (at < from || at >= to)
                continue;
            GetSceneObject().SendMessage(e.Name);
            // The handler may have played another state or swapped the set: the walk is stale.
            if (controllerGeneration != m_controllerGeneration ||
                generation != m_layers[static_cast<std::size_t>(layer)].Generation)
                return false;
        }
    return true;
}

// All conditions must hold, so a transition without conditions always passes. Triggers are tested
// like bools, as 0 or 1.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const
{
    for (const AnimatorCondition& c : transition.Conditions)
    {
        const float value = m_parameters[static_cast<std::size_t>(c.Parameter)];
        const bool holds = c.Mode == AnimatorConditionMode::If        ? value != 0.0f
                           : c.Mode == AnimatorConditionMode::IfNot   ? value == 0.0f
                           : c.Mode == AnimatorConditionMode::Greater ? value > c.Threshold
                                                                      : value < c.Threshold;
        if (!holds)
            return false;
    }
    return true;
}

// Takes the first transition that qualifies and then stops, so a layer changes state at most once
// per call. The layer must have a current state.
void Animator::TakeTransition(int layer)
{
    const AnimatorLayer& data = *LayerAt(layer);
    const LayerState& entry = m_layers[static_cast<std::size_t>(layer)];
    // Transitions from any state are looked at first, then the current state's, each in content order.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : data.Transitions)
        {
            const bool fromAny = t.From == AnimatorTransition::AnyState;
            if (fromAny != (pass == 0) || (!fromAny && t.From != entry.State))
                continue;
            // Without this check, a transition from any state whose condition stays true would
            // restart its own target at every step.
            if (fromAny && t.To == entry.State && !t.CanTransitionToSelf)
                continue;
            // The time is not wrapped per loop. With ExitTime 0.75 and length 2 the gate opens at
            // 1.5 seconds and stays open through later loops.
            if (t.HasExitTime && NormalizedTimeOf(layer) < t.ExitTime)
                continue;
            if (!ConditionsHold(t))
                continue;
            // Only the triggers named by the transition taken are used up; others stay set. Bools
            // and floats keep their values.
            for (const AnimatorCondition& c : t.Conditions)
                if (m_controller->Parameters[static_cast<std::size_t>(c.Parameter)].Type == AnimatorParameterType::Trigger)
                    m_parameters[static_cast<std::size_t>(c.Parameter)] = 0.0f;
            Enter(layer, t.To, 0.0f);
            return;
        }
}

void Animator::ApplyPose()
{
    for (std::size_t i = 0; i < m_layers.size(); ++i)
    {
        const AnimatorState* state = CurrentState(static_cast<int>(i));
        if (state == nullptr)
            continue;
        const AnimationClip& clip = *state->Clip;
        // The offset is a share of the clip length: 0.25 in a clip of length 2 shifts the pose by
        // 0.5 seconds. It changes only the sampled pose; events and exit times use the plain play
        // time. A parameter, if one is named, replaces the fixed offset.
        const float offset = state->CycleOffsetParameter >= 0
                                 ? m_parameters[static_cast<std::size_t>(state->CycleOffsetParameter)]
                                 : state->CycleOffset;
        clip.Sample(GetSceneObject(), clip.LocalTime(m_layers[i].Time + static_cast<double>(offset) * clip.Length));
    }
}

double Animator::NormalizedTimeOf(int layer) const
{
    const LayerState& entry = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState* state = CurrentState(layer);
    if (state == nullptr)
        return entry.Time;  // a forced state keeps its normalised time as its time
    const float length = state->Clip->Length;
    // A clip without length counts as finished, which avoids a division by zero and lets exit
    // times up to 1 pass at once.
    return length > 0.0f ? entry.Time / length : 1.0;
}

const std::string& Animator::GetCurrentStateName(int layer) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (layer < 0 || layer >= GetLayerCount())
        return none;
    const LayerState& entry = m_layers[static_cast<std::size_t>(layer)];
    if (!entry.ForcedName.empty())
        return entry.ForcedName;
    const AnimatorState* state = CurrentState(layer);
    return state != nullptr ? state->Name : none;
}

const std::string& Animator::GetCurrentStateTag(int layer) const
{
    static const std::string none;
    const AnimatorState* state = CurrentState(layer);
    return state != nullptr ? state->Tag : none;
}

float Animator::GetNormalizedTime(int layer) const
{
    if (layer < 0 || layer >= GetLayerCount())
        return 0.0f;
    return static_cast<float>(NormalizedTimeOf(layer));
}

float Animator::GetCurrentStateLength(int layer) const
{
    const AnimatorState* state = CurrentState(layer);
    return state != nullptr ? state->Clip->Length : 0.0f;
}

// A state known to the controller is entered normally and goes on playing. An unknown one is
// stored by name with index -1, and its time holds the normalised value directly, as there is no
// clip length to convert with.
void Animator::ForceState(std::string_view state, float normalizedTime, int layer)
{
    if (layer < 0 || layer >= GetLayerCount())
        return;
    const int index = m_controller != nullptr ? m_controller->FindState(layer, state) : -1;
    if (index >= 0)
    {
        Enter(layer, index, normalizedTime);
        return;
    }
    LayerState& entry = m_layers[static_cast<std::size_t>(layer)];
    entry.ForcedName.assign(state.data(), state.size());
    entry.State = -1;
    entry.Time = normalizedTime;
    ++entry.Generation;
}

// Sends the message straight to the object, whatever state or clip is current.
void Animator::RaiseEvent(std::string_view name)
{
    GetSceneObject().SendMessage(name);
}

}  // namespace Platform
