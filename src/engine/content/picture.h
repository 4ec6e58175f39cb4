#pragma once

#include <memory>
#include <string>

#include "engine/content/bitmap.h"

namespace Quorlin {

class Picture;

/// What images and sprite renderers show. It may be null, and then they show nothing.
using Sprite = std::shared_ptr<const Picture>;

/// A named picture: either fixed pixels, or a drawing that is rasterised at whatever size it is shown.
class Picture {
public:
    static constexpr float kPixelsPerUnit = 100;

    /// What is done to a drawing after it is rasterised.
    enum class Finish {
        Plain,
        Ink,   ///< Brightness becomes opacity: black fills hide the lines behind them and come out transparent.
        Glow,  ///< A halo in the picture's own colours.
    };

    static std::shared_ptr<Picture> FromBitmap(std::string name, Bitmap bitmap);
    /// Null when the text is no SVG with a width and a height.
    static Sprite FromSvg(std::string name, std::string svg, Finish finish);

    const std::string& Name() const { return m_Name; }
    Vec2 PixelSize() const { return m_Size; }
    Vec2 WorldSize() const { return m_Size / kPixelsPerUnit; }
    bool IsDrawing() const { return !m_Svg.empty(); }

    /// The picture with its longer side `longSide` pixels long.
    Bitmap Rasterise(int longSide) const;

    /// The fixed pixels; empty for a drawing. What is changed through `Edit` shows in the next frame.
    const Bitmap& Pixels() const { return m_Bitmap; }
    Bitmap& Edit();

    /// Differs between any two pictures, and between two states of one.
    uint64_t Revision() const { return m_Revision; }
    uint64_t Id() const { return m_Id; }

private:
    static uint64_t NextNumber();

    std::string m_Name;
    Vec2 m_Size{0, 0};
    std::string m_Svg;
    Finish m_Finish = Finish::Plain;
    Bitmap m_Bitmap;
    uint64_t m_Id = NextNumber();
    uint64_t m_Revision = m_Id;
};

}  // namespace Quorlin
