#include "engine/ui/graphics.h"

#include "engine/render/draw_list.h"

namespace Quorlin {

void Panel::Draw(const DrawScope& scope) const {
    scope.list.AddShape(scope, m_Style, Owner().LocalRect(), {.color = m_Color});
}

void Image::Draw(const DrawScope& scope) const {
    if (!m_Sprite) return;
    Rect rect = Owner().LocalRect();
    if (!m_UvRect) {
        const Vec2 fit = rect.Extent() / m_Sprite->PixelSize();
        rect = Rect::Around(rect.Center(), m_Sprite->PixelSize() * std::min(fit.x, fit.y));
    }
    scope.list.AddPicture(scope, *m_Sprite, rect, {.color = m_Color, .tiling = m_UvRect});
}

void Label::Draw(const DrawScope& scope) const {
    scope.list.AddText(scope, m_Text, m_Size, m_Align, Owner().LocalRect(), m_Color);
}

}  // namespace Quorlin
