#pragma once

#include <array>

#include "engine/core/color.h"

/// The app's colours and measures. Lengths are logical pixels.
namespace Quorlin::theme {

inline constexpr Color kNightTop = Color::Hex(0x1a0f45);
inline constexpr Color kNightBottom = Color::Hex(0x07041a);
/// Under the intro clip, which is drawn on it too; the window shows it from its very first picture.
inline constexpr Color kIntroGround = kNightTop;
inline constexpr Color kCard = Color::Hex(0x140d33);
inline constexpr Color kQuietEdge = Color::Hex(0x3d2f8f);
inline constexpr Color kText = Color::Hex(0xf4f1ff);

inline constexpr Color kOrange = Color::Hex(0xff4700);
inline constexpr Color kYellow = Color::Hex(0xffff2b);
inline constexpr Color kLime = Color::Hex(0xb8ff2b);
inline constexpr Color kGreen = Color::Hex(0x00ff00);
inline constexpr Color kCyan = Color::Hex(0x2bffff);
inline constexpr Color kViolet = Color::Hex(0x8a2bff);
inline constexpr Color kMagenta = Color::Hex(0xff00ff);
inline constexpr Color kPink = Color::Hex(0xff0072);

/// Edge colours for a run of cards; neighbours differ.
inline const Color& EdgeColor(int index) {
    static constexpr std::array kEdges{kLime, kOrange, kMagenta, kCyan, kViolet, kYellow, kPink, kGreen};
    return kEdges[static_cast<size_t>(index) % kEdges.size()];
}

inline constexpr float kButtonSize = 132;
inline constexpr float kEdgeWidth = 5;
inline constexpr float kGlow = 22;
inline constexpr float kCornerRadius = 56;
/// What a screen keeps free at its top while the banner shows.
inline constexpr float kBannerRoom = 170;

}  // namespace Quorlin::theme
