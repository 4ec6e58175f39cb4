/*
 * Turns a string of hex colours into brushes for a `StrokeFilters`, and sets the colour that a
 * line template gives its trails. Generated brushes leave their index at 0 until `Awake` numbers
 * the whole list by position.
 */
#include "drawing/mandala/stroke_filters.h"

#include "engine/core/log.h"
#include "engine/render/stroke.h"

namespace Quorlin {

void StrokeFilters::Awake() {
    int index = 0;
    for (StrokeHolder& brush : StrokesType) brush.filterIndex = index++;
}

void Drawing::SetTrailColor(const Template& line, const Color& color) {
    line.Change("color", [color](Object& object) { object.GetInChildren<TrailRenderer>()->SetColor(color); });
}

void StrokeColorGenerator::GenerateStrokeColors() {
    constexpr size_t kDigits = 6;
    if (ClearPrevFiltersWhileGen) RemoveStrokeColors();
    if (!autoSplitHexcode) return;
    hexcodeList.assign(1, "");
    for (const char letter : hexcodeStr) {
        if (letter == breakingChar) {
            hexcodeList.emplace_back();
        } else {
            hexcodeList.back() += letter;
        }
    }
    for (std::string& code : hexcodeList) {
        // Drops just the one character after the sixth, such as a separator: `FF8800,` becomes
        // `FF8800`.
        if (code.size() > kDigits) code.erase(kDigits, 1);
        if (const auto color = Color::Parse("#" + code)) {
            targetFilter->StrokesType.push_back(
                {.FilterName = code, .NumberOfStrokes = NumberOFLines, .FilterUIColor = *color});
        } else {
            Log::Debug("Can't parse {}", code);
        }
    }
}

}  // namespace Quorlin
