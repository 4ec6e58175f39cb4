#pragma once

#include "activities/vozizovi/figure.h"

namespace Quorlin {

/// Turns the stroke on its object into a closed figure, which draws itself on, flies to the middle, spins and pulses.
class ExtendLine : public Component {
public:
    struct Settings {
        int numberOfObjects;  ///< Copies in the figure, the stroke included.
        int boxNum;
        float animationDuration;
        Object& AllBoxes;
    };

    /// The stroke and its copies: each starts where the one before ends, turned by half a turn less its share of a
    /// whole one.
    static std::vector<Vec3> Replicate(std::span<const Vec3> stroke, int copies);

    /// Once, when the stroke is finished.
    void Extend(const Settings& settings);

private:
    void RotateAndMove();

    Handle<Object> box;
};

}  // namespace Quorlin
