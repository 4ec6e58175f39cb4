#pragma once

#include <memory>
#include <string_view>

#include "engine/content/bitmap.h"

namespace Quorlin {

/// Reads the frames of an Ogg Theora clip (4:2:0, BT.601 video range), in order.
class VideoDecoder {
public:
    enum class Frame { New, Repeated, End, Damaged };

    /// Null when the bytes do not begin with such a clip.
    static std::unique_ptr<VideoDecoder> Open(std::string_view bytes);
    ~VideoDecoder();

    Size Dimensions() const;
    double FramesPerSecond() const;

    /// Moves on by one frame.
    Frame Advance();
    /// Writes the current frame into `bitmap`, which has the clip's dimensions.
    void CopyFrameTo(Bitmap& bitmap) const;

private:
    struct State;
    VideoDecoder();

    std::unique_ptr<State> m_State;
};

}  // namespace Quorlin
