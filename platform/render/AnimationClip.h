#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class SceneObject;

/// What a track drives. Transform values are local; Color and Alpha, like Custom names, go to the
/// target object's components that answer to them (IAnimatable).
enum class AnimatedProperty
{
    LocalPosition,  ///< x, y, z
    LocalScale,     ///< x, y, z
    LocalRotation,  ///< Euler angles in degrees, x, y, z
    Active,         ///< 1 active, 0 inactive; always stepped
    Color,          ///< r, g, b, a
    Alpha,
    Custom,
};

struct AnimationKey
{
    float Time = 0.0f;
    std::array<float, 4> Value{};
};

/// One property of one object below the animated one, keyed over time. "LocalPosition.y" style
/// names drive single components (FirstComponent 1, ComponentCount 1).
struct AnimationTrack
{
    std::vector<std::string> Path;  ///< child names from the animated object; empty for the object itself
    AnimatedProperty Property = AnimatedProperty::LocalPosition;
    std::string PropertyName;       ///< as written, without the component suffix
    int FirstComponent = 0;
    int ComponentCount = 3;
    bool Stepped = false;           ///< hold each key until the next instead of blending linearly
    std::vector<AnimationKey> Keys; ///< by time
};

/// A moment of a clip at which the animated object's components get a named message.
struct AnimationEvent
{
    float Time = 0.0f;
    std::string Name;
};

/// Keyframed changes of an object and its children over `Length` seconds, shared by every animator
/// (or clip player) that plays it.
///
/// Content text: {"Name": "Show", "Length": 0.5, "Loop": false,
///   "Tracks": [{"Path": "Panel/Icon", "Property": "LocalScale", "Keys": [{"Time": 0, "Value": [0, 0, 0]},
///   {"Time": 0.5, "Value": [1, 1, 1]}]}, {"Property": "Alpha", "Interpolation": "Step", "Keys": [...]}],
///   "Events": [{"Time": 0.25, "Name": "ReadyToOpenAnimEvent"}]}
class AnimationClip final
{
public:
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;  ///< by time

    /// Parses a clip; throws std::invalid_argument naming the fault.
    static std::shared_ptr<const AnimationClip> FromJson(std::string_view text);
    /// The same from an already parsed value (clips inside a state set).
    static AnimationClip FromJsonValue(const nlohmann::json& value);

    /// Clip time for a play time: wrapped into [0, Length) when looping, held at the ends otherwise.
    float LocalTime(double playTime) const;
    /// Applies every track's value at clip time `time` to `root` and its children. Missing children
    /// and properties nobody answers to are skipped.
    void Sample(SceneObject& root, float time) const;

    /// Finishes a parsed or hand-built clip: sorts keys and events by time.
    void Prepare();
};

}  // namespace Platform
