/*
 * Turns the world, single components or the UI into the quads, strokes and ordered steps of one
 * picture. The walk hands a scope down the object tree, and components answer by calling the Add
 * methods, which place geometry in pixels and record a step. Strokes of the page take another
 * path: they gather in a list of their own, whose settled part lies on a shelf handed on from one
 * walk of the world to the next. Finished groups are replayed from their last listing while
 * camera, transforms and revision stay the same.
 */
#include "engine/render/draw_list.h"

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/stroke_painter.h"
#include "engine/ui/canvas.h"

namespace Quorlin {
namespace {

// Here min holds v = 1 and max holds v = 0, the reverse of a tiling from 0 to 1, so the two show a
// texture opposite ways up.
const Rect kWholeTexture{{0, 1}, {1, 0}};

Vec2 SideLengths(const QuadDraw& quad) {
    return {glm::distance(quad.corners[0], quad.corners[1]), glm::distance(quad.corners[0], quad.corners[2])};
}

/// A texture made for exactly this size is only crisp on whole pixels.
void SnapToPixels(QuadDraw& quad) {
    const Vec2 size = quad.texture.texture->Dimensions();
    const Vec2 diagonal = quad.corners[3] - quad.corners[0];
    // More than a pixel off on either axis means that the texture is scaled or turned, and the
    // quad stays as it is.
    if (glm::any(glm::greaterThan(glm::abs(diagonal - size), Vec2(1)))) return;
    // Half the excess goes to each side: a texture 100 wide in a quad from 10 to 100.6 + 10 =
    // 110.6 starts at round(10.3) = 10 and ends at 110.
    const Vec2 corner = glm::round(quad.corners[0] + (diagonal - size) / 2.0f);
    quad.corners = {corner, corner + Vec2{size.x, 0}, corner + Vec2{0, size.y}, corner + size};
}

Rect InkOf(const StrokeDraw& draw) {
    return Apply(draw.transform, draw.stroke->Bounds()).Grown(StrokePainter::Reach(*draw.stroke));
}

}  // namespace

StrokeSpans PageStrokes::Spans(size_t begin, size_t end) const {
    const auto settled =
        m_Shelf ? std::span<const StrokeDraw>(m_Shelf->strokes).first(m_Settled) : std::span<const StrokeDraw>();
    const std::span<const StrokeDraw> loose = m_Loose;
    // Either part may be empty, and then the other holds the whole range.
    const size_t split = std::clamp(m_Settled, begin, end);
    // With 10 settled strokes, the range from 7 to 12 splits at 10: three strokes from the shelf,
    // then the loose ones 0 and 1.
    return {begin < split ? settled.subspan(begin, split - begin) : std::span<const StrokeDraw>(),
            split < end ? loose.subspan(split - m_Settled, end - split) : std::span<const StrokeDraw>()};
}

Rect PageStrokes::InkBounds() const {
    // Each ink entry is a running union, so that of the last settled stroke covers all before it
    // and leaves out whatever other lists hold further on.
    Rect ink = m_Settled > 0 ? m_Shelf->ink[m_Settled - 1] : Rect{};
    for (const StrokeDraw& draw : m_Loose) ink.Include(InkOf(draw));
    return ink;
}

// With 500 and 480 strokes settled on one shelf, the comparison starts at index 480 and stops at
// the first difference.
size_t PageStrokes::Common(const PageStrokes& other) const {
    // What two lists hold of one shelf is the same as far as both go.
    size_t same = m_Shelf == other.m_Shelf ? std::min(m_Settled, other.m_Settled) : 0;
    const size_t end = std::min(size(), other.size());
    while (same < end && (*this)[same] == other[same]) ++same;
    return same;
}

void PageStrokes::Settle(std::span<const StrokeDraw> strokes) {
    if (!m_Shelf || m_Settled < m_Shelf->strokes.size()) {
        // The new shelf draws a new id, so places that groups noted on the old one cannot be
        // mistaken for places on this copy.
        auto shelf = std::make_shared<Shelf>();
        if (m_Shelf) {
            shelf->strokes.assign(m_Shelf->strokes.begin(), m_Shelf->strokes.begin() + ptrdiff_t(m_Settled));
            shelf->ink.assign(m_Shelf->ink.begin(), m_Shelf->ink.begin() + ptrdiff_t(m_Settled));
            shelf->sorted = std::min(m_Shelf->sorted, m_Settled);
        }
        m_Shelf = std::move(shelf);
    }
    Shelf& shelf = *m_Shelf;
    for (const StrokeDraw& draw : strokes) {
        // The sorted count stops for good at the first stroke out of order: orders 1, 3, 2, 4
        // leave it at 2.
        const bool inOrder =
            shelf.sorted == shelf.strokes.size() && (shelf.strokes.empty() || shelf.strokes.back().order <= draw.order);
        Rect ink = shelf.ink.empty() ? Rect{} : shelf.ink.back();
        ink.Include(InkOf(draw));
        shelf.strokes.push_back(draw);
        shelf.ink.push_back(ink);
        if (inOrder) shelf.sorted = shelf.strokes.size();
    }
    m_Settled = shelf.strokes.size();
}

// Order can break within the settled part, at the seam between settled and loose strokes, or
// within the loose part, and each is checked in turn.
bool PageStrokes::IsSorted() const {
    if (m_Settled > 0 && m_Shelf->sorted < m_Settled) return false;
    if (m_Settled > 0 && !m_Loose.empty() && m_Loose.front().order < m_Shelf->strokes[m_Settled - 1].order)
        return false;
    return std::ranges::is_sorted(m_Loose, {}, &StrokeDraw::order);
}

// Copies the settled strokes in front of the loose ones and sorts there. The shelf itself is not
// reordered, so places noted on it stay good.
void PageStrokes::Sort() {
    const auto settled = Spans(0, m_Settled)[0];
    m_Loose.insert(m_Loose.begin(), settled.begin(), settled.end());
    m_Settled = 0;
    std::ranges::stable_sort(m_Loose, {}, &StrokeDraw::order);
}

DrawList::DrawList(Textures& textures, const Camera* camera, Size size, bool patient, bool walksWorld)
    : m_Textures(textures), m_Camera(camera), m_Patient(patient), m_UiScale(Vec2(size).y / Screen::Height()) {
    m_Content.size = size;
    // Without a camera only the size and the UI scale are set, which is all that the UI needs.
    if (!camera) return;
    const Mat4 pageToWorld = camera->m_PageCarrier ? camera->m_PageCarrier->LocalToWorld() : Mat4(1);
    m_WorldToPage = Inverse2D(pageToWorld);
    m_Content.background = camera->m_Background;
    m_Content.worldToPixels = camera->WorldToPixels(size);
    m_Content.pageToPixels = m_Content.worldToPixels * pageToWorld;
    m_Content.pixelsPerUnit = camera->PixelsPerUnit(m_Content.size.y);
    if (!walksWorld) return;

    PageStrokes& page = m_Content.page;
    // The list starts on the shelf of the last walk but holds none of it yet; the settled count
    // grows as groups find their strokes in place.
    page.m_Shelf = s_Shelf;
    for (const auto& object : World::Root().m_Children) {
        if (!object->IsUi()) Visit(*object, {*this});
    }
    // Settling may have replaced the shelf by a copy, so the next walk goes on with the one now in
    // use.
    s_Shelf = page.m_Shelf;
    // This waits until the walk is over, because groups compare step counts to tell whether they
    // showed anything outside the page.
    if (!page.empty()) m_Content.steps.push_back(Step::Page());
    if (!page.IsSorted()) page.Sort();
    SortSteps();
}

// Within one sorting the larger z comes first. The sort is stable, so steps equal in both keep the
// order of the walk.
void DrawList::SortSteps() {
    std::ranges::stable_sort(m_Content.steps, [](const Step& a, const Step& b) {
        return a.sorting != b.sorting ? a.sorting < b.sorting : a.z > b.z;
    });
}

// The scope starts from its defaults and takes over only the owner's transform: ancestors' alpha,
// PrepareDraw and the culling mask have no say here.
void DrawList::AddDrawsOf(const Component& component) {
    if (!m_Camera) return;
    component.Draw({.list = *this, .toWorld = component.Owner().LocalToWorld()});
    SortSteps();
}

// Must come after any AddDrawsOf, whose sorting would mix the canvases' steps in among those of
// the world.
void DrawList::AddUi() {
    for (const Object* canvas : Canvas::BackToFront()) {
        Visit(*canvas, {.list = *this, .isUi = true, .clip = Screen::Bounds()});
    }
}

// The scope is a copy, so what PrepareDraw changes in it reaches this object's descendants but not
// its siblings.
void DrawList::Visit(const Object& object, DrawScope scope) {
    if (!object.m_Active || object.m_Doomed) return;
    const Mat4 local = object.LocalToParent();
    scope.toWorld *= local;
    // The flag is raised only after this line, so the carrier's own transform stays out and toPage
    // holds just the transforms below it.
    if (scope.onCarrier) scope.toPage *= local;
    scope.onCarrier |= m_Camera && &object == m_Camera->m_PageCarrier.Get();

    // Both arrive with the parent's scope but belong to the object that set them; uncleared, a
    // group's child would be listed as a group too.
    scope.group = nullptr;
    scope.shelf = nullptr;
    for (const auto& component : object.m_Components) {
        if (component->IsRunning()) component->PrepareDraw(scope);
    }
    if (scope.alpha <= 0) return;
    // These two paths read the camera without a check, which holds because the world is walked
    // only when there is one.
    if (scope.group && !scope.isUi) return VisitGroup(object, *scope.group, scope);
    if (scope.shelf && !scope.isUi) return VisitShelf(object, *scope.shelf, scope);
    VisitInside(object, scope);
}

// The mask hides only the object's own components; children are visited all the same and tested by
// their own layers.
void DrawList::DrawComponents(const Object& object, const DrawScope& scope) {
    if (scope.isUi || m_Camera->m_CullingMask.Has(object.m_Layer)) {
        for (const auto& component : object.m_Components) {
            if (component->IsRunning()) component->Draw(scope);
        }
    }
}

// Works in two stages: at index 0 it fetches child 12 itself, and reads child 6, fetched six steps
// earlier in a longer run, to fetch its components.
void DrawList::FetchAhead(const std::vector<std::unique_ptr<Object>>& children, size_t index) {
    constexpr size_t kObjectsAhead = 12, kComponentsAhead = 6;
    if (index + kObjectsAhead < children.size()) {
        const char* ahead = reinterpret_cast<const char*>(children[index + kObjectsAhead].get());
        for (size_t line = 0; line < sizeof(Object); line += 64) __builtin_prefetch(ahead + line);
    }
    if (index + kComponentsAhead < children.size()) {
        for (const auto& component : children[index + kComponentsAhead]->m_Components)
            __builtin_prefetch(component.get());
    }
}

void DrawList::VisitInside(const Object& object, const DrawScope& scope) {
    DrawComponents(object, scope);
    const auto& children = object.m_Children;
    for (size_t i = 0; i < children.size(); ++i) {
        FetchAhead(children, i);
        Visit(*children[i], scope);
    }
}

struct StrokeGroup::Listed {
    const Camera* camera;
    LayerMask mask;
    uint64_t revision;
    Mat4 toWorld, toPage, worldToPage;
    bool onCarrier;
    std::vector<StrokeDraw> page;
    /// Where on which shelf these strokes were put last.
    uint64_t shelf = 0;
    size_t at = 0;
    // Leaves out the strokes and their place on the shelf, so that a fresh key without strokes can
    // match a finished listing.
    bool operator==(const Listed& other) const {
        return camera == other.camera && mask == other.mask && revision == other.revision && toWorld == other.toWorld &&
               toPage == other.toPage && worldToPage == other.worldToPage && onCarrier == other.onCarrier;
    }
};

void DrawList::VisitGroup(const Object& object, const StrokeGroup& group, const DrawScope& scope) {
    StrokeGroup::Listed now{m_Camera,     m_Camera->m_CullingMask, group.m_Revision, scope.toWorld,
                            scope.toPage, m_WorldToPage,           scope.onCarrier,  {}};
    PageStrokes& page = m_Content.page;
    if (group.m_Listed && *group.m_Listed == now) {
        AddListed(*group.m_Listed);
        // Tells VisitShelf that this very child was listed whole and may be kept.
        m_Listed = &object;
        return;
    }
    // Noted before the walk: strokes appended behind this point become the group's listing.
    const size_t steps = m_Content.steps.size(), loose = page.m_Loose.size();
    VisitInside(object, scope);
    // Only a group that shows on the page alone is kept; any other is walked each time.
    if (m_Content.steps.size() != steps) return group.m_Listed.reset();
    now.page.assign(page.m_Loose.begin() + static_cast<ptrdiff_t>(loose), page.m_Loose.end());
    group.m_Listed = std::make_shared<StrokeGroup::Listed>(std::move(now));
    // Settled strokes come before all loose ones, so a group may move to the shelf only when
    // nothing loose precedes it; otherwise the drawing order would change.
    if (loose == 0) {
        page.m_Loose.clear();
        ShelveListed(*group.m_Listed);
    }
    m_Listed = &object;
}

// Behind loose strokes the listing is copied loose. If it already lies on this shelf where the
// settled part ends, only the count moves on; otherwise it is appended. A group of 30 strokes
// noted at 200 is taken over when 200 are settled and the shelf holds at least 230.
void DrawList::AddListed(StrokeGroup::Listed& listed) {
    PageStrokes& page = m_Content.page;
    if (!page.m_Loose.empty()) {
        page.m_Loose.insert(page.m_Loose.end(), listed.page.begin(), listed.page.end());
    } else if (page.m_Shelf && listed.shelf == page.m_Shelf->id && listed.at == page.m_Settled &&
               listed.at + listed.page.size() <= page.m_Shelf->strokes.size()) {
        // Already there from an earlier frame.
        page.m_Settled += listed.page.size();
    } else {
        ShelveListed(listed);
    }
}

struct StrokeShelf::Listed {
    const Camera* camera;
    LayerMask mask;
    uint64_t changes;
    Mat4 toWorld, toPage, worldToPage;
    bool onCarrier;
    /// The finished groups in order, with the index of each among the children and the count of strokes up to and with
    /// it; the other children, which are walked each time, the first `othersBefore` of them before the groups.
    std::vector<std::shared_ptr<StrokeGroup::Listed>> groups;
    // The ends add up: groups of 5, 3 and 4 strokes give 5, 8 and 12.
    std::vector<size_t> groupIndices, groupEnds;
    std::vector<size_t> others;
    size_t othersBefore = 0;
    /// Where on which shelf the groups' strokes were put, all together; none when they were not together.
    std::optional<std::pair<uint64_t, size_t>> placed;

