#include "platform/render/AnimatorController.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/RenderJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Platform
{

namespace
{
using nlohmann::json;

// Kept in the resource store so every animator of a template shares one parsed set.
struct ControllerAsset
{
    std::shared_ptr<const AnimatorController> Controller;
};

const json& ArrayAt(const json& object, const char* key)
{
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end())
        return empty;
    if (!it->is_array())
        throw std::invalid_argument(std::string("\"") + key + "\" must be an array");
    return *it;
}

AnimatorParameterType ParseParameterType(const std::string& type)
{
    if (type == "Bool")
        return AnimatorParameterType::Bool;
    if (type == "Float")
        return AnimatorParameterType::Float;
    if (type == "Trigger")
        return AnimatorParameterType::Trigger;
    throw std::invalid_argument("parameter type \"" + type + "\" must be Bool, Float or Trigger");
}

AnimatorParameter ParseParameter(const json& value)
{
    AnimatorParameter parameter;
    parameter.Name = RenderJson::String(value, "Name");
    if (parameter.Name.empty())
        throw std::invalid_argument("every parameter needs a \"Name\"");
    parameter.Type = ParseParameterType(RenderJson::String(value, "Type", "Bool"));
    if (parameter.Type == AnimatorParameterType::Float)
        parameter.Default = RenderJson::Float(value, "Default", 0.0f);
    else if (parameter.Type == AnimatorParameterType::Bool)
        parameter.Default = RenderJson::Bool(value, "Default", false) ? 1.0f : 0.0f;
    return parameter;
}

AnimatorConditionMode ParseMode(const std::string& mode)
{
    if (mode == "If")
        return AnimatorConditionMode::If;
    if (mode == "IfNot")
        return AnimatorConditionMode::IfNot;
    if (mode == "Greater")
        return AnimatorConditionMode::Greater;
    if (mode == "Less")
        return AnimatorConditionMode::Less;
    throw std::invalid_argument("condition mode \"" + mode + "\" must be If, IfNot, Greater or Less");
}

int StateIndex(const AnimatorLayer& layer, const std::string& name)
{
    for (std::size_t i = 0; i < layer.States.size(); ++i)
        if (layer.States[i].Name == name)
            return static_cast<int>(i);
    throw std::invalid_argument("layer \"" + layer.Name + "\" has no state \"" + name + "\"");
}

int ParameterIndex(const AnimatorController& controller, const std::string& name)
{
    const int index = controller.FindParameter(name);
    if (index < 0)
        throw std::invalid_argument("no parameter \"" + name + "\"");
    return index;
}

AnimatorState ParseState(const json& value, const AnimatorController& controller)
{
    AnimatorState state;
    state.Name = RenderJson::String(value, "Name");
    if (state.Name.empty())
        throw std::invalid_argument("every state needs a \"Name\"");
    state.Tag = RenderJson::String(value, "Tag");
    state.Speed = RenderJson::Float(value, "Speed", 1.0f);
    state.CycleOffset = RenderJson::Float(value, "CycleOffset", 0.0f);
    const std::string offsetParameter = RenderJson::String(value, "CycleOffsetParameter");
    if (!offsetParameter.empty())
        state.CycleOffsetParameter = ParameterIndex(controller, offsetParameter);
    auto clip = value.find("Clip");
    AnimationClip parsed = clip != value.end() ? AnimationClip::FromJsonValue(*clip) : AnimationClip{};
    if (parsed.Name.empty())
        parsed.Name = state.Name;
    state.Clip = std::make_shared<const AnimationClip>(std::move(parsed));
    return state;
}

AnimatorTransition ParseTransition(const json& value, const AnimatorLayer& layer, const AnimatorController& controller)
{
    AnimatorTransition transition;
    const std::string from = RenderJson::String(value, "From", "Any");
    transition.From = from == "Any" ? AnimatorTransition::AnyState : StateIndex(layer, from);
    transition.To = StateIndex(layer, RenderJson::String(value, "To"));
    transition.HasExitTime = RenderJson::Bool(value, "HasExitTime", false);
    transition.ExitTime = RenderJson::Float(value, "ExitTime", 1.0f);
    transition.CanTransitionToSelf = RenderJson::Bool(value, "CanTransitionToSelf", false);
    for (const json& c : ArrayAt(value, "Conditions"))
    {
        AnimatorCondition condition;
        condition.Parameter = ParameterIndex(controller, RenderJson::String(c, "Parameter"));
        condition.Mode = ParseMode(RenderJson::String(c, "Mode", "If"));
        condition.Threshold = RenderJson::Float(c, "Threshold", 0.0f);
        transition.Conditions.push_back(condition);
    }
    if (!transition.HasExitTime && transition.Conditions.empty())
        throw std::invalid_argument("a transition needs conditions or an exit time");
    return transition;
}

AnimatorLayer ParseLayer(const json& value, const AnimatorController& controller)
{
    AnimatorLayer layer;
    layer.Name = RenderJson::String(value, "Name", "Base");
    for (const json& state : ArrayAt(value, "States"))
    {
        layer.States.push_back(ParseState(state, controller));
        for (std::size_t i = 0; i + 1 < layer.States.size(); ++i)
            if (layer.States[i].Name == layer.States.back().Name)
                throw std::invalid_argument("state \"" + layer.States.back().Name + "\" appears twice");
    }
    if (layer.States.empty())
        throw std::invalid_argument("layer \"" + layer.Name + "\" has no states");
    const std::string defaultState = RenderJson::String(value, "DefaultState", layer.States.front().Name);
    layer.DefaultState = StateIndex(layer, defaultState);
    for (const json& transition : ArrayAt(value, "Transitions"))
        layer.Transitions.push_back(ParseTransition(transition, layer, controller));
    return layer;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text)
{
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw std::invalid_argument("not a JSON object");
    auto controller = std::make_shared<AnimatorController>();
    for (const json& parameter : ArrayAt(root, "Parameters"))
    {
        controller->Parameters.push_back(ParseParameter(parameter));
        if (controller->FindParameter(controller->Parameters.back().Name) !=
            static_cast<int>(controller->Parameters.size()) - 1)
            throw std::invalid_argument("parameter \"" + controller->Parameters.back().Name + "\" appears twice");
    }
    for (const json& layer : ArrayAt(root, "Layers"))
        controller->Layers.push_back(ParseLayer(layer, *controller));
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(Resources& resources, const std::string& path)
{
    if (const ControllerAsset* cached = resources.LoadAsset<ControllerAsset>(path))
        return cached->Controller;
    const std::optional<std::string> text = resources.LoadText(path);
    if (!text)
    {
        Log::Error("Animator states not found: " + path);
        return nullptr;
    }
    try
    {
        std::shared_ptr<const AnimatorController> controller = FromJson(*text);
        resources.RegisterAsset<ControllerAsset>(path, std::make_shared<const ControllerAsset>(ControllerAsset{controller}));
        return controller;
    }
    catch (const std::exception& e)
    {
        Log::Error("Animator states in " + path + " could not be read: " + e.what());
        return nullptr;
    }
}

int AnimatorController::FindParameter(std::string_view name) const
{
    for (std::size_t i = 0; i < Parameters.size(); ++i)
        if (Parameters[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const
{
    if (layer < 0 || layer >= static_cast<int>(Layers.size()))
        return -1;
    const std::vector<AnimatorState>& states = Layers[static_cast<std::size_t>(layer)].States;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace Platform
