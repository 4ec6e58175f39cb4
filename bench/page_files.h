#pragma once

#include "bench.h"

namespace Quorlin::bench {

/// For a page of `groups` stroke groups in the drawing scene: the milliseconds of the longest frame of its save by back
/// and of its load until its restore begins, of the longest of as many frames of the page untouched, and those that the
/// main thread would spend on a save and on a load done within one frame.
struct PageFileFrames {
    double save = 0, load = 0, untouched = 0;
    double saveInOneFrame = 0, loadInOneFrame = 0;
    /// What a save takes on the main thread (the snapshot and the thumbnail), the median of a few rounds; the same of
    /// each of the two; the frame after the first; and the median frame of the page untouched.
    double saveOnMainThread = 0, snapshot = 0, thumbnail = 0, frameAfterIt = 0, untouchedMedian = 0;
};
PageFileFrames MeasurePageFiles(Run& run, int groups);

}  // namespace Quorlin::bench
