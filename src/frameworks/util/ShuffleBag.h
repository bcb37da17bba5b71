#pragma once

#include "src/frameworks/util/RkSeededRandom.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Game::Utils
{

/// Draws without replacement: each element comes out once per pass, in an order fixed by the bag's own
/// generator (seeded with 0) and its history, so a run repeats exactly. The list operations stay open:
/// a plain push_back does not make anything undrawn; `Add` does.
/// Positions 0.._Cursor are the undrawn part of the pass, positions above it the drawn part.
template <class T>
class ShuffleBag : public std::vector<T>
{
public:
    ShuffleBag() = default;

    /// Appends `amount` copies and starts a fresh pass over every element.
    void Add(const T& item, int amount)
    {
        for (int i = 0; i < amount; ++i)
            this->push_back(item);
        _Cursor = static_cast<int>(this->size()) - 1;
    }

    /// Throws std::out_of_range on an empty bag.
    T Next()
    {
        if (this->empty())
            throw std::out_of_range("ShuffleBag.Next on an empty bag");
        if (_Cursor <= 0)
        {
            // The last undrawn element; the next draw starts a new pass over everything.
            _Cursor = static_cast<int>(this->size()) - 1;
            return (*this)[0];
        }
        const int k = _random.Int(_Cursor + 1);
        T taken = (*this)[static_cast<std::size_t>(k)];
        std::iter_swap(this->begin() + k, this->begin() + _Cursor);
        --_Cursor;
        return taken;
    }

    /// Removes and returns the first element, or T{} when empty. Leaves the pass where it was, so
    /// a bag is used either with Pop or with Next, never both.
    T Pop()
    {
        if (this->empty())
            return T{};
        T first = std::move(this->front());
        this->erase(this->begin());
        return first;
    }

    /// The bag keeps its own copy of the generator.
    void Initialize(const RkSeededRandom& random) { _random = random; }

private:
    RkSeededRandom _random{0};
    int _Cursor = -1;
};

}  // namespace Game::Utils
