/*
 * Sets marked-up text by cutting it into coloured pieces, having each set in white by the caller's
 * function, tinting it and pasting the results together. Pieces join into words and words into
 * lines, so a colour change inside a word neither adds a gap nor allows a line break.
 */
#include "engine/render/rich_text.h"

#include <utility>

#include "engine/core/text.h"

namespace Quorlin::RichText {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
/// Pure blue cannot be read on the app's dark panels.
constexpr Color kBlue = Color::Hex(0x62b8ff);

// `startsWord` is false for a piece that follows the last one without a blank, such as a full stop
// right after a closing tag.
struct Piece {
    std::string text;
    Color color;
    bool startsWord;
};

std::vector<Piece> Parse(std::string_view text) {
    std::vector<Piece> pieces;
    Color color = kWhite;
    for (bool startsWord = true; !text.empty();) {
        size_t length = 1;
        if (text.starts_with(kClose)) {
            length = kClose.size();
            color = kWhite;
        } else if (text.starts_with(kOpen) && Contains(text, ">")) {
            length = text.find('>') + 1;
            // A blue opening tag has 12 characters: 7 for the prefix, 4 for the name and 1 for the
            // bracket.
            const auto name = text.substr(kOpen.size(), length - kOpen.size() - 1);
            color = name == "blue" ? kBlue : Color::Parse(name).value_or(kWhite);
        } else if (text[0] == ' ' || text[0] == '\n') {
            startsWord = true;
        } else {
            // Searching from the second character guarantees progress: a stray bracket that opens
            // no tag becomes ordinary text.
            length = std::min(text.find_first_of(" \n<", 1), text.size());
            pieces.push_back({std::string(text.substr(0, length)), color, std::exchange(startsWord, false)});
        }
        text.remove_prefix(length);
    }
    return pieces;
}

Bitmap Joined(const Bitmap& left, int gap, const Bitmap& right) {
    Bitmap both({left.Width() + gap + right.Width(), std::max(left.Height(), right.Height())});
    both.Overlay(left, {0, 0});
    both.Overlay(right, {left.Width() + gap, 0});
    return both;
}

}  // namespace

bool HasMarkup(std::string_view text) { return Contains(text, kOpen) && Contains(text, kClose); }

Bitmap Set(std::string_view text, int width, TextAlign align,
           const std::function<Bitmap(const std::string&)>& setPlain) {
    std::vector<Bitmap> words;
    for (const Piece& piece : Parse(text)) {
        Bitmap set = setPlain(piece.text);
        for (Rgba& pixel : set.Pixels()) pixel = piece.color.WithAlpha(piece.color.a * pixel.a / 255).ToRgba();
        if (piece.startsWord) words.emplace_back();
        words.back() = Joined(words.back(), 0, set);
    }

    const Size blank = setPlain(" ").Dimensions();
    std::vector<Bitmap> lines;
    for (const Bitmap& word : words) {
        // A line of 60 pixels, a blank of 5 and a word of 35 just fit into 100. A word wider than
        // a line gets one to itself.
        if (lines.empty() || lines.back().Width() + blank.x + word.Width() > width) {
            lines.push_back(word);
        } else {
            lines.back() = Joined(lines.back(), blank.x, word);
        }
    }

    // Text of nothing but tags or blanks gives no lines, so the height is raised to 1.
    Bitmap block(glm::max(Size{width, blank.y * static_cast<int>(lines.size())}, 1));
    for (int i = 0; i < std::ssize(lines); ++i) {
        block.Overlay(lines[i], {(width - lines[i].Width()) * static_cast<int>(align) / 2, i * blank.y});
    }
    return block;
}

}  // namespace Quorlin::RichText
