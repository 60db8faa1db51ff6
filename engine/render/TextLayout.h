#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of one line in one colour and face, at x pixels from the line's start.
struct TextSegment {
    std::string text;
    Color color;
    float x = 0.f;
    float width = 0.f;
    // Its size resolved: never 0 when the metrics know the base size.
    TextFace face{};
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0.f;
    // The tallest face on the line (the base line height for a plain or empty line).
    float height = 0.f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0.f;
    // Widest line by the sum of the line heights.
    Vec2 size{};
};

// How a backend measures: the pixel width of a string at the layout's font size and the line
// height there. Runs in another face use faceWidth when given, else the plain width scaled by
// their size over fontSize; their lines are taller in proportion to their size.
struct TextMetrics {
    std::function<float(std::string_view)> width;
    float lineHeight = 0.f;
    float fontSize = 0.f;
    std::function<float(std::string_view, const TextFace&)> faceWidth{};
};

// Breaks runs into lines at '\n' and, with wrapWidth > 0, between words so that lines fit
// (a single word wider than the box gets a line of its own). Spaces at a wrap are dropped.
TextLayout layoutText(const std::vector<TextRun>& runs, float wrapWidth, const TextMetrics& metrics);

// Where a line starts and where the block's top is, in a box with the given alignment
// (pixels, y up; the box is given by its centre and size).
float alignedLineX(TextAlign align, float boxLeft, float boxWidth, float lineWidth);
float alignedBlockTop(TextAlign align, float boxBottom, float boxHeight, float blockHeight);

// Code points in UTF-8 text (the null backend's width metric counts them).
std::size_t utf8Length(std::string_view text);

} // namespace engine
