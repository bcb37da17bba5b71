/*
 * Turns JSON content into animation clips and writes their values onto a tree of scene objects.
 * Parsing resolves each property name to a component range, checks the keys against it and ends by
 * sorting keys and events, which the binary search in Evaluate relies on. Sampling then takes each
 * track in content order: find the target, compute the value, apply it, so a later track wins over
 * an earlier one on the same property. Content that fails a check here throws
 * std::invalid_argument, while a missing target is skipped quietly during sampling.
 */
#include "platform/render/AnimationClip.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/IAnimatable.h"
#include "platform/render/RenderJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <stdexcept>

namespace Platform
{

namespace
{
using nlohmann::json;

struct PropertyInfo
{
    const char* Name;
    AnimatedProperty Property;
    int Components;
    const char* Suffixes;  // component letters a ".x" style suffix may name
};

// Names outside this table become Custom tracks. A letter's position in the suffix string is its
// component index, so the letters must stay in storage order: "z" in "xyz" is 2.
constexpr PropertyInfo KnownProperties[] = {
    {"LocalPosition", AnimatedProperty::LocalPosition, 3, "xyz"},
    {"LocalScale", AnimatedProperty::LocalScale, 3, "xyz"},
    {"LocalRotation", AnimatedProperty::LocalRotation, 3, "xyz"},
    {"Active", AnimatedProperty::Active, 1, ""},
    {"Color", AnimatedProperty::Color, 4, "rgba"},
    {"Alpha", AnimatedProperty::Alpha, 1, ""},
};

// Empty pieces are dropped, so "Panel//Icon/" gives "Panel" and "Icon". An empty path gives an
// empty list, which Resolve takes as the root itself.
std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size() && !path.empty())
    {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

// Fills the track's name, property and component range. "Color.g" becomes the name "Color" with
// FirstComponent 1 and ComponentCount 1; plain "Color" keeps 0 and 4.
void ParseProperty(const std::string& written, AnimationTrack& track)
{
    const std::size_t dot = written.find('.');
    const std::string base = written.substr(0, dot);
    track.PropertyName = base;
    track.Property = AnimatedProperty::Custom;
    track.FirstComponent = 0;
    track.ComponentCount = 0;  // a custom property takes its size from the keys
    for (const PropertyInfo& info : KnownProperties)
    {
        if (base != info.Name)
            continue;
        track.Property = info.Property;
        track.ComponentCount = info.Components;
        if (dot == std::string::npos)
            return;
        const std::string suffix = written.substr(dot + 1);
        // std::strchr also matches the terminating zero, so a suffix holding a zero character
        // would yield a non-null pointer; the check of *at below turns that down. "Alpha" and
        // "Active" have no letters, so a suffix on them throws.
        const char* at = suffix.size() == 1 ? std::strchr(info.Suffixes, suffix[0]) : nullptr;
        if (at == nullptr || *at == '\0')
            throw std::invalid_argument("\"" + written + "\" names no component of " + base);
        track.FirstComponent = static_cast<int>(at - info.Suffixes);
        track.ComponentCount = 1;
        return;
    }
    // Reached only by names outside the table. Their component layout is unknown here, so a dot
    // cannot be given a meaning.
    if (dot != std::string::npos)
        throw std::invalid_argument("\"" + written + "\": only built-in properties take a component suffix");
}

AnimationTrack ParseTrack(const json& value)
{
    AnimationTrack track;
    track.Path = SplitPath(RenderJson::String(value, "Path"));
    const std::string property = RenderJson::String(value, "Property");
    if (property.empty())
        throw std::invalid_argument("every track needs a \"Property\"");
    ParseProperty(property, track);
    const std::string interpolation = RenderJson::String(value, "Interpolation", "Linear");
    if (interpolation != "Linear" && interpolation != "Step")
        throw std::invalid_argument("\"Interpolation\" must be \"Linear\" or \"Step\"");
    // Active is a yes or no value, so it is stepped whatever the content asks for; blending would
    // move the switch to the middle between two keys.
    track.Stepped = interpolation == "Step" || track.Property == AnimatedProperty::Active;
    const auto keys = value.find("Keys");
    if (keys == value.end() || !keys->is_array() || keys->empty())
        throw std::invalid_argument("track \"" + property + "\" needs \"Keys\"");
    for (const json& key : *keys)
    {
        AnimationKey parsed;
        parsed.Time = RenderJson::Float(key, "Time", 0.0f);
        const auto v = key.find("Value");
        if (v == key.end())
            throw std::invalid_argument("every key of \"" + property + "\" needs a \"Value\"");
        const std::vector<float> numbers = RenderJson::Floats(*v, "Value");
        // The first key sets the size of a custom property. If it has two values, every later key
        // must have two as well.
        if (track.ComponentCount == 0)
            track.ComponentCount = static_cast<int>(numbers.size());
        // The limit of 4 protects the copy below, since AnimationKey::Value holds four floats. It
        // matters for custom properties, whose count comes from the content.
        if (numbers.size() != static_cast<std::size_t>(track.ComponentCount) || numbers.size() > 4)
            throw std::invalid_argument("keys of \"" + property + "\" must have " +
                                        std::to_string(track.ComponentCount) + " values");
        std::copy(numbers.begin(), numbers.end(), parsed.Value.begin());
        track.Keys.push_back(parsed);
    }
    return track;
}

// Needs at least one key, sorted by time. Only the first ComponentCount entries of out are
// written, packed from index 0 whatever FirstComponent is.
void Evaluate(const AnimationTrack& track, float time, float (&out)[4])
{
    const auto& keys = track.Keys;
    // Finds the first key strictly later than time. Where two keys share a time, the second one
    // counts from that moment on, which lets content make a sudden jump in a linear track.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const AnimationKey& key) { return t < key.Time; });
    // Before the first key, that key's value is held. After the last key next stays equal to last,
    // so the last value is held.
    const AnimationKey& last = after == keys.begin() ? *after : *(after - 1);
    float share = 0.0f;
    const AnimationKey* next = &last;
    if (!track.Stepped && after != keys.begin() && after != keys.end())
    {
        next = &*after;
        const float span = next->Time - last.Time;
        // With keys at 0 and 0.5 and time 0.2, share is 0.4; values 0 and 1 then blend to 0.4.
        share = span > 0.0f ? (time - last.Time) / span : 1.0f;
    }
    for (int i = 0; i < track.ComponentCount; ++i)
        out[i] = last.Value[i] + (next->Value[i] - last.Value[i]) * share;
}

// Stable, so keys and events at one moment keep their content order; content lists are short, and
// an insertion sort needs no temporary buffer.
template <class T>
void SortByTime(std::vector<T>& items)
{
    // The comparison must stay strict: it stops an item behind one of equal time, which is what
    // keeps their order.
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && items[j].Time < items[j - 1].Time; --j)
            std::swap(items[j], items[j - 1]);
}

// Walks down one child name per path element and returns null as soon as one is not found.
SceneObject* Resolve(SceneObject& root, const std::vector<std::string>& path)
{
    SceneObject* at = &root;
    for (const std::string& name : path)
        if (at = at->FindChild(name); at == nullptr)
            return nullptr;
    return at;
}

// Replaces only the track's components and keeps the rest. For "LocalPosition.y" with value 9, a
// current (1, 2, 3) becomes (1, 9, 3). FirstComponent + ComponentCount must not exceed 3, which
// ParseProperty ensures for the transform properties.
Vector3 Overwrite(Vector3 current, const AnimationTrack& track, const float (&values)[4])
{
    float xyz[3] = {current.x, current.y, current.z};
    for (int i = 0; i < track.ComponentCount; ++i)
        xyz[track.FirstComponent + i] = values[i];
    return {xyz[0], xyz[1], xyz[2]};
}

// Offers the value to every component that implements IAnimatable, not just the first. The result
// of SetAnimatedValue is ignored, so a component that does not know the property is simply passed
// over.
void ApplyToComponents(SceneObject& target, const AnimationTrack& track, const float (&values)[4])
{
    for (std::size_t i = 0; i < target.GetComponentCount(); ++i)
    {
        auto* animatable = dynamic_cast<IAnimatable*>(&target.GetComponentAt(i));
        if (animatable == nullptr)
            continue;
        // A single channel needs the whole colour read, changed and written back. Values handed
        // over under the name "Color" carry no channel index, and AnimatedColor::Set would put a
        // lone green value into red.
        if (track.Property == AnimatedProperty::Color && track.ComponentCount < 4)
        {
            float rgba[4];
            if (!animatable->GetAnimatedValue("Color", rgba))
                continue;
            for (int c = 0; c < track.ComponentCount; ++c)
                rgba[track.FirstComponent + c] = values[c];
            animatable->SetAnimatedValue("Color", rgba);
            continue;
        }
        animatable->SetAnimatedValue(track.PropertyName,
                                     std::span<const float>(values, static_cast<std::size_t>(track.ComponentCount)));
    }
}

void Apply(SceneObject& target, const AnimationTrack& track, const float (&values)[4])
{
    Transform& transform = target.GetTransform();
    switch (track.Property)
    {
    case AnimatedProperty::LocalPosition:
        transform.SetLocalPosition(Overwrite(transform.GetLocalPosition(), track, values));
        break;
    case AnimatedProperty::LocalScale:
        transform.SetLocalScale(Overwrite(transform.GetLocalScale(), track, values));
        break;
    case AnimatedProperty::LocalRotation:
    {
        // Whole rotations are set as written; reading angles back is only needed for one axis.
        const Vector3 current = track.ComponentCount == 3 ? Vector3{} : transform.GetLocalEulerAngles();
        transform.SetLocalEulerAngles(Overwrite(current, track, values));
        break;
    }
    case AnimatedProperty::Active:
        // Sampling repeats this each time, so SetActive is called only when the state really
        // changes.
        if (const bool active = values[0] >= 0.5f; target.IsActiveSelf() != active)
            target.SetActive(active);
        break;
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha:
    case AnimatedProperty::Custom:
        ApplyToComponents(target, track, values);
        break;
    }
}
}  // namespace

