#pragma once

#include <map>
#include <memory>

#include "engine/content/picture.h"
#include "engine/render/gl.h"
#include "engine/render/looks.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// Sets text in the app's one typeface.
class Typesetter {
public:
    /// Throws `std::runtime_error` when the font cannot be read.
    explicit Typesetter(const Path& fontFile);
    ~Typesetter();

    /// White on transparent, broken into lines of at most `width` pixels (0: only at line breaks).
    Bitmap Set(const std::string& text, int size, int width, TextAlign align);

private:
    struct Font;
    std::unique_ptr<Font> m_Font;
};

/// The textures of pictures and texts, made at the size at which they are shown and dropped once they go unused.
class Textures {
public:
    struct Ref {
        const gl::Texture* texture = nullptr;
        uint64_t version = 0;  ///< Never the same for different pixels.
        bool operator==(const Ref&) const = default;
    };

    explicit Textures(const Path& fontFile) : m_Typesetter(fontFile) {}

    /// With `patient`, a drawing that exists at another size is only rasterised anew once this size has been asked
    /// for a few frames in a row, which keeps zooming smooth.
    Ref For(const Picture& picture, int longSide, bool patient);
    Ref For(const std::string& text, int size, int width, TextAlign align);

    /// Refs are good until one of these is called.
    void NextFrame();
    void Clear();

private:
    struct Entry {
        std::unique_ptr<gl::Texture> texture;
        uint64_t version = 0;
        uint64_t revision = 0;
        int64_t lastAsked = 0;
        int framesAsked = 0;
    };
    void Fill(Entry& entry, const Bitmap& bitmap);
    Ref Use(Entry& entry) const;

    Typesetter m_Typesetter;
    std::map<std::pair<uint64_t, int>, Entry> m_Pictures;
    std::map<std::tuple<std::string, int, int, TextAlign>, Entry> m_Texts;
    int64_t m_Frame = 0;
    uint64_t m_Versions = 0;
};

}  // namespace Quorlin
