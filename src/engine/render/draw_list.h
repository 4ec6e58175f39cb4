#pragma once

#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/stroke.h"
#include "engine/render/textures.h"

namespace Quorlin {

class DrawList;
class StrokeGroup;

/// What an object inherits from its ancestors while it is drawn.
struct DrawScope {
    DrawList& list;
    Mat4 toWorld{1};
    Mat4 toPage{1};  ///< Only under the camera's page carrier.
    bool onCarrier = false;
    bool isUi = false;
    float alpha = 1;
    Rect clip{};                         ///< In logical pixels; only for UI.
    const StrokeGroup* group = nullptr;  ///< Set by the object's own `StrokeGroup`.

    /// The same, without the object's turn in its plane: for something round, whose turn would not show, so that a
    /// turning object does not repaint it.
    DrawScope Unturned() const;
};

struct DrawOptions {
    Color color = kWhite;
    Sorting sorting{};
    bool additive = false;
    /// The part of a repeating picture to show, in copies of it; none for the picture once.
    std::optional<Rect> tiling{};
};

/// A textured rectangle or a shape, in the pixels of the picture that is being made.
struct QuadDraw {
    std::array<Vec2, 4> corners;
    Rect area;  ///< Texture coordinates, or a shape's pixels from its centre.
    Textures::Ref texture;
    bool repeats = false;
    bool additive = false;
    Color color;
    ShapeStyle shape;
    Rect clip;
    bool operator==(const QuadDraw&) const = default;
};

struct StrokeDraw {
    const Stroke* stroke = nullptr;  ///< Only good in the frame in which it was listed.
    uint64_t revision = 0;
    int pointCount = 0;
    int order = 0;
    Mat4 transform{1};  ///< To the page for the page's strokes, to the world for all others.
    bool operator==(const StrokeDraw&) const = default;
};

/// Everything that one picture shows, in drawing order. Two equal lists give the same picture.
class DrawList {
public:
    enum class Kind { Quad, Stroke, Page };
    struct Step {
        Sorting sorting;
        float z = 0;
        Kind kind = Kind::Quad;
        size_t index = 0;
        bool operator==(const Step&) const = default;
    };
    struct Content {
        Vec2 size{0, 0};
        Color background = kBlack;
        Mat4 worldToPixels{1};
        Mat4 pageToPixels{1};
        float pixelsPerUnit = 1;
        std::vector<Step> steps;
        std::vector<QuadDraw> quads;
        std::vector<StrokeDraw> strokes;
        std::vector<StrokeDraw> page;
        bool operator==(const Content&) const = default;
    };

    /// Lists what `camera` (which may be null) sees, for a picture of `size`. `patient` is passed on to `textures`.
    /// Without `walksWorld` the list starts empty.
    DrawList(Textures& textures, const Camera* camera, Size size, bool patient, bool walksWorld = true);
    /// Adds what one component of the world shows now.
    void AddDrawsOf(const Component& component);
    /// Adds the canvases on top.
    void AddUi();
    Content Take() { return std::move(m_Content); }

    // For components that draw. Rectangles are in the space of `scope`.
    void AddPicture(const DrawScope& scope, const Picture& picture, const Rect& rect, const DrawOptions& options);
    void AddShape(const DrawScope& scope, const ShapeStyle& style, const Rect& rect, const DrawOptions& options);
    /// Wraps at the rectangle's width, and shrinks when it is too high.
    void AddText(const DrawScope& scope, const std::string& text, float size, TextAlign align, const Rect& rect,
                 const Color& color);
    void AddStroke(const DrawScope& scope, const Stroke& stroke);
    /// For many copies of a picture: its texture for showing it up to `longSide` world units or logical pixels long.
    Textures::Ref TextureFor(const DrawScope& scope, const Picture& picture, float longSide);
    void AddTexture(const DrawScope& scope, Textures::Ref texture, const Rect& rect, const DrawOptions& options);

private:
    void Visit(const Object& object, DrawScope scope);
    void VisitInside(const Object& object, const DrawScope& scope);
    /// Lists a finished group from what it listed before, when nothing that it depends on has moved.
    void VisitGroup(const Object& object, const StrokeGroup& group, const DrawScope& scope);
    /// None when it cannot be seen.
    std::optional<QuadDraw> Place(const DrawScope& scope, const Rect& rect, const DrawOptions& options) const;
    void Add(const DrawScope& scope, const QuadDraw& quad, Sorting sorting);
    void SortSteps();
    Textures::Ref SteppedTexture(const Picture& picture, float pixels);

    Textures& m_Textures;
    const Camera* m_Camera;
    bool m_Patient;
    float m_UiScale;
    Mat4 m_WorldToPage{1};
    Content m_Content;
};

}  // namespace Quorlin