AnimationClip AnimationClip::FromJsonValue(const json& value)
{
    if (!value.is_object())
        throw std::invalid_argument("a clip must be an object");
    AnimationClip clip;
    clip.Name = RenderJson::String(value, "Name");
    clip.Length = RenderJson::Float(value, "Length", 1.0f);
    // Written as a negated comparison so that NaN is refused too. Zero is allowed; LocalTime
    // handles it.
    if (!(clip.Length >= 0.0f))
        throw std::invalid_argument("\"Length\" must not be negative");
    clip.Loop = RenderJson::Bool(value, "Loop", false);
    if (auto tracks = value.find("Tracks"); tracks != value.end())
    {
        if (!tracks->is_array())
            throw std::invalid_argument("\"Tracks\" must be an array");
        for (const json& track : *tracks)
            clip.Tracks.push_back(ParseTrack(track));
    }
    if (auto events = value.find("Events"); events != value.end())
    {
        if (!events->is_array())
            throw std::invalid_argument("\"Events\" must be an array");
        for (const json& e : *events)
        {
            AnimationEvent parsed{RenderJson::Float(e, "Time", 0.0f), RenderJson::String(e, "Name")};
            if (parsed.Name.empty())
                throw std::invalid_argument("every event needs a \"Name\"");
            clip.Events.push_back(std::move(parsed));
        }
    }
    clip.Prepare();
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(std::string_view text)
{
    // With exceptions turned off the parser returns a discarded value, so bad syntax is reported
    // with the same exception type as the other faults.
    const json value = json::parse(text, nullptr, false);
    if (value.is_discarded())
        throw std::invalid_argument("not a JSON text");
    return std::make_shared<const AnimationClip>(FromJsonValue(value));
}

// Clips built by hand must call this before Sample, because Evaluate searches the keys by time.
// Event order also decides the order in which messages go out within one step.
void AnimationClip::Prepare()
{
    for (AnimationTrack& track : Tracks)
        SortByTime(track.Keys);
    SortByTime(Events);
}

// With Length 2, play time 5 gives 1 when looping and 2 otherwise. Rounding down also wraps
// negative times: -0.5 becomes 1.5. The arithmetic stays in double so that long play times keep
// their precision, and a zero length returns early to avoid the division.
float AnimationClip::LocalTime(double playTime) const
{
    if (!(Length > 0.0f))
        return 0.0f;
    const double length = Length;
    if (Loop)
        return static_cast<float>(playTime - std::floor(playTime / length) * length);
    return static_cast<float>(std::clamp(playTime, 0.0, length));
}

void AnimationClip::Sample(SceneObject& root, float time) const
{
    for (const AnimationTrack& track : Tracks)
    {
        // ParseTrack never yields a track without keys, but a hand-built clip may have one, and
        // Evaluate would then read past the end.
        if (track.Keys.empty())
            continue;
        SceneObject* target = Resolve(root, track.Path);
        if (target == nullptr)
            continue;
        float values[4] = {};
        Evaluate(track, time, values);
        Apply(*target, track, values);
    }
}

}  // namespace Platform
