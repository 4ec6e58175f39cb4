/*
 * Turns pictures and texts into textures and keeps them between frames. Pictures are cached by
 * identity and size and refilled when their revision changes; texts are cached by their content
 * and layout, so a filled one is reused as it is. `NextFrame` must run once a frame, as its
 * counter drives both the patience before a drawing is rasterised anew and the removal of unused
 * entries.
 */
#include "engine/render/textures.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "engine/content/sdl_surface.h"
#include "engine/core/text.h"
#include "engine/render/rich_text.h"

namespace Quorlin {

struct Typesetter::Font {
    Font() { TTF_Init(); }
    ~Font() {
        TTF_CloseFont(face);
        TTF_Quit();
    }
    TTF_Font* face = nullptr;
};

Typesetter::Typesetter(const Path& fontFile) : m_Font(std::make_unique<Font>()) {
    m_Font->face = TTF_OpenFont(fontFile.c_str(), 16);
    if (!m_Font->face)
        throw std::runtime_error("the font " + fontFile.string() + " is missing; install fonts-quicksand");
    TTF_SetFontHinting(m_Font->face, TTF_HINTING_LIGHT_SUBPIXEL);
}

Typesetter::~Typesetter() = default;

Bitmap Typesetter::Set(const std::string& text, int size, int width, TextAlign align) {
    constexpr size_t kMaxBytes = 2000;
    if (width > 0 && RichText::HasMarkup(text)) {
        // Width 0 sends each piece down the plain path below, which ends the recursion.
        const auto setPlain = [&](const std::string& piece) { return Set(piece, size, 0, TextAlign::Left); };
        return RichText::Set(text.substr(0, kMaxBytes), width, align, setPlain);
    }
    // All calls share the one face, so size and alignment are set anew each time.
    TTF_SetFontSize(m_Font->face, std::max(size, 1));
    TTF_SetFontWrappedAlign(m_Font->face, static_cast<int>(align));
    // A blank before a line break could wrap by itself and leave an empty line.
    const std::string lines = ReplaceAll(text.substr(0, kMaxBytes), " \n", "\n");
    const SDL_Color white{255, 255, 255, 255};
    return TakeSurface(TTF_RenderUTF8_Blended_Wrapped(m_Font->face, lines.c_str(), white, width))
        .value_or(Bitmap({1, 1}));
}

Textures::Ref Textures::For(const Picture& picture, int longSide, bool patient) {
    constexpr int kMaxSide = 4096;
    constexpr int kPatienceFrames = 6;
    // Only drawings are kept per size; other pictures have one entry, under side 0.
    const int side = picture.IsDrawing() ? std::clamp(longSide, 1, kMaxSide) : 0;
    Entry& entry = m_Pictures[{picture.Id(), side}];
    if (entry.texture && entry.revision == picture.Revision()) return Use(entry);

    // Counts frames in a row: several requests in one frame count once, and a gap starts again at
    // 0. A drawing first asked for in frame 10, then in every frame, reaches 6 in frame 16.
    if (entry.lastAsked != m_Frame) entry.framesAsked = entry.lastAsked == m_Frame - 1 ? entry.framesAsked + 1 : 0;
    entry.lastAsked = m_Frame;
    if (patient && picture.IsDrawing() && entry.framesAsked < kPatienceFrames) {
        Entry* standIn = nullptr;
        // Keys run by picture, then by side, so this settles on the next larger texture, or else
        // on the largest there is. For 300 among 200, 512 and 1024 it takes 512.
        for (auto other = m_Pictures.lower_bound({picture.Id(), 0});
             other != m_Pictures.end() && other->first.first == picture.Id(); ++other) {
            if (!other->second.texture) continue;
            standIn = &other->second;
            if (other->first.second > side) break;
        }
        if (standIn) return Use(*standIn);
    }
    picture.IsDrawing() ? Fill(entry, picture.Rasterise(side)) : Fill(entry, picture.Pixels());
    entry.revision = picture.Revision();
    return Use(entry);
}

Textures::Ref Textures::For(const std::string& text, int size, int width, TextAlign align) {
    Entry& entry = m_Texts[{text, size, width, align}];
    if (!entry.texture) Fill(entry, m_Typesetter.Set(text, size, width, align));
    return Use(entry);
}

void Textures::Fill(Entry& entry, const Bitmap& bitmap) {
    if (entry.texture && entry.texture->Dimensions() == bitmap.Dimensions()) {
        entry.texture->Upload(bitmap);
    } else {
        entry.texture = std::make_unique<gl::Texture>(bitmap);
    }
    // Rises even when the texture is reused, so a caller can tell new content behind the same
    // pointer.
    entry.version = ++m_Versions;
}

Textures::Ref Textures::Use(Entry& entry) const {
    entry.lastAsked = m_Frame;
    return {entry.texture.get(), entry.version};
}

void Textures::Clear() {
    m_Pictures.clear();
    m_Texts.clear();
}

void Textures::NextFrame() {
    constexpr int kKeepFrames = 600;
    const int64_t oldest = ++m_Frame - kKeepFrames;
    // An entry last asked for in frame 100 survives frame 700 and goes in frame 701.
    const auto unused = [oldest](const auto& item) { return item.second.lastAsked < oldest; };
    std::erase_if(m_Pictures, unused);
    std::erase_if(m_Texts, unused);
}

}  // namespace Quorlin
