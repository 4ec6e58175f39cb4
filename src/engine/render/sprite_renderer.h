#pragma once

#include "engine/content/picture.h"
#include "engine/core/object.h"
#include "engine/render/looks.h"

namespace Quorlin {

/// Shows a picture in the world, centred on its object, at `Picture::WorldSize` times the object's scale.
class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(Sprite sprite = nullptr, Sorting sorting = {})
        : m_Sprite(std::move(sprite)), m_Sorting(sorting) {}

    /// In the object's own space.
    Rect Bounds() const { return Rect::Around({0, 0}, m_Sprite ? m_Sprite->WorldSize() : Vec2(0)); }

    Sprite m_Sprite;
    Sorting m_Sorting;
    Color m_Color = kWhite;
    /// For a round picture: it is shown without its object's turn, which would not show.
    bool m_Upright = false;

private:
    void Draw(const DrawScope& scope) const override;
};

/// Shows a rectangle or circle in the world, centred on its object.
class ShapeRenderer : public Component {
public:
    ShapeRenderer(Vec2 size, const ShapeStyle& style, Sorting sorting = {})
        : m_Size(size), m_Style(style), m_Sorting(sorting) {}

    Vec2 m_Size;
    ShapeStyle m_Style;
    Sorting m_Sorting;
    Color m_Color = kWhite;

private:
    void Draw(const DrawScope& scope) const override;
};

}  // namespace Quorlin
