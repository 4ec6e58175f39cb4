#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

/// Panels that stand for what a device's own system would show. They are light and plain, unlike the app's.
namespace Quorlin::system_ui {

inline constexpr Color kPaper = Color::Hex(0xf6f4fc);
inline constexpr Color kInk = Color::Hex(0x241b4d);
inline constexpr Color kAccent = Color::Hex(0x5b3fd9);

/// A canvas that stays across scene loads until it is destroyed. A modal one dims the screen and takes every touch.
Object& Overlay(std::string name, int order, bool modal);
Object& Sheet(Object& parent, std::string name, const Anchors& rect);
Label& Text(Object& parent, std::string name, const Anchors& rect, std::string text, float size = 44);
Button& TextButton(Object& parent, std::string name, const Anchors& rect, std::string text);
/// A paler button, named after its text, for something that leads to a page.
Button& LinkButton(Object& parent, const std::string& text, const Anchors& rect);

}  // namespace Quorlin::system_ui
