#pragma once

#include "frame/kit/screens.h"

/// The pieces that the menus are built from.
namespace Quorlin::menu {

/// A menu's panel makes room for the banner by putting its top offset at minus this...
inline constexpr float kTopUnderBanner = 250;
/// ...or, on the home and settings screens, rises by this when there is none.
inline constexpr float kRiseWithoutBanner = 300;

inline constexpr float kHeaderHeight = 210;

/// A camera, a canvas with the night sky, and an object for the screen's behaviour.
struct Page {
    explicit Page(Scene& scene);

    /// Fills the safe area from `gap` below its top. Anchored so that `kit::ShowBannerAbove` makes exactly the room
    /// needed.
    Object& AddLoweringPanel(std::string name, float gap = 0) const;
    /// The same for `kit::ShowBannerOrRaise`.
    Object& AddRisingPanel() const;

    Object& controller;
    Object& canvas;
    Object& safeArea;
};

/// A title across the top of `panel`, and the back button, which is returned.
Button& AddHeader(Object& panel, std::string title);

/// The width of a tile when `columns` of them share the screen's width.
float TileWidth(int columns);
inline constexpr float kTileGap = 40;

/// A vertical list with a scrollbar, which fills `parent` from `gap` below its top.
ScrollView& AddList(Object& parent, float gap, Vec2 cell, int columns);
/// A list of square tiles, as many to a row as suit the screen.
ScrollView& AddTileGrid(Object& parent, float gap);

/// A part of the parent, given as fractions of it.
inline Anchors Part(Vec2 min, Vec2 max) { return {.min = min, .max = max}; }

}  // namespace Quorlin::menu
