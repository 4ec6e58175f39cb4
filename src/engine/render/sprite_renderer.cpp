/*
 * Hands a sprite or shape, centred on its object's origin, to the scope's draw list with its
 * colour and sorting; a null sprite adds nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace Quorlin {

void SpriteRenderer::Draw(const DrawScope& scope) const {
    if (!m_Sprite) return;
    scope.list.AddPicture(m_Upright ? scope.Unturned() : scope, *m_Sprite, Bounds(),
                          {.color = m_Color, .sorting = m_Sorting});
}

void ShapeRenderer::Draw(const DrawScope& scope) const {
    scope.list.AddShape(scope, m_Style, Rect::Around({0, 0}, m_Size), {.color = m_Color, .sorting = m_Sorting});
}

}  // namespace Quorlin
