#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace Quorlin {

/// The app's one clock. It moves only between frames, and is never scaled.
class Time : public Service<Time> {
public:
    static constexpr float kFixedDelta = 0.02f;

    /// Seconds since the start of the run.
    static double Now() { return Get().m_Now; }
    /// Seconds since the previous frame.
    static float Delta() { return Get().m_Delta; }
    static int64_t FrameCount() { return Get().m_Frame; }

    /// Whether `moment` has come, allowing for the rounding of summed frame times.
    static bool HasReached(double moment) { return Now() >= moment - 1e-5; }

    /// How far the clock is on its way from the last physics step to the next, from 0 to 1.
    static float StepProgress() { return 1 - static_cast<float>(Get().m_NextStep - Now()) / kFixedDelta; }

    /// Starts a frame, and returns how many physics steps fall into it.
    int Advance(float seconds) {
        m_Delta = seconds;
        m_Now += seconds;
        ++m_Frame;
        int steps = 0;
        for (; HasReached(m_NextStep); m_NextStep += kFixedDelta) ++steps;
        return steps;
    }

private:
    double m_Now = 0;
    double m_NextStep = kFixedDelta;
    float m_Delta = 0;
    int64_t m_Frame = 0;
};

}  // namespace Quorlin
