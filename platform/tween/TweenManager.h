#pragma once

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/TweenPool.h"

#include <cstdint>
#include <vector>

namespace Platform
{

class Object;

struct TweenSettings
{
    int TweenCapacity = 500;
    int SequenceCapacity = 125;
    /// Seeds the shakes' random swings.
    std::uint64_t ShakeSeed = 0;
};

/// Runs every tween and sequence in the tween phase of the frame (after LateUpdate), each on its own
/// clock: scaled time stands still at time scale 0, real time does not. Tweens are stepped in the order
/// they were made; a tween made before the tween phase moves by the whole frame time in that frame's
/// step, one made during the step (from a callback) starts in the next.
///
/// One manager is current at a time; the app (or a test) makes it after the Runtime and drops it first.
class TweenManager final
{
public:
    explicit TweenManager(Runtime& runtime, TweenSettings settings = {});
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();
    static TweenManager* TryCurrent();

    /// Preallocates records for this many live tweens and sequences; never shrinks.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return m_pool.TweenCapacity(); }
    int SequenceCapacity() const { return m_pool.SequenceCapacity(); }
    void SetShakeSeed(std::uint64_t seed) { m_random.Reseed(seed); }

    /// The frame hook; tests step through Runtime::RunFrame like the game does.
    void Step();

    // Control of every tween of a target (by the key it was made with, see TweenTarget) or an id.
    // A match nested in a sequence ends alone and its sequence plays on; ending a sequence ends what it
    // holds. Matches are handled in creation order; each call returns how many it ended.
    int KillTarget(const Object* target, bool complete = false);
    int KillTarget(const void* key, bool complete = false);
    int CompleteTarget(const Object* target);
    int CompleteTarget(const void* key);
    int KillId(TweenId id, bool complete = false);
    int CompleteId(TweenId id);
    int KillAll(bool complete = false);
    int CompleteAll();
    bool HasTweensOf(const Object* target) const { return HasTweensOf(TweenTarget::KeyOf(target)); }
    bool HasTweensOf(const void* key) const;
    bool HasTweensWithId(TweenId id) const;

    // Inspection for tests: live tweens in the order they were made.
    void FindByTarget(const void* key, std::vector<Tween>& result) const;
    void FindById(TweenId id, std::vector<Tween>& result) const;
    /// Live tweens and sequences, nested ones included.
    int ActiveTweenCount() const { return m_pool.LiveTweens(); }
    int ActiveSequenceCount() const { return m_pool.LiveSequences(); }

private:
    friend class Tween;
    friend class Sequence;

    struct ActiveEntry
    {
        std::uint32_t Index = 0;
        std::uint32_t Generation = 0;
    };
    struct Candidate
    {
        std::uint32_t Index = 0;
        std::uint32_t Generation = 0;
        std::uint64_t Serial = 0;
    };
    enum class Action
    {
        Kill,
        KillCompleting,
        Complete,
    };

    std::uint32_t CreateRecord(TweenKind kind);
    void DropEndedEntries();
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation);
    const TweenRecord* Find(std::uint32_t index, std::uint32_t generation) const;
    std::uint64_t NextShakeSeed() { return m_random.NextBits(); }
    TweenPool& Pool() { return m_pool; }
    TweenPlayer& Player() { return m_player; }

    void Act(std::uint32_t index, Action action);
    /// With a target key, only the live records driving that target are looked at.
    template <class Match>
    int ActOnMatches(Match match, Action action, const void* targetKey = nullptr);
    template <class Match>
    void Collect(Match match, std::vector<Tween>& result) const;

    // Sequence building, see Sequence.
    void Insert(const Tween& sequence, double time, const Tween& child);
    void InsertCallback(const Tween& sequence, double time, TweenCallback callback);
    void AppendInterval(const Tween& sequence, double seconds);
    void PrependInterval(const Tween& sequence, double seconds);
    void Join(const Tween& sequence, const Tween& child);
    void Append(const Tween& sequence, const Tween& child);
    TweenRecord* OpenSequence(const Tween& sequence);

    Runtime& m_runtime;
    TweenPool m_pool;
    TweenPlayer m_player{m_pool};
    Random m_random;
    std::vector<ActiveEntry> m_active;  // top-level records in creation order
    std::vector<Candidate> m_candidates;  // stacked, so a callback may run another control call
    std::uint64_t m_nextSerial = 1;
    bool m_stepping = false;
    Runtime::HookId m_hook = 0;
    TweenManager* m_previous = nullptr;
};

}  // namespace Platform
