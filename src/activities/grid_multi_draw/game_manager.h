#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/render/sprite_renderer.h"

namespace Quorlin {

/// The four-cell screen's colours and commands.
class GameManager : public Component {
public:
    using ColorTable = std::array<Color, 9>;

    /// The stroke colours; each tool reads one entry.
    static inline ColorTable newLineRandomColor;
    /// Fills the table at random.
    static void SetLineColor();

    /// Black cells, and new colours with every press.
    void SetBlackBG();
    /// The preset backgrounds and stroke colours.
    void SetColorBG();
    /// Also puts `gamePlay` away until a background is chosen.
    void Deletealllines();
    void GoBack();

    ColorTable setLineColor;
    std::vector<Color> setBGColor;  ///< One for each of `bgMaterialColor`.
    std::vector<Handle<ShapeRenderer>> bgMaterialColor;
    Handle<Object> gamePlay;
    Handle<Object> parent;  ///< Of the strokes.
    /// Each shows while its background is chosen.
    Handle<Object> m_BlackMark, m_ColorMark;

private:
    void Start() override { SetBlackBG(); }
    void Update() override;
    void SetMode(bool random);

    bool isRandomColorLine = true;
    static inline const ResetEachRun kReset{newLineRandomColor};

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, gamePlay, parent, m_BlackMark, m_ColorMark); }
};

}  // namespace Quorlin
