/*
 * Wraps OpenGL ES 3 textures, framebuffers and shader programs for drawing batches of quads.
 * Colours are multiplied by alpha on upload and on clearing, blended in that form, and divided
 * again when a picture is read back. A `Surface` owns nothing; it names a framebuffer and a
 * viewport and turns them into GL state. `Use` has to come before `Clip`, `ClearClip` or
 * `Program::Draw`, which act on whatever framebuffer is bound.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Quorlin::gl {
namespace {

// Each quad has four vertices, so the highest index is 8192 * 4 - 1 = 32767, which fits the 16-bit
// index buffer. Beyond 16384 quads the indices would wrap round.
constexpr size_t kMaxQuadsPerDraw = 8192;
// `#version` has to open the shader source, so the literal starts right after its bracket.
// `ToClip` maps pixel 50 of 200 to -0.5.
constexpr const char* kVertexPrelude = R"(#version 300 es
uniform vec2 surfaceSize;
vec4 ToClip(vec2 pixel) { return vec4(pixel / surfaceSize * 2.0 - 1.0, 0.0, 1.0); }
)";
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
out vec4 result;
)";

void AttachShader(GLuint program, GLenum kind, const char* prelude, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources{prelude, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("OpenGL ES 3 is not usable: ") + log.data());
}

/// The whole pixels that an area touches.
std::pair<Size, Size> Corners(const Rect& area) {
    // An empty area becomes zero-sized, so that the scissor gets no negative width.
    if (area.IsEmpty()) return {{0, 0}, {0, 0}};
    return {glm::floor(area.min), glm::ceil(area.max)};
}

}  // namespace

Texture::Texture(Size size) : m_Size(size) {
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.Dimensions()) { Upload(bitmap); }

Texture::~Texture() { glDeleteTextures(1, &m_Name); }

void Texture::Upload(const Bitmap& bitmap) {
    Bind();
    // In bands, so that a large picture is not held a third time.
    constexpr int kBandRows = 128;
    std::vector<Rgba> band;
    for (int top = 0; top < m_Size.y; top += kBandRows) {
        const int rows = std::min(kBandRows, m_Size.y - top);
        const auto pixels =
            bitmap.Pixels().subspan(static_cast<size_t>(top) * m_Size.x, static_cast<size_t>(rows) * m_Size.x);
        band.resize(pixels.size());
        // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255 =
        // 100. The products are computed as `int`, so they do not overflow a byte.
        std::ranges::transform(pixels, band.begin(), [](Rgba p) {
            const auto dimmed = [p](uint8_t channel) { return static_cast<uint8_t>((channel * p.a + 127) / 255); };
            return Rgba{dimmed(p.r), dimmed(p.g), dimmed(p.b), p.a};
        });
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, m_Size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

// Wrapping belongs to the texture and outlasts the call, so it is set on each bind; otherwise a
// texture once bound with `repeat` would go on repeating.
void Texture::Bind(bool repeat) const {
    glBindTexture(GL_TEXTURE_2D, m_Name);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

Target::Target(Size size) : m_Texture(size) {
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture.m_Name, 0);
}

Target::~Target() { glDeleteFramebuffers(1, &m_Framebuffer); }

void Target::CopyFrom(const Target& source, const Rect& area) {
    const auto [low, high] = Corners(area);
    // A blit obeys the scissor, which an earlier clip may have left on. It stays off afterwards
    // and both framebuffer bindings have changed, so drawing has to begin with `Surface::Use`
    // again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::CopyTo(const Surface& surface) const {
    const Size size = m_Texture.Dimensions();
    const auto [low, high] = Corners(surface.viewport);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.target ? surface.target->m_Framebuffer : 0);
    glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const { return Surface::Of(*this).Read(); }

Bitmap Surface::Read() const {
    const auto [low, high] = Corners(viewport);
    Bitmap bitmap(high - low);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->m_Framebuffer : 0);
    glReadPixels(low.x, low.y, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    // GL delivers the bottom row first. Swapping rows up to half the height turns the picture
    // over; the middle row of an odd height stays.
    for (int y = 0; y < bitmap.Height() / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.Width(), &bitmap.At(0, bitmap.Height() - 1 - y));
    }
    for (Rgba& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) continue;
        // Added light has colour without opacity, which a file cannot hold.
        pixel.a = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
        // Alpha is now at least the largest channel, so dividing by it stays within 1: (200, 100,
        // 0, 0) has become alpha 200.
        pixel = FromPremultiplied(Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f);
    }
    return bitmap;
}

void Surface::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->m_Framebuffer : 0);
    const auto [low, high] = Corners(viewport);
    glViewport(low.x, low.y, high.x - low.x, high.y - low.y);
    Clip(Bounds());
}

// `area` is in viewport pixels while the scissor counts from the framebuffer's corner, hence the
// origin: with a viewport at (100, 50), a clip from (10, 10) to (20, 30) starts at (110, 60). An
// empty clip lets nothing through.
void Surface::Clip(const Rect& area) const {
    const Rect inside = area.Intersection(Bounds());
    const auto [low, high] = Corners(limit ? inside.Intersection(*limit) : inside);
    const Size origin(viewport.min);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x + low.x, origin.y + low.y, high.x - low.x, high.y - low.y);
}

void Surface::ClearAll(const Color& color) const {
    Use();
    // `glClear` ignores the viewport but obeys the scissor, so that is lifted for the clear and
    // then set again.
    glDisable(GL_SCISSOR_TEST);
    ClearClip(color);
    Clip(Bounds());
}

void Surface::ClearClip(const Color& color) const {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Source colours already contain their alpha, so Over adds them whole to the destination times 1 -
// alpha. Erase keeps only that second part. `GL_MAX` ignores the blend factors.
void SetBlend(Blend blend) {
    if (blend == Blend::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendEquation(blend == Blend::Lighten ? GL_MAX : GL_FUNC_ADD);
    glBlendFunc(blend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

std::string DeviceName() { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

void Finish() { glFinish(); }

Program::Program(const char* vertexShader, const char* fragmentShader, int attributes)
    : m_Program(glCreateProgram()), m_Attributes(attributes) {
    AttachShader(m_Program, GL_VERTEX_SHADER, kVertexPrelude, vertexShader);
    AttachShader(m_Program, GL_FRAGMENT_SHADER, kFragmentPrelude, fragmentShader);
    glLinkProgram(m_Program);
    // The location is -1 when linking failed, but also when the shader never uses `surfaceSize`,
    // so each vertex shader has to go through `ToClip` or read the uniform itself.
    m_SurfaceSize = glGetUniformLocation(m_Program, "surfaceSize");
    if (m_SurfaceSize < 0) throw std::runtime_error("OpenGL ES 3 is not usable: a shader does not link");

    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kMaxQuadsPerDraw; ++quad) {
        for (const size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    }
    glGenVertexArrays(1, &m_VertexArray);
    // The vertex array records the index buffer and the attribute layout, so it must be bound
    // before both are set.
    glBindVertexArray(m_VertexArray);
    glGenBuffers(2, m_Buffers.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    for (int i = 0; i < attributes; ++i) {
        glEnableVertexAttribArray(i);
        // Attributes are interleaved: three of them give a stride of 48 bytes and offsets 0, 16
        // and 32.
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, attributes * GLsizei{sizeof(Vec4)},
                              reinterpret_cast<void*>(i * sizeof(Vec4)));
    }
}

Program::~Program() {
    glDeleteBuffers(2, m_Buffers.data());
    glDeleteVertexArrays(1, &m_VertexArray);
    glDeleteProgram(m_Program);
}

void Program::Draw(const Surface& surface, std::span<const Vec4> vertices) const {
    if (vertices.empty()) return;
    glUseProgram(m_Program);
    glUniform2f(m_SurfaceSize, surface.viewport.Width(), surface.viewport.Height());
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    const size_t perQuad = size_t{4} * m_Attributes;
    while (!vertices.empty()) {
        // With three attributes a quad is 12 `Vec4`s, so 10000 quads go out as 8192 and then 1808.
        // Full batches end on whole quads, because the same indices serve each batch from its
        // first vertex.
        const auto batch = vertices.first(std::min(vertices.size(), kMaxQuadsPerDraw * perQuad));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size_bytes()), batch.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() / perQuad * 6), GL_UNSIGNED_SHORT, nullptr);
        vertices = vertices.subspan(batch.size());
    }
}

}  // namespace Quorlin::gl
