#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/bitmap.h"
#include "engine/core/routine.h"
#include "engine/core/threads.h"

namespace Quorlin {

/// Decodes and scales pictures that the app did not make on a thread of its own, so that no frame waits for one. Only
/// the small result comes back to the main thread.
class PictureDecoder : public Service<PictureDecoder> {
public:
    /// Filled on the main thread, with the routines of a frame after the decode began.
    struct Result {
        bool done = false;
        /// None for bytes that are no picture, or whose header claims a side beyond the bound.
        std::optional<Bitmap> picture;
    };

    /// The size to scale a decoded picture of a size to; called on the other thread.
    using Sizing = std::function<Size(Size)>;

    /// Decodes `bytes` unless their header claims a side longer than `maxSide`, and scales the picture to the size
    /// that `sizing` gives. `co_await Decoded(result)` waits for it.
    static std::shared_ptr<const Result> Decode(std::string bytes, int maxSide, Sizing sizing);

    /// Decodes that have not come back yet.
    static int InFlight() { return Get().m_InFlight; }

private:
    /// Only touched on the main thread.
    int m_InFlight = 0;
    WorkerThread m_Worker;
};

inline Wait Decoded(const std::shared_ptr<const PictureDecoder::Result>& result) {
    return Until([result] { return result->done; });
}

/// The size of a picture of `size` made to fit within `side` on either side, keeping its shape; never larger.
Size FitWithin(Size size, int side);

}  // namespace Quorlin
