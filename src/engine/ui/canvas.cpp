/*
 * Finds and orders the canvases among the root's children anew at each call, while groups and
 * masks work by altering the draw scope that they are handed.
 */
#include "engine/ui/canvas.h"

#include "engine/render/draw_list.h"

namespace Quorlin {

Object& Canvas::Create(std::string name, int order) {
    Object& object = World::Root().AddChild(std::move(name), Anchors::Fill());
    object.Add<Canvas>(order);
    return object;
}

std::vector<Object*> Canvas::BackToFront() {
    std::vector<Object*> canvases;
    for (int i = 0; i < World::Root().ChildCount(); ++i) {
        Object& object = World::Root().Child(i);
        const Canvas* canvas = object.IsUi() ? object.Get<Canvas>() : nullptr;
        if (canvas && canvas->IsRunning()) canvases.push_back(&object);
    }
    // Stable, so canvases of equal order keep their order as children.
    std::ranges::stable_sort(canvases, {}, [](const Object* object) { return object->Get<Canvas>()->m_Order; });
    return canvases;
}

void CanvasGroup::PrepareDraw(DrawScope& scope) const { scope.alpha *= m_Alpha; }

void Mask::PrepareDraw(DrawScope& scope) const {
    // Intersecting means that a nested mask can only narrow the outer one's area.
    scope.clip = scope.clip.Intersection(Apply(scope.toWorld, Owner().LocalRect()));
}

}  // namespace Quorlin
