#pragma once

#include "engine/core/event.h"
#include "engine/media/video_decoder.h"
#include "engine/ui/graphics.h"

namespace Quorlin {

/// An image that plays a clip of the catalogue once, on the app's clock, and then keeps its last frame.
class VideoPlayer : public Image {
public:
    explicit VideoPlayer(std::string clip) : m_Clip(std::move(clip)) {}

    /// From the start. The clip is opened with the next update.
    void Play();
    /// Whether the clip has been opened and its time is running, or has run.
    bool IsPrepared() const { return m_Frame != nullptr; }

    std::string m_Clip;  ///< An address.
    Event<> m_Ended;
    /// Raised instead, after an error in the log, when the clip is missing or cannot be decoded to its end.
    Event<> m_Failed;

private:
    void Update() override;
    bool Prepare();
    void Fail();

    std::unique_ptr<VideoDecoder> m_Decoder;
    std::shared_ptr<Picture> m_Frame;
    bool m_Playing = false;
    double m_StartTime = 0;
    int m_FramesDecoded = 0;
};

}  // namespace Quorlin
