#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/service.h"

namespace Quorlin {

/// A small generator that gives the same numbers for a seed on every machine.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_State(seed) {}

    /// From `low` up to `high`.
    float Range(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 40) * 0x1p-24f; }
    /// From `low` to `high` - 1; `low` when there is no such number.
    int Range(int low, int high) { return high > low ? low + static_cast<int>(Next() % (int64_t{high} - low)) : low; }

private:
    uint64_t Next() {
        uint64_t bits = m_State += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }
    uint64_t m_State;
};

/// The app's one source of chance.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : m_Dice(seed) {}

    static float Range(float low, float high) { return Get().m_Dice.Range(low, high); }
    /// `high` is not included.
    static int Range(int low, int high) { return Get().m_Dice.Range(low, high); }
    /// An element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    Dice m_Dice;
};

}  // namespace Quorlin
