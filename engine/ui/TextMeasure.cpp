/*
 * Estimates the size of a text from fixed proportions of the font size, for use when no UI system
 * can measure it. Callers go through measureText(), which chooses between the two.
 */
#include "engine/ui/TextMeasure.h"

#include "engine/ui/UISystem.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace engine::ui {
namespace {

constexpr float kCharWidth = 0.55f;
constexpr float kLineHeight = 1.2f;

std::size_t codepoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        // Counts the bytes that are not UTF-8 continuation bytes, so a two-byte "é" counts as one
        // character.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

Vec2 approximateTextSize(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) {
    std::string all;
    // Runs are joined first because a word or line may cross from one run into the next. Their
    // faces do not affect the estimate.
    for (const TextRun& run : runs) all += run.text;
    if (all.empty()) return {};
    float charWidth = kCharWidth * fontSize;
    float widest = 0.f;
    int lines = 0;
    std::size_t start = 0;
    // The <= lets a trailing newline count as a further empty line: "a\n" has two lines.
    while (start <= all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string_view line(all.data() + start, end - start);
        ++lines;
        float width = static_cast<float>(codepoints(line)) * charWidth;
        if (wrapWidth > 0.f && width > wrapWidth) {
            // Greedy: words go on the current line while they fit.
            float current = 0.f;
            std::size_t pos = 0;
            while (pos < line.size()) {
                std::size_t space = line.find(' ', pos);
                if (space == std::string_view::npos) space = line.size();
                float word = static_cast<float>(codepoints(line.substr(pos, space - pos))) * charWidth;
                float withSpace = current > 0.f ? current + charWidth + word : word;
                // At font size 10 a character is 5.5 wide, so "aa bb" needs 27.5. With a wrap
                // width of 20 it becomes two lines, giving 11 by 24. A first word is placed
                // whatever its width, so one long word can exceed the wrap width.
                if (current > 0.f && withSpace > wrapWidth) {
                    widest = std::max(widest, current);
                    ++lines;
                    current = word;
                } else {
                    current = withSpace;
                }
                pos = space + 1;
            }
            widest = std::max(widest, current);
        } else {
            widest = std::max(widest, width);
        }
        // Steps past the newline, or past the end of the text, which ends the loop.
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * kLineHeight * fontSize};
}

Vec2 measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) {
    if (const UISystem* ui = UISystem::find()) return ui->measureText(runs, fontSize, wrapWidth);
    return approximateTextSize(runs, fontSize, wrapWidth);
}

} // namespace engine::ui
