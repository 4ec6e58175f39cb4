/*
 * Plays a clip by taking frames from the decoder as the clock reaches them. Play only resets the
 * state; the next Update opens the clip through Prepare, decodes what is due and copies the result
 * into the shown picture. The end raises m_Ended, and Fail stops playback and raises m_Failed.
 */
#include "engine/media/video_player.h"

#include "engine/content/catalogue.h"
#include "engine/core/time.h"
#include "engine/storage/limits.h"

namespace Quorlin {

void VideoPlayer::Play() {
    m_Decoder = nullptr;
    m_Frame = nullptr;
    m_Playing = true;
}

bool VideoPlayer::Prepare() {
    const Catalogue::Entry* entry = Catalogue::Get().Find(m_Clip);
    const auto bytes = entry ? Files::Read(entry->file, Limits::kMaxContentBytes) : std::nullopt;
    m_Decoder = bytes ? VideoDecoder::Open(*bytes) : nullptr;
    if (!m_Decoder) return false;
    m_Sprite = m_Frame = Picture::FromBitmap(m_Clip, Bitmap(m_Decoder->Dimensions()));
    m_StartTime = Time::Now();
    m_FramesDecoded = 0;
    return true;
}

void VideoPlayer::Fail() {
    m_Playing = false;
    Log::Error("The video {} is missing or cannot be decoded", m_Clip);
    m_Failed.Raise();
}

void VideoPlayer::Update() {
    using enum VideoDecoder::Frame;
    if (!m_Playing) return;
    if (!m_Decoder && !Prepare()) return Fail();

    // A slow frame decodes all that it has missed, but converts only the last.
    bool changed = false;
    // Due times come from the frame count, so rounding errors do not add up. At 25 frames per
    // second, 0.1 s after the start, the frames due at 0, 0.04 and 0.08 are decoded.
    while (m_Playing && Time::HasReached(m_StartTime + m_FramesDecoded / m_Decoder->FramesPerSecond())) {
        const auto frame = m_Decoder->Advance();
        if (frame == Damaged) return Fail();
        changed |= frame == New;
        m_Playing = frame != End;
        ++m_FramesDecoded;
    }
    if (changed) m_Decoder->CopyFrameTo(m_Frame->Edit());
    // Comes last because a handler may call Play, which drops the decoder.
    if (!m_Playing) m_Ended.Raise();
}

}  // namespace Quorlin
