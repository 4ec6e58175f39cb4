#pragma once

#include <optional>

#include "engine/content/picture.h"
#include "engine/core/object.h"
#include "engine/render/looks.h"

namespace Quorlin {

/// Something that fills a UI object's rectangle. By itself it shows nothing and only catches touches.
class Graphic : public Component {
public:
    Color m_Color = kWhite;  ///< Multiplies the graphic's own colours.
    /// Whether touches stop here, however transparent it is. On for panels and bare graphics, off for images and
    /// labels.
    bool m_RaycastTarget = true;
};

class Panel : public Graphic {
public:
    explicit Panel(const ShapeStyle& style) : m_Style(style) {}
    ShapeStyle m_Style;

private:
    void Draw(const DrawScope& scope) const override;
};

/// A picture, as large as fits without stretching it.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = nullptr, const Color& color = kWhite) : m_Sprite(std::move(sprite)) {
        m_Color = color;
        m_RaycastTarget = false;
    }

    Sprite m_Sprite;
    /// When set, the picture repeats over the whole rectangle, which shows this range of copies.
    std::optional<Rect> m_UvRect;

private:
    void Draw(const DrawScope& scope) const override;
};

/// Text, centred vertically. It wraps at the rectangle's width and shrinks rather than overflow.
class Label : public Graphic {
public:
    Label(std::string text, float size, const Color& color = kWhite, TextAlign align = TextAlign::Center)
        : m_Text(std::move(text)), m_Size(size), m_Align(align) {
        m_Color = color;
        m_RaycastTarget = false;
    }

    std::string m_Text;
    float m_Size;
    TextAlign m_Align;

private:
    void Draw(const DrawScope& scope) const override;
};

}  // namespace Quorlin
