/*
 * Decodes pictures on a worker thread while the caller keeps a result that is filled in later. The
 * counter and the shared result are changed without a lock, so Decode must be called on the main
 * thread, where the finished picture is also handed over.
 */
#include "engine/content/picture_decoder.h"

namespace Quorlin {

Size FitWithin(Size size, int side) {
    const int longest = std::max(size.x, size.y);
    if (longest <= side) return size;
    // Keeps a thin picture from vanishing: 1000 by 1 within 100 becomes 100 by 1.
    return glm::max(Size(glm::round(Vec2(size) * (static_cast<float>(side) / longest))), 1);
}

std::shared_ptr<const PictureDecoder::Result> PictureDecoder::Decode(std::string bytes, int maxSide, Sizing sizing) {
    auto result = std::make_shared<Result>();
    // A picture that claims too much is refused at once, without even a trip to the other thread.
    const auto claimed = Bitmap::DeclaredSize(bytes);
    if (!claimed || std::max(claimed->x, claimed->y) > maxSide) {
        result->done = true;
        return result;
    }
    ++Get().m_InFlight;
    Get().m_Worker.Post([result, bytes = std::move(bytes), maxSide, sizing = std::move(sizing)] {
        auto picture = Bitmap::Decode(bytes, maxSide);
        // A failed decode skips the scaling but still reports back, so that done is set and the
        // count falls.
        if (picture) *picture = picture->Scaled(sizing(picture->Dimensions()));
        MainThreadDispatcher::Enqueue([result, picture = std::move(picture)]() mutable {
            result->picture = std::move(picture);
            result->done = true;
            --Get().m_InFlight;
        });
    });
    return result;
}

}  // namespace Quorlin
