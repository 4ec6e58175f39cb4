#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/stroke.h"
#include "engine/render/textures.h"

namespace Quorlin {

class DrawList;
class StrokeGroup;
class StrokeShelf;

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
    const StrokeShelf* shelf = nullptr;  ///< Set by the object's own `StrokeShelf`.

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
    /// Takes the place of what is beneath, alpha and all, rather than going over it.
    bool replaces = false;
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

/// Strokes in drawing order, given as up to two spans, good until the list that they come from next grows.
using StrokeSpans = std::array<std::span<const StrokeDraw>, 2>;

/// The page's strokes in drawing order.
///
/// Most of a page is its finished groups, which seldom change, so they are kept in a shelf that lasts from frame to
/// frame and only ever grows at its end; a list holds how much of the shelf is its own, and lists afresh only what
/// follows the first stroke that is not of a finished group. Two lists of one shelf compare, and copy, in the time of
/// their fresh strokes.
class PageStrokes {
public:
    size_t size() const { return m_Settled + m_Loose.size(); }
    bool empty() const { return size() == 0; }
    const StrokeDraw& operator[](size_t index) const {
        return index < m_Settled ? m_Shelf->strokes[index] : m_Loose[index - m_Settled];
    }
    /// The strokes from `begin` up to `end`.
    StrokeSpans Spans(size_t begin, size_t end) const;
    StrokeSpans All() const { return Spans(0, size()); }
    /// Of the points, grown by each stroke's reach, in the space that the strokes are listed in.
    Rect InkBounds() const;
    /// How many strokes at the start are the same in both.
    size_t Common(const PageStrokes& other) const;
    bool operator==(const PageStrokes& other) const { return size() == other.size() && Common(other) == size(); }

private:
    friend class DrawList;
    struct Shelf {
        uint64_t id = ++s_Shelves;
        std::vector<StrokeDraw> strokes;
        std::vector<Rect> ink;  ///< Of the strokes up to and with each.
        size_t sorted = 0;      ///< How many at the start are in order.
    };
    /// Adds to the end of the settled strokes. The shelf grows in place when this list holds all of it, or else is
    /// copied, so that whatever another list holds of it stays as it was.
    void Settle(std::span<const StrokeDraw> strokes);
    bool IsSorted() const;
    /// Sorts by order, keeping the order of equals.
    void Sort();

    static inline uint64_t s_Shelves = 0;
    std::shared_ptr<Shelf> m_Shelf;
    size_t m_Settled = 0;
    std::vector<StrokeDraw> m_Loose;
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
        /// The page's own step: its strokes are painted together, above everything else on its layer.
        static Step Page() { return {{SortingLayer::Page, std::numeric_limits<int>::max()}, 0, Kind::Page}; }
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
        PageStrokes page;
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
    /// Puts a group's strokes at the end of the shelf, and notes where.
    void ShelveListed(StrokeGroup::Listed& listed);
    /// Adds what a finished group listed before.
    void AddListed(StrokeGroup::Listed& listed);
    /// Lists the finished groups among the children at once, when nothing about the children has changed.
    void VisitShelf(const Object& object, const StrokeShelf& shelf, const DrawScope& scope);
    void DrawComponents(const Object& object, const DrawScope& scope);
    /// The walk may have to wait for thousands of children in turn; this fetches those of `index` a little ahead.
    static void FetchAhead(const std::vector<std::unique_ptr<Object>>& children, size_t index);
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
    /// The object whose group was the last to list itself whole.
    const Object* m_Listed = nullptr;
    /// The shelf of page strokes that lists go on with.
    static inline std::shared_ptr<PageStrokes::Shelf> s_Shelf;
};

}  // namespace Quorlin
