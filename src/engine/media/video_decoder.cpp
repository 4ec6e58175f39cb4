/*
 * Decodes a Theora video in an Ogg container, held in memory, frame by frame. `Open` hands the
 * bytes to libogg, reads the headers and creates the decoder. Each `Advance` then feeds it one
 * packet, and `CopyFrameTo` converts the current picture to RGBA. All library state lives in
 * `State`, whose destructor also cleans up after an `Open` that failed halfway.
 */
#include "engine/media/video_decoder.h"

#include <theora/theoradec.h>

#include <cstring>

namespace Quorlin {
namespace {

// Adding 128, half of 256, rounds to the nearest before the shift; the clamp catches colours
// outside the RGB range.
uint8_t FixedToByte(int value) { return static_cast<uint8_t>(std::clamp((value + 128) >> 8, 0, 255)); }

/// BT.601 in video range, in 8-bit fixed point.
Rgba ToRgba(int luma, int blue, int red) {
    // Luma 16 gives 0. Luma 235 with neutral chroma of 128 gives 298 * 219 = 65262, which rounds
    // to 255.
    const int y = 298 * (luma - 16), u = blue - 128, v = red - 128;
    return {FixedToByte(y + 409 * v), FixedToByte(y - 100 * u - 208 * v), FixedToByte(y + 516 * u), 255};
}

}  // namespace

struct VideoDecoder::State {
    State() {
        ogg_sync_init(&pages);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~State() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        // `packets` starts zeroed, so this also works if `TakeBytes` never initialised it.
        ogg_stream_clear(&packets);
        ogg_sync_clear(&pages);
    }

    // Copies all the bytes into libogg's buffer, so the caller's need not outlive `Open`. The
    // first page's serial number decides which stream is decoded.
    bool TakeBytes(std::string_view bytes) {
        const long size = std::ssize(bytes);
        char* buffer = size > 0 ? ogg_sync_buffer(&pages, size) : nullptr;
        if (!buffer) return false;
        std::memcpy(buffer, bytes.data(), bytes.size());
        ogg_sync_wrote(&pages, size);
        ogg_page first;
        return ogg_sync_pageout(&pages, &first) == 1 && ogg_stream_init(&packets, ogg_page_serialno(&first)) == 0 &&
               ogg_stream_pagein(&packets, &first) == 0;
    }

    /// False at the end of the bytes and at a gap in them.
    bool NextPacket(ogg_packet& packet) {
        int result = 0;
        // 0 means that the stream needs another page, 1 that a packet is ready, and a negative
        // result that data is missing.
        while ((result = ogg_stream_packetout(&packets, &packet)) == 0) {
            ogg_page page;
            if (ogg_sync_pageout(&pages, &page) != 1) return false;
            // The result is ignored on purpose: libogg refuses pages with another serial number,
            // which skips any other streams in the container.
            ogg_stream_pagein(&packets, &page);
        }
        return result == 1;
    }

    bool ReadHeaders() {
        constexpr int kHeaderCount = 3;
        for (int i = 0; i < kHeaderCount; ++i) {
            ogg_packet packet;
            // Only a positive result stands for a header; 0 would mean that video data came too
            // early.
            if (!NextPacket(packet) || th_decode_headerin(&info, &comment, &setup, &packet) <= 0) return false;
        }
        // `CopyFrameTo` halves both chroma coordinates, which fits 4:2:0 only.
        return info.pixel_fmt == TH_PF_420 && info.pic_width > 0 && info.pic_height > 0 &&
               std::max(info.frame_width, info.frame_height) <= Bitmap::kMaxSide;
    }

    ogg_sync_state pages{};
    ogg_stream_state packets{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool sawLastPacket = false;
};

VideoDecoder::VideoDecoder() : m_State(std::make_unique<State>()) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string_view bytes) {
    std::unique_ptr<VideoDecoder> clip(new VideoDecoder);
    State& state = *clip->m_State;
    if (!state.TakeBytes(bytes) || !state.ReadHeaders()) return nullptr;
    state.decoder = th_decode_alloc(&state.info, state.setup);
    return state.decoder ? std::move(clip) : nullptr;
}

Size VideoDecoder::Dimensions() const { return Size(m_State->info.pic_width, m_State->info.pic_height); }

double VideoDecoder::FramesPerSecond() const {
    // The cast keeps the fraction: 30000 / 1001 gives about 29.97.
    return static_cast<double>(m_State->info.fps_numerator) / m_State->info.fps_denominator;
}

VideoDecoder::Frame VideoDecoder::Advance() {
    ogg_packet packet;
    // Running out of packets is a proper end only if the last one carried the end-of-stream mark;
    // otherwise the video was cut off.
    if (!m_State->NextPacket(packet)) return m_State->sawLastPacket ? Frame::End : Frame::Damaged;
    m_State->sawLastPacket = packet.e_o_s != 0;
    const int result = th_decode_packetin(m_State->decoder, &packet, nullptr);
    // The packet repeats the previous picture, so there is nothing new to copy.
    if (result == TH_DUPFRAME) return Frame::Repeated;
    return result == 0 ? Frame::New : Frame::Damaged;
}

// `bitmap` must be at least as large as `Dimensions`.
void VideoDecoder::CopyFrameTo(Bitmap& bitmap) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(m_State->decoder, planes);
    // The offset is computed as signed, since a plane's stride may be negative.
    const auto row = [&planes](int plane, int y) { return planes[plane].data + ptrdiff_t{y} * planes[plane].stride; };
    const Size corner(m_State->info.pic_x, m_State->info.pic_y), size = Dimensions();
    for (int y = 0; y < size.y; ++y) {
        const int line = corner.y + y;
        const unsigned char *luma = row(0, line), *blue = row(1, line / 2), *red = row(2, line / 2);
        Rgba* pixel = &bitmap.At(0, y);
        // `x` counts in the full frame, not the visible part, so that halving finds the right
        // chroma sample: with a corner at 3 the first pixel uses sample 1, not 0.
        for (int x = corner.x; x < corner.x + size.x; ++x) *pixel++ = ToRgba(luma[x], blue[x / 2], red[x / 2]);
    }
}

}  // namespace Quorlin
