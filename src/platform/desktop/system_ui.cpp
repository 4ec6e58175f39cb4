/*
 * Building blocks for system-like panels: callers create an overlay, put a sheet on it, and fill
 * the sheet with text and buttons. Each function returns what it made, so that the caller can
 * nest, recolour or subscribe to it.
 */
#include "platform/desktop/system_ui.h"

namespace Quorlin::system_ui {

Object& Overlay(std::string name, int order, bool modal) {
    Object& canvas = Canvas::Create(std::move(name), order);
    canvas.KeepAcrossScenes();
    if (modal) canvas.Add<Panel>(ShapeStyle{.fill = kBlack.WithAlpha(0.7f)});
    return canvas;
}

Object& Sheet(Object& parent, std::string name, const Anchors& rect) {
    Object& sheet = parent.AddChild(std::move(name), rect);
    sheet.Add<Panel>(ShapeStyle{.fill = kPaper, .radius = 40});
    return sheet;
}

Label& Text(Object& parent, std::string name, const Anchors& rect, std::string text, float size) {
    return parent.AddChild(std::move(name), rect).Add<Label>(std::move(text), size, kInk);
}

Button& TextButton(Object& parent, std::string name, const Anchors& rect, std::string text) {
    Object& button = parent.AddChild(std::move(name), rect);
    button.Add<Panel>(ShapeStyle{.fill = kAccent, .radius = ShapeStyle::kRound});
    // Text colours its label with kInk, so it is changed to white afterwards to stand out on the
    // accent colour.
    Text(button, "Text", Anchors::Fill(20), std::move(text)).m_Color = kWhite;
    return button.Add<Button>();
}

Button& LinkButton(Object& parent, const std::string& text, const Anchors& rect) {
    Button& button = TextButton(parent, text, rect, text);
    // Recolours the button that TextButton has just built. Neither lookup is checked for null:
    // they rely on TextButton putting a Panel on the button's own object and a Label in a child.
    button.Owner().Get<Panel>()->m_Style.fill = Mix(kPaper, kAccent, 0.12f);
    button.Owner().GetInChildren<Label>()->m_Color = kAccent;
    return button;
}

}  // namespace Quorlin::system_ui