    // The count of changes is left out, since a changed child spoils the listing only from that
    // child on.
    bool SeenAlike(const Listed& other) const {
        return camera == other.camera && mask == other.mask && toWorld == other.toWorld && toPage == other.toPage &&
               worldToPage == other.worldToPage && onCarrier == other.onCarrier;
    }
    size_t Strokes() const { return groupEnds.empty() ? 0 : groupEnds.back(); }
    /// Forgets the children from `index` on.
    void KeepBefore(size_t index) {
        // The indices ascend, so the bound is also a count: of groups at children 1, 2 and 5,
        // index 4 keeps two.
        const auto groupCount = std::ranges::lower_bound(groupIndices, index) - groupIndices.begin();
        groups.resize(static_cast<size_t>(groupCount));
        groupIndices.resize(groups.size());
        groupEnds.resize(groups.size());
        others.resize(static_cast<size_t>(std::ranges::lower_bound(others, index) - others.begin()));
        othersBefore = std::min(othersBefore, others.size());
        // While a group remains, the place holds: the run starts where it did and is only shorter.
        if (groups.empty()) placed.reset();
    }
};

// Null means not known, as nothing was listed yet or the children changed since. An empty vector
// means that no child needed a walk of its own.
const std::vector<size_t>* StrokeShelf::ChildrenBesideGroups() const {
    return m_Listed && m_Listed->changes == Owner().ChildChanges() ? &m_Listed->others : nullptr;
}

// A kept listing is replayed as the leading others, then all groups together, then the remaining
// others, wherever those stood among the groups. Children from the first changed one on are then
// visited in their own order and added to the listing.
void DrawList::VisitShelf(const Object& object, const StrokeShelf& shelf, const DrawScope& scope) {
    DrawComponents(object, scope);
    const auto& children = object.m_Children;
    PageStrokes& page = m_Content.page;
    const StrokeShelf::Listed now{m_Camera,     m_Camera->m_CullingMask, object.m_ChildChanges, scope.toWorld,
                                  scope.toPage, m_WorldToPage,           scope.onCarrier};
    const bool first = !shelf.m_Listed;
    if (first) shelf.m_Listed = std::make_shared<StrokeShelf::Listed>(now);
    StrokeShelf::Listed& listed = *shelf.m_Listed;
    // What still holds of the last listing: all of it, what comes before the first child that changed, or nothing.
    const size_t kept = first || !listed.SeenAlike(now) ? 0
                        : listed.changes == now.changes ? children.size()
                                                        : std::min(object.m_ChangedFrom, children.size());
    // Reset only after it was read above. The largest value stands for no changed child, and the
    // min there brings it down to the child count.
    object.m_ChangedFrom = std::numeric_limits<size_t>::max();
    if (kept < children.size() || listed.changes != now.changes) {
        listed.KeepBefore(kept);
        // The temporary is complete before it is assigned, so moving the vectors out of the
        // listing and back into it loses nothing.
        listed = StrokeShelf::Listed{now.camera,
                                     now.mask,
                                     now.changes,
                                     now.toWorld,
                                     now.toPage,
                                     now.worldToPage,
                                     now.onCarrier,
                                     std::move(listed.groups),
                                     std::move(listed.groupIndices),
                                     std::move(listed.groupEnds),
                                     std::move(listed.others),
                                     listed.othersBefore,
                                     listed.placed};
    }

    for (size_t i = 0; i < listed.othersBefore; ++i) Visit(*children[listed.others[i]], scope);
    const auto& placed = listed.placed;
    // When the whole run lies where the settled part ends, one addition stands for all the groups,
    // however many there are.
    if (placed && page.m_Loose.empty() && page.m_Shelf && placed->first == page.m_Shelf->id &&
        placed->second == page.m_Settled && placed->second + listed.Strokes() <= page.m_Shelf->strokes.size()) {
        page.m_Settled += listed.Strokes();
    } else if (!listed.groups.empty()) {
        for (const auto& group : listed.groups) AddListed(*group);
        // Put one after another, they lie together unless they had to go among fresh strokes.
        listed.placed = page.m_Loose.empty()
                            ? std::optional(std::pair(page.m_Shelf->id, page.m_Settled - listed.Strokes()))
                            : std::nullopt;
    }
    for (size_t i = listed.othersBefore; i < listed.others.size(); ++i) Visit(*children[listed.others[i]], scope);

    // New groups can extend the common run only if the kept ones have one; with no groups kept, a
    // run may start afresh.
    bool together = listed.groups.empty() || listed.placed;
    size_t firstAt = listed.placed ? listed.placed->second : 0;
    for (size_t i = kept; i < children.size(); ++i) {
        FetchAhead(children, i);
        const Object& child = *children[i];
        // Cleared because an earlier sibling may have set it; after the visit it names this child
        // only if the child itself was listed whole.
        m_Listed = nullptr;
        Visit(child, scope);
        // A hidden child is seen again only once it shows, which is a change.
        if (!child.m_Active || child.m_Doomed) continue;
        const auto* group = m_Listed == &child ? child.Get<StrokeGroup>() : nullptr;
        if (!group) {
            if (listed.groups.empty()) ++listed.othersBefore;
            listed.others.push_back(i);
            continue;
        }
        const size_t count = group->m_Listed->page.size();
        // The settled count has already passed this group's strokes, so the run starts that many
        // before it. If the strokes went loose instead, the number is meaningless, and the check
        // below discards it.
        if (listed.groups.empty()) firstAt = page.m_Settled - count;
        listed.groups.push_back(group->m_Listed);
        listed.groupIndices.push_back(i);
        listed.groupEnds.push_back(listed.Strokes() + count);
        // For a run from 200 with 30 strokes, the settled count must now be 230. Strokes settled
        // by another child in between break the run for the rest of this walk.
        together = together && page.m_Loose.empty() && firstAt + listed.Strokes() == page.m_Settled;
        listed.placed = together ? std::optional(std::pair(page.m_Shelf->id, firstAt)) : std::nullopt;
    }
}

void DrawList::ShelveListed(StrokeGroup::Listed& listed) {
    PageStrokes& page = m_Content.page;
    page.Settle(listed.page);
    // Read after settling, which may have put a shelf with another id in place.
    listed.shelf = page.m_Shelf->id;
    listed.at = page.m_Settled - listed.page.size();
}

std::optional<QuadDraw> DrawList::Place(const DrawScope& scope, const Rect& rect, const DrawOptions& options) const {
    QuadDraw quad;
    quad.color = options.color.WithAlpha(options.color.a * scope.alpha);
    quad.additive = options.additive;
    quad.repeats = options.tiling.has_value();
    quad.area = options.tiling.value_or(kWholeTexture);
    // In a picture twice as high as the logical screen, a UI clip from 10 to 50 becomes 20 to 100.
    quad.clip =
        scope.isUi ? Rect{scope.clip.min * m_UiScale, scope.clip.max * m_UiScale} : Rect{{0, 0}, m_Content.size};
    quad.corners = {rect.min, {rect.max.x, rect.min.y}, {rect.min.x, rect.max.y}, rect.max};
    Rect bounds;
    for (Vec2& corner : quad.corners) {
        const Vec4 world = scope.toWorld * Vec4(corner, 0, 1);
        const Vec4 pixel = scope.isUi ? Vec4(Vec2(world) * m_UiScale, 0, 1) : m_Content.worldToPixels * world;
        // One corner level with the camera or behind it drops the whole quad, as the division
        // below would be meaningless. Written this way, the test also catches a w that is not a
        // number.
        if (!(pixel.w > 0)) return std::nullopt;
        corner = Vec2(pixel) / pixel.w;
        bounds.Include(corner);
    }
    const bool visible = quad.color.a > 0 && bounds.Width() > 0 && bounds.Height() > 0 && bounds.Overlaps(quad.clip);
    return visible ? std::optional(quad) : std::nullopt;
}

void DrawList::Add(const DrawScope& scope, const QuadDraw& quad, Sorting sorting) {
    // The index is taken before the quad is added, so it names the one that the next line appends.
    m_Content.steps.push_back({sorting, scope.toWorld[3].z, Kind::Quad, m_Content.quads.size()});
    m_Content.quads.push_back(quad);
}

/// World pictures change size all the time, so their textures come in steps.
Textures::Ref DrawList::SteppedTexture(const Picture& picture, float pixels) {
    constexpr float kStepsPerDoubling = 3;
    constexpr float kSmallest = 16, kLargest = 4096;
    // For 300 pixels, log2 is 8.23, times 3 is 24.69, rounded up to 25, and 2^(25 / 3) gives a
    // texture of 322. Sizes from just over 256 up to there share it.
    const float step = std::ceil(std::log2(std::clamp(pixels, kSmallest, kLargest)) * kStepsPerDoubling);
    return m_Textures.For(picture, static_cast<int>(std::exp2(step / kStepsPerDoubling)), m_Patient);
}

Textures::Ref DrawList::TextureFor(const DrawScope& scope, const Picture& picture, float longSide) {
    return SteppedTexture(picture, longSide * (scope.isUi ? m_UiScale : m_Content.pixelsPerUnit));
}

void DrawList::AddTexture(const DrawScope& scope, Textures::Ref texture, const Rect& rect, const DrawOptions& options) {
    auto quad = Place(scope, rect, options);
    if (!quad) return;
    quad->texture = texture;
    // Needs the texture's own size, so it follows the assignment above.
    if (scope.isUi) SnapToPixels(*quad);
    Add(scope, *quad, options.sorting);
}

DrawScope DrawScope::Unturned() const {
    // The length of a turned axis wobbles in its last bits from one turn to the next; rounded, it stays the same, and
    // so does what is drawn with it.
    const auto steady = [](const Vec4& axis) { return std::round(glm::length(Vec3(axis)) * 4096) / 4096; };
    DrawScope unturned = *this;
    // Only the axis lengths survive: an x axis of (0, 2, 0) becomes (2, 0, 0), and a mirrored axis
    // loses its sign. The position stays as it was.
    unturned.toWorld[0] = {steady(toWorld[0]), 0, 0, 0};
    unturned.toWorld[1] = {0, steady(toWorld[1]), 0, 0};
    return unturned;
}

void DrawList::AddPicture(const DrawScope& scope, const Picture& picture, const Rect& rect,
                          const DrawOptions& options) {
    // Placed here for its size on screen, and so that no texture is asked for when nothing shows;
    // AddTexture places it again.
    const auto quad = Place(scope, rect, options);
    if (!quad) return;
    // UI is sized by its rectangle alone, so that a tile popping in is rasterised once.
    const Vec2 size =
        !scope.isUi ? SideLengths(*quad) : (options.tiling ? picture.PixelSize() : rect.Extent()) * m_UiScale;
    const float longSide = std::max(size.x, size.y);
    AddTexture(scope,
               scope.isUi ? m_Textures.For(picture, static_cast<int>(std::lround(longSide)), false)
                          : SteppedTexture(picture, longSide),
               rect, options);
}

void DrawList::AddShape(const DrawScope& scope, const ShapeStyle& style, const Rect& rect, const DrawOptions& options) {
    // The quad has to cover the glow as well, which lies outside the rectangle.
    const Rect lit = rect.Grown(style.glow);
    auto quad = Place(scope, lit, options);
    if (!quad) return;
    const Vec2 sides = SideLengths(*quad);
    // Turns the style's lengths into pixels. A rectangle of 100 by 50 with glow 10 is lit over 120
    // by 70; drawn at 240 by 140 the scale is 2, and a radius of 40 is capped at 25 and becomes
    // 50.
    const float scale = std::min(sides.x / lit.Width(), sides.y / lit.Height());
    quad->area = Rect::Around({0, 0}, sides);
    quad->shape = style;
    quad->shape.edgeWidth *= scale;
    quad->shape.glow *= scale;
    quad->shape.radius = std::min({style.radius, rect.Width() / 2, rect.Height() / 2}) * scale;
    Add(scope, *quad, options.sorting);
}

void DrawList::AddText(const DrawScope& scope, const std::string& text, float size, TextAlign align, const Rect& rect,
                       const Color& color) {
    constexpr float kShrink = 0.88f, kSmallest = 12;
    // The trial placement keeps text that cannot be seen from being set at all.
    if (text.empty() || !Place(scope, rect, {.color = color})) return;
    const auto set = [&](float points) {
        return m_Textures.For(text, static_cast<int>(std::lround(points * m_UiScale)),
                              static_cast<int>(rect.Width() * m_UiScale), align);
    };
    const auto sizeOf = [&](Textures::Ref ref) { return Vec2(ref.texture->Dimensions()) / m_UiScale; };
    // Text may overhang the height by a quarter of its size before it shrinks. From 20 it can go
    // through 17.6, 15.5 and 13.6 to 11.99, so the last size may end just under the smallest.
    Textures::Ref texture = set(size);
    while (sizeOf(texture).y > rect.Height() + size / 4 && size > kSmallest) texture = set(size *= kShrink);

    const Vec2 extent = sizeOf(texture);
    // Text 120 wide in a rectangle of 200 shifts by -40, 0 or 40 for an align value of 0, 1 or 2.
    const float shift = (rect.Width() - extent.x) / 2 * (static_cast<float>(align) - 1);
    AddTexture(scope, texture, Rect::Around(rect.Center() + Vec2{shift, 0}, extent), {.color = color});
}

void DrawList::AddStroke(const DrawScope& scope, const Stroke& stroke) {
    if (scope.isUi) return;
    // The revision and point count are part of the comparison, so a stroke that changed differs
    // even at the same address.
    StrokeDraw draw{&stroke, stroke.Revision(), stroke.PointCount(), stroke.m_Sorting.order,
                    stroke.m_WorldSpace ? Mat4(1) : scope.toWorld};
    // In perspective, strokes of the page layer become steps of their own, like those of other
    // layers.
    if (stroke.m_Sorting.layer == SortingLayer::Page && !m_Camera->IsPerspective()) {
        // Below the carrier, toPage is free of the carrier's motion, so the transform stays
        // exactly the same while it moves. Going through the world and back would let rounding
        // change its last bits and make the strokes seem new.
        if (m_Camera->m_PageCarrier)
            draw.transform = scope.onCarrier && !stroke.m_WorldSpace ? scope.toPage : m_WorldToPage * draw.transform;
        m_Content.page.m_Loose.push_back(draw);
    } else {
        m_Content.steps.push_back({stroke.m_Sorting, 0, Kind::Stroke, m_Content.strokes.size()});
        m_Content.strokes.push_back(draw);
    }
}

}  // namespace Quorlin
