#pragma once

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "src/frameworks/util/RkSeededRandom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

/// Conveniences over lists. "The engine's random" is Platform::Random::Default(), the run's seeded source.
/// An empty list is an out-of-range error for the single-element picks.
class Collections final
{
public:
    Collections() = delete;

    /// Appends every T on the transform's object and below it, inactive objects only when asked.
    template <class T>
    static void AddComponentsInChildren(std::vector<T*>& list, const Platform::Transform& transform,
                                        bool includeInactiveChildren)
    {
        transform.GetSceneObject().GetComponentsInChildren(list, includeInactiveChildren);
    }

    template <class TList>
    static const typename TList::value_type& GetClamped(const TList& list, int index)
    {
        RequireElements(list.size());
        const int last = static_cast<int>(list.size()) - 1;
        return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }

    /// Any negative index gives the last element; past the end wraps around.
    template <class TList>
    static const typename TList::value_type& GetLooped(const TList& list, int index)
    {
        RequireElements(list.size());
        const int count = static_cast<int>(list.size());
        if (index < 0)
            return list[static_cast<std::size_t>(count - 1)];
        return list[static_cast<std::size_t>(index % count)];
    }

    template <class TList>
    static const typename TList::value_type& GetRandom(const TList& list)
    {
        RequireElements(list.size());
        const int index = Platform::Random::Default().IntBetween(0, static_cast<int>(list.size()));
        return list[static_cast<std::size_t>(index)];
    }

    /// From a fresh seeded generator, so the same seed picks the same element every run.
    template <class TList>
    static const typename TList::value_type& GetRandom(const TList& list, int seed)
    {
        RequireElements(list.size());
        Game::Utils::RkSeededRandom random(seed);
        return list[static_cast<std::size_t>(random.Int(static_cast<int>(list.size())))];
    }

    /// A shuffled copy: each element gets one uniform key in [0, 1], drawn in list order; equal keys keep
    /// their order.
    template <class TList>
    static std::vector<typename TList::value_type> GetRandoms(const TList& list)
    {
        Platform::Random& random = Platform::Random::Default();
        return SortedByKeys(list, [&random] { return static_cast<double>(random.FloatBetween(0.0f, 1.0f)); });
    }

    /// The same, keyed by one raw value of `random` per element.
    template <class TList>
    static std::vector<typename TList::value_type> GetRandoms(const TList& list, Game::Utils::RkSeededRandom& random)
    {
        return SortedByKeys(list, [&random] { return static_cast<double>(random.Int(0)); });
    }

    /// Index of the first element the predicate accepts, or -1.
    template <class TSequence, class TPredicate>
    static int IndexOf(const TSequence& sequence, TPredicate&& predicate)
    {
        int index = 0;
        for (const auto& element : sequence)
        {
            if (predicate(element))
                return index;
            ++index;
        }
        return -1;
    }

private:
    static void RequireElements(std::size_t count)
    {
        if (count == 0)
            throw std::out_of_range("The list is empty");
    }

    template <class TList, class TKey>
    static std::vector<typename TList::value_type> SortedByKeys(const TList& list, TKey&& nextKey)
    {
        std::vector<std::pair<double, std::size_t>> keyed;
        keyed.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            keyed.emplace_back(nextKey(), i);
        // Ties go by position, which keeps equal keys in list order without stable_sort's scratch buffer.
        std::sort(keyed.begin(), keyed.end());
        std::vector<typename TList::value_type> result;
        result.reserve(list.size());
        for (const auto& entry : keyed)
            result.push_back(list[entry.second]);
        return result;
    }
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
