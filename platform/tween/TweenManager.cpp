/*
 * Runs all tweens of the game from one frame hook and finds, ends and arranges them on request.
 * CreateRecord puts each new record in the active list, and Step advances the entries that have no
 * parent, leaving tweens inside a sequence to that sequence. Calls that kill or complete by target
 * or id gather their matches first and then end them in creation order, as callbacks may change
 * the pool meanwhile. The sequence calls keep a list of entries sorted by start time and can edit
 * it only until the sequence starts. Managers nest through a global pointer to the current one.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform
{
namespace
{
TweenManager* g_current = nullptr;

// The pool's live list can still hold records that have ended, so searches filter with this.
bool IsLive(const TweenRecord& record) { return record.Generation != 0 && !record.Ended; }
}  // namespace

TweenManager::TweenManager(Runtime& runtime, TweenSettings settings)
    : m_runtime(runtime), m_pool(settings.TweenCapacity, settings.SequenceCapacity), m_random(settings.ShakeSeed)
{
    // Room for every record the pool can hold at first, so neither list has to grow until the pool
    // does.
    m_active.reserve(static_cast<std::size_t>(settings.TweenCapacity + settings.SequenceCapacity));
    m_candidates.reserve(static_cast<std::size_t>(settings.TweenCapacity + settings.SequenceCapacity));
    // Captures only `this`: the runtime copies the hook every frame, and this stays in its inline buffer.
    m_hook = m_runtime.AddFrameHook(FramePhase::Tweens, [this] { Step(); });
    m_previous = g_current;
    g_current = this;
}

// The hook captures `this`, so it goes first. Destroying the current manager brings back the one
// before it; destroying another leaves the current one in place.
TweenManager::~TweenManager()
{
    m_runtime.RemoveFrameHook(m_hook);
    // Before the records go: closures destroyed with them may reach for the current manager.
    if (g_current == this)
        g_current = m_previous;
}

// For code that can't work without a manager, such as making a tween. Code that may run after
// shutdown uses TryCurrent and checks for null.
TweenManager& TweenManager::Current()
{
    if (g_current == nullptr)
        throw std::logic_error("No tween manager is running");
    return *g_current;
}

TweenManager* TweenManager::TryCurrent() { return g_current; }

// The pool is resized first, and the lists then follow the capacities it reports rather than the
// numbers asked for.
void TweenManager::SetCapacity(int tweens, int sequences)
{
    m_pool.Reserve(tweens, sequences);
    const auto records = static_cast<std::size_t>(m_pool.TweenCapacity() + m_pool.SequenceCapacity());
    m_active.reserve(records);
    m_candidates.reserve(records);
}

TweenRecord* TweenManager::Find(std::uint32_t index, std::uint32_t generation)
{
    return m_pool.Find(index, generation);
}

const TweenRecord* TweenManager::Find(std::uint32_t index, std::uint32_t generation) const
{
    return m_pool.Find(index, generation);
}

std::uint32_t TweenManager::CreateRecord(TweenKind kind)
{
    const std::uint32_t index = m_pool.Allocate(kind);
    TweenRecord& record = m_pool[index];
    // Serials only rise, so sorting by them gives creation order, which slot indices can't
    // promise.
    record.Serial = m_nextSerial++;
    // Outside a step, make room from ended entries before growing; inside one the step walks the list by
    // index and nothing may move under it.
    if (m_active.size() == m_active.capacity() && !m_stepping)
        DropEndedEntries();
    m_active.push_back({index, record.Generation});
    return index;
}

// Advances each top-level tween by one frame. Callbacks run inside the loop and may make, kill or
// change tweens, including the one being advanced.
void TweenManager::Step()
{
    TweenPool::Guard guard(m_pool);
    const Clock& clock = m_runtime.GetClock();
    const double scaled = clock.DeltaTime();
    const double real = clock.UnscaledDeltaTime();
    // Records made during the step are appended past `count` and wait for the next one.
    const std::size_t count = m_active.size();
    m_stepping = true;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Copied, because a tween made by a callback may grow the list and move its entries.
        const ActiveEntry entry = m_active[i];
        TweenRecord* record = Find(entry.Index, entry.Generation);
        // Null when an earlier callback in this step ended it. A tween with a parent is moved by
        // its sequence, and advancing it here too would run it twice.
        if (record == nullptr || record->Parent != TweenRecord::NoParent)
            continue;
        if (!TweenPlayer::IsTargetAlive(*record))
        {
            m_player.End(entry.Index, false, true);
            continue;
        }
        // Speed is read before any of the tween's callbacks run, so a change made in one counts
        // from the next step. A 0.02 second frame at speed 1.5 advances 0.03.
        const double delta = (record->Time == TimeMode::Real ? real : scaled) * record->Speed;
        // At time scale 0 the scaled tweens stop here while real-time ones go on. Written this way
        // round, the test also skips NaN.
        if (!(delta > 0.0))
            continue;
        const double from = record->Elapsed;
        if (m_player.Seek(entry.Index, from, from + delta, !record->Started))
            m_player.Finish(entry.Index);
    }
    m_stepping = false;
    // Left until the walk is over, since removing entries earlier would shift the indices it uses.
    DropEndedEntries();
}

// Also drops tweens that have joined a sequence, since Step would only skip them. The order of the
// remaining entries is kept.
void TweenManager::DropEndedEntries()
{
    std::erase_if(m_active, [this](const ActiveEntry& e) {
        const TweenRecord* r = Find(e.Index, e.Generation);
        return r == nullptr || r->Parent != TweenRecord::NoParent;
    });
}

void TweenManager::Act(std::uint32_t index, Action action)
{
    switch (action)
    {
    case Action::Kill:
        m_player.End(index, false, !TweenPlayer::IsTargetAlive(m_pool[index]));
        break;
    case Action::KillCompleting:
    case Action::Complete:
        m_player.Complete(index);
        break;
    }
}

// Returns how many matches this call ended itself; a match that was already gone when its turn
// came isn't counted. `targetKey` is a quick first filter on the live list, and null means no such
// filter.
template <class Match>
int TweenManager::ActOnMatches(Match match, Action action, const void* targetKey)
{
    TweenPool::Guard guard(m_pool);
    // Matches are gathered first and handled in creation order; callbacks run meanwhile may make or
    // end tweens, and any control call they make stacks its own matches above ours.
    const std::size_t base = m_candidates.size();
    // Nothing is ended in this loop, so no callback can change the live list while it is being
    // walked.
    for (const TweenPool::LiveRecord& live : m_pool.LiveRecords())
    {
        if (targetKey != nullptr && live.TargetKey != targetKey)
            continue;
        const TweenRecord& record = m_pool[live.Index];
        if (IsLive(record) && match(record))
            m_candidates.push_back({live.Index, record.Generation, record.Serial});
    }
    std::sort(m_candidates.begin() + static_cast<std::ptrdiff_t>(base), m_candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.Serial < b.Serial; });
    int ended = 0;
    // Suppose this call holds places 0 to 2 and a callback kills two more tweens: that call uses
    // places 3 and 4, then trims the list back to 3. Indexing and copying the candidate matter
    // because the list may be reallocated meanwhile.
    for (std::size_t i = base; i < m_candidates.size(); ++i)
    {
        const Candidate candidate = m_candidates[i];
        if (Find(candidate.Index, candidate.Generation) == nullptr)
            continue;  // ended with its sequence, or by a callback of an earlier match
        Act(candidate.Index, action);
        ++ended;
    }
    m_candidates.resize(base);
    return ended;
}

int TweenManager::KillTarget(const Object* target, bool complete) { return KillTarget(TweenTarget::KeyOf(target), complete); }

int TweenManager::KillTarget(const void* key, bool complete)
{
    // ActOnMatches takes a null key as no target filter, so null is turned away here and ends
    // nothing.
    if (key == nullptr)
        return 0;
    return ActOnMatches([key](const TweenRecord& r) { return r.Target.Key == key; },
                        complete ? Action::KillCompleting : Action::Kill, key);
}

int TweenManager::CompleteTarget(const Object* target) { return CompleteTarget(TweenTarget::KeyOf(target)); }

int TweenManager::CompleteTarget(const void* key)
{
    if (key == nullptr)
        return 0;
    return ActOnMatches([key](const TweenRecord& r) { return r.Target.Key == key; }, Action::Complete, key);
}

int TweenManager::KillId(TweenId id, bool complete)
{
    // Untagged tweens all hold the empty id, so without this check an empty id would end every one
    // of them.
    if (id.IsNone())
        return 0;
    return ActOnMatches([id](const TweenRecord& r) { return r.Id == id; },
                        complete ? Action::KillCompleting : Action::Kill);
}

int TweenManager::CompleteId(TweenId id)
{
    if (id.IsNone())
        return 0;
    return ActOnMatches([id](const TweenRecord& r) { return r.Id == id; }, Action::Complete);
}

// Matches only top-level tweens, so tweens inside a sequence are left to it and are not in the
// returned count.
int TweenManager::KillAll(bool complete)
{
    return ActOnMatches([](const TweenRecord& r) { return r.Parent == TweenRecord::NoParent; },
                        complete ? Action::KillCompleting : Action::Kill);
}

int TweenManager::CompleteAll()
{
    return ActOnMatches([](const TweenRecord& r) { return r.Parent == TweenRecord::NoParent; }, Action::Complete);
}

// Counts tweens inside sequences too, but not ended ones.
bool TweenManager::HasTweensOf(const void* key) const
{
    if (key == nullptr)
        return false;
    for (const TweenPool::LiveRecord& live : m_pool.LiveRecords())
        if (live.TargetKey == key && IsLive(m_pool[live.Index]))
            return true;
    return false;
}

bool TweenManager::HasTweensWithId(TweenId id) const
{
    if (id.IsNone())
        return false;
    for (const TweenPool::LiveRecord& live : m_pool.LiveRecords())
        if (const TweenRecord& record = m_pool[live.Index]; IsLive(record) && record.Id == id)
            return true;
    return false;
}

// Appends handles to `result` in creation order and doesn't clear what it already holds.
template <class Match>
void TweenManager::Collect(Match match, std::vector<Tween>& result) const
{
    std::vector<Candidate> found;
    for (const TweenPool::LiveRecord& live : m_pool.LiveRecords())
    {
        const TweenRecord& record = m_pool[live.Index];
        if (IsLive(record) && match(record))
            found.push_back({live.Index, record.Generation, record.Serial});
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.Serial < b.Serial; });
    for (const Candidate& c : found)
        result.push_back(Tween(c.Index, c.Generation));
}

void TweenManager::FindByTarget(const void* key, std::vector<Tween>& result) const
{
    Collect([key](const TweenRecord& r) { return key != nullptr && r.Target.Key == key; }, result);
}

void TweenManager::FindById(TweenId id, std::vector<Tween>& result) const
{
    Collect([id](const TweenRecord& r) { return !id.IsNone() && r.Id == id; }, result);
}

// The check shared by all sequence edits. A stale handle or a plain tween gives null quietly; a
// sequence that has started also logs an error.
TweenRecord* TweenManager::OpenSequence(const Tween& sequence)
{
    TweenRecord* record = Find(sequence.m_index, sequence.m_generation);
    if (record == nullptr || record->Kind != TweenKind::Sequence)
        return nullptr;
    if (record->Started)
    {
        Log::Error("A sequence can't be changed once it has started");
        return nullptr;
    }
    return record;
}

void TweenManager::Insert(const Tween& sequence, double time, const Tween& child)
{
    TweenRecord* owner = OpenSequence(sequence);
    TweenRecord* nested = Find(child.m_index, child.m_generation);
    if (owner == nullptr || nested == nullptr)
        return;
    bool isAncestor = false;
    // Climbs from the sequence itself through its parents, so neither it nor a sequence around it
    // can become its own child. With S inside P, putting P into S is refused at the second step.
    for (std::uint32_t at = sequence.m_index; at != TweenRecord::NoParent; at = m_pool[at].Parent)
        isAncestor = isAncestor || at == child.m_index;
    // Elapsed catches a tween that is still in its delay: its clock has moved although it hasn't
    // started.
    if (isAncestor || nested->Parent != TweenRecord::NoParent || nested->Started || nested->Elapsed > 0.0)
    {
        Log::Error("A tween can join a sequence only before it starts and only once");
        return;
    }
    // Without this the sequence would have no finite length to place later entries after.
    if (nested->IsEndless())
    {
        Log::Warning("An endless tween inside a sequence plays once");
        nested->Loops = 1;
    }
    const double start = std::isnan(time) ? 0.0 : std::max(0.0, time);
    nested->Parent = sequence.m_index;
    SequenceData& data = m_pool.Sequence(owner->SequenceSlot);
    SequenceEntry entry;
    entry.Start = start;
    entry.Length = nested->Length();
    entry.Child = child.m_index;
    entry.ChildGeneration = child.m_generation;
    // Finds the place after entries with the same start, so those keep the order in which they
    // were added.
    const auto at = std::upper_bound(data.Entries.begin(), data.Entries.end(), start,
                                     [](double t, const SequenceEntry& e) { return t < e.Start; });
    data.Entries.insert(at, std::move(entry));
    // Grows only when the child reaches past the current end: in a 1 second sequence, a 2 second
    // child at 0.5 makes it 2.5, while a 0.25 second child leaves it at 1.
    owner->Duration = std::max(owner->Duration, start + nested->Length());
    data.LastStart = start;
}

void TweenManager::InsertCallback(const Tween& sequence, double time, TweenCallback callback)
{
    TweenRecord* owner = OpenSequence(sequence);
    if (owner == nullptr)
        return;
    const double start = std::isnan(time) ? 0.0 : std::max(0.0, time);
    SequenceData& data = m_pool.Sequence(owner->SequenceSlot);
    SequenceEntry entry;
    entry.Start = start;
    entry.Callback = std::move(callback);
    const auto at = std::upper_bound(data.Entries.begin(), data.Entries.end(), start,
                                     [](double t, const SequenceEntry& e) { return t < e.Start; });
    data.Entries.insert(at, std::move(entry));
    // A callback has no length, so it stretches the sequence only to its own start: at 3 in a 2
    // second sequence, the duration becomes 3.
    owner->Duration = std::max(owner->Duration, start);
    data.LastStart = start;
}

void TweenManager::AppendInterval(const Tween& sequence, double seconds)
{
    TweenRecord* owner = OpenSequence(sequence);
    if (owner == nullptr || !(seconds > 0.0))
        return;
    // The gap counts as the last step. After 1 second is added to a 2 second sequence, Join places
    // a tween at 2 and Append at 3.
    m_pool.Sequence(owner->SequenceSlot).LastStart = owner->Duration;
    owner->Duration += seconds;
}

void TweenManager::PrependInterval(const Tween& sequence, double seconds)
{
    TweenRecord* owner = OpenSequence(sequence);
    if (owner == nullptr || !(seconds > 0.0))
        return;
    SequenceData& data = m_pool.Sequence(owner->SequenceSlot);
    // Every start moves by the same amount, so the entries stay sorted and need no new search.
    for (SequenceEntry& entry : data.Entries)
        entry.Start += seconds;
    data.LastStart += seconds;
    owner->Duration += seconds;
}

// Starts the child together with the last step added. Insert stores that same start again, so
// several joins in a row all begin together.
void TweenManager::Join(const Tween& sequence, const Tween& child)
{
    if (TweenRecord* owner = OpenSequence(sequence))
        Insert(sequence, m_pool.Sequence(owner->SequenceSlot).LastStart, child);
}

// Places the child at the end of the whole sequence, which may be later than the end of the step
// added last.
void TweenManager::Append(const Tween& sequence, const Tween& child)
{
    if (TweenRecord* owner = OpenSequence(sequence))
        Insert(sequence, owner->Duration, child);
}

}  // namespace Platform
