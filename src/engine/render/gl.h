#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/content/bitmap.h"

/// The few things that the renderer needs of OpenGL ES 3. Pixels count from the bottom left, and colours in textures
/// have their alpha multiplied in.
namespace Quorlin::gl {

class Texture {
public:
    explicit Texture(Size size);
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The bitmap has the texture's size. Its top row lies at v = 0.
    void Upload(const Bitmap& bitmap);
    void Bind(bool repeat = false) const;
    Size Dimensions() const { return m_Size; }

private:
    friend class Target;
    unsigned m_Name = 0;
    Size m_Size;
};

/// A texture that can be drawn into.
class Target {
public:
    explicit Target(Size size);
    ~Target();

    const Texture& Picture() const { return m_Texture; }
    /// Copies `area` of a target of the same size.
    void CopyFrom(const Target& source, const Rect& area);
    /// Copies the whole target onto the viewport of `surface`, pixel for pixel when the sizes agree.
    void CopyTo(const struct Surface& surface) const;
    Bitmap Read() const;

private:
    friend struct Surface;
    Texture m_Texture;
    unsigned m_Framebuffer = 0;
};

/// Where drawing goes: a part of a target, or of the window.
struct Surface {
    const Target* target = nullptr;
    Rect viewport;
    /// When set, nothing is drawn outside it, in the viewport's own pixels.
    std::optional<Rect> limit{};

    static Surface Of(const Target& target) { return {&target, {{0, 0}, target.Picture().Dimensions()}}; }
    /// The viewport in its own pixels, which is what vertices and clips are given in.
    Rect Bounds() const { return {{0, 0}, viewport.Extent()}; }
    void Use() const;
    void Clip(const Rect& area) const;
    /// Fills the whole target or window, also outside the viewport.
    void ClearAll(const Color& color) const;
    void ClearClip(const Color& color) const;
    /// What the viewport shows.
    Bitmap Read() const;
};

enum class Blend { Replace, Over, Lighten, Erase };
void SetBlend(Blend blend);

/// Waits until everything is drawn.
void Finish();
std::string DeviceName();

/// Draws quads of four vertices, in the order bottom left, bottom right, top left, top right. A vertex is a run of
/// floats; the vertex shader declares them as `vec4` attributes at locations 0, 1, ... and has a `ToClip(pixel)`.
class Program {
public:
    /// Throws `std::runtime_error` when the shaders do not compile.
    Program(const char* vertexShader, const char* fragmentShader, int attributes);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Draw(const Surface& surface, std::span<const Vec4> vertices) const;

private:
    unsigned m_Program = 0;
    unsigned m_VertexArray = 0;
    std::array<unsigned, 2> m_Buffers{};
    int m_SurfaceSize = 0;
    int m_Attributes;
};

}  // namespace Quorlin::gl
