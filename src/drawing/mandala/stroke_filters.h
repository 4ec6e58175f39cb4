#pragma once

#include "engine/content/picture.h"
#include "engine/core/color.h"
#include "engine/core/template.h"

namespace Quorlin {
inline namespace Mandala {
inline namespace Drawing {

/// A scene's brushes.
class StrokeFilters : public Component {
public:
    struct StrokeHolder {
        std::string FilterName = {};
        Template LineRendererPref = {};
        int NumberOfStrokes = 0;  ///< Copies of each stroke.
        int filterIndex = 0;
        Sprite FilterUIImage = {};
        Color FilterUIColor = kWhite;
    };

    /// What a brush draws with in a scene that has `filters`, or none. It may be empty.
    static Template TemplateOf(const StrokeHolder& brush, const StrokeFilters* filters) {
        return filters && filters->OverrideLinePrefab ? filters->LinePrefab : brush.LineRendererPref;
    }

    bool OverrideLinePrefab = false;
    Template LinePrefab;
    std::vector<StrokeHolder> StrokesType;

private:
    void Awake() override;
};

/// The whole degrees from one copy of a stroke to the next; 0 without copies.
inline float AngleStep(int copies) {
    const int degrees = copies > 0 ? 360 / copies : 0;
    return static_cast<float>(degrees);
}

/// Gives the trail of every line made from now on this colour of its own.
void SetTrailColor(const Template& line, const Color& color);

}  // namespace Drawing
}  // namespace Mandala

inline namespace CustomTools {

/// Fills a brush list from a string of hex colours, for a scene's builder. The brushes have no template of their own.
struct StrokeColorGenerator {
    void GenerateStrokeColors();
    void RemoveStrokeColors() const { targetFilter->StrokesType.clear(); }

    Handle<StrokeFilters> targetFilter;
    std::string hexcodeStr = {};
    std::vector<std::string> hexcodeList = {};
    char breakingChar = '#';
    bool autoSplitHexcode = true;
    bool ClearPrevFiltersWhileGen = true;
    int NumberOFLines = 16;
};

}  // namespace CustomTools
}  // namespace Quorlin
