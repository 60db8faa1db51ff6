/*
 * Breaks styled runs into positioned lines and does the arithmetic that aligns them in a box.
 * layoutText cuts each run into words with their leading spaces and feeds them to a builder, which
 * adds up word widths to decide on wraps and merges neighbours of the same colour and face into
 * one segment. Widths are provisional until finish() measures the merged segments again and sets
 * positions, line heights and the total size.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps a reference to the metrics, which must outlive it. There is at least one line from the
// constructor on, so back() is valid, and empty text gives one empty line.
class LineBuilder {
public:
    LineBuilder(float wrapWidth, const TextMetrics& metrics) : wrap_(wrapWidth), metrics_(metrics) {
        layout_.lineHeight = metrics.lineHeight;
        layout_.lines.emplace_back();
    }

    // A word with the spaces before it; wraps first when it would overflow the line.
    void word(std::string_view spaces, std::string_view text, Color color, const TextFace& face) {
        TextLine& line = layout_.lines.back();
        float spaceWidth = spaces.empty() ? 0.f : width(spaces, face);
        float wordWidth = text.empty() ? 0.f : width(text, face);
        // A line needs a segment before it can wrap, so an overlong word at the start of a line
        // stays there. With a wrap width of 100, a line at 70, a space of 5 and a word of 30 make
        // 105, so the word opens a new line at width 30; a total of exactly 100 still fits. Spaces
        // without a word don't wrap.
        if (wrap_ > 0.f && !line.segments.empty() && line.width + spaceWidth + wordWidth > wrap_ && !text.empty()) {
            // This may reallocate the list and leave the reference above dangling, so append looks
            // up the last line for itself.
            newLine();
            append("", text, wordWidth, color, face);
            return;
        }
        append(spaces, text, spaceWidth + wordWidth, color, face);
    }

    void newLine() { layout_.lines.emplace_back(); }

    // The run's face with its size filled in.
    TextFace resolve(TextFace face) const {
        // Filling in the size here gives a run without a size and one that states the base size
        // the same value, so append need not split them for it.
        if (face.size <= 0.f) face.size = metrics_.fontSize;
        return face;
    }

    // Moves the layout out, so the builder can't be used afterwards.
    TextLayout finish() {
        float widest = 0.f;
        float height = 0.f;
        for (TextLine& line : layout_.lines) {
            // Re-measure merged segments so that their positions follow the real glyph run.
            float x = 0.f;
            line.height = layout_.lineHeight;
            for (TextSegment& s : line.segments) {
                s.x = x;
                s.width = width(s.text, s.face);
                x += s.width;
                line.height = std::max(line.height, lineHeight(s.face));
            }
            line.width = x;
            widest = std::max(widest, x);
            height += line.height;
        }
        layout_.size = {widest, height};
        return std::move(layout_);
    }

private:
    bool plain(const TextFace& face) const {
        return !face.bold && !face.italic && (face.size <= 0.f || face.size == metrics_.fontSize);
    }

    // Falls back to 1 when either size is unknown, which also avoids a division by zero.
    float scale(const TextFace& face) const {
        return face.size > 0.f && metrics_.fontSize > 0.f ? face.size / metrics_.fontSize : 1.f;
    }

    // Without faceWidth, bold and italic measure like plain text and only the size counts: 100
    // pixels at base size 20 become 150 at size 30.
    float width(std::string_view text, const TextFace& face) const {
        if (plain(face)) return metrics_.width(text);
        if (metrics_.faceWidth) return metrics_.faceWidth(text, face);
        return metrics_.width(text) * scale(face);
    }

    float lineHeight(const TextFace& face) const { return metrics_.lineHeight * scale(face); }

    void append(std::string_view spaces, std::string_view text, float width, Color color, const TextFace& face) {
        TextLine& line = layout_.lines.back();
        if (line.segments.empty() || !(line.segments.back().color == color) || !(line.segments.back().face == face)) {
            line.segments.push_back({std::string(), color, 0.f, 0.f, face});
        }
        line.segments.back().text.append(spaces).append(text);
        // A sum of separately measured pieces, good enough for the wrap test; finish() replaces
        // it.
        line.width += width;
    }

    float wrap_;
    const TextMetrics& metrics_;
    TextLayout layout_;
};

} // namespace

TextLayout layoutText(const std::vector<TextRun>& runs, float wrapWidth, const TextMetrics& metrics) {
    LineBuilder builder(wrapWidth, metrics);
    for (const TextRun& run : runs) {
        TextFace face = builder.resolve(run.face);
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                builder.newLine();
                rest.remove_prefix(1);
                continue;
            }
            // Each pass takes the spaces and the word after them: "ab  cd" gives "ab", then two
            // spaces with "cd". Spaces before a newline or at the end of the run come with an
            // empty word. The first character is not a newline here, so at least one is consumed
            // and the loop ends.
            std::size_t wordStart = rest.find_first_not_of(' ');
            if (wordStart == std::string_view::npos) wordStart = rest.size();
            std::size_t wordEnd = rest.find_first_of(" \n", wordStart);
            if (wordEnd == std::string_view::npos) wordEnd = rest.size();
            builder.word(rest.substr(0, wordStart), rest.substr(wordStart, wordEnd - wordStart), run.color, face);
            rest.remove_prefix(wordEnd);
        }
    }
    return builder.finish();
}

float alignedLineX(TextAlign align, float boxLeft, float boxWidth, float lineWidth) {
    switch (align) {
    case TextAlign::UpperLeft:
    case TextAlign::MiddleLeft:
    case TextAlign::LowerLeft:
        return boxLeft;
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
        // A box from 10 with width 100 and a line of 40 gives 40. A line wider than the box sticks
        // out equally on both sides.
        return boxLeft + (boxWidth - lineWidth) * 0.5f;
    default:
        return boxLeft + boxWidth - lineWidth;
    }
}

// With y up, a box from 0 to 100 and a block of 40 put the top at 100, 70 or 40 for upper, middle
// and lower alignment.
float alignedBlockTop(TextAlign align, float boxBottom, float boxHeight, float blockHeight) {
    switch (align) {
    case TextAlign::UpperLeft:
    case TextAlign::UpperCenter:
    case TextAlign::UpperRight:
        return boxBottom + boxHeight;
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
        return boxBottom + (boxHeight + blockHeight) * 0.5f;
    default:
        return boxBottom + blockHeight;
    }
}

std::size_t utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx and are not counted, so the bytes C3 A9 count
        // as one. Malformed text is not detected.
        if ((c & 0xc0) != 0x80) ++n;
    }
    return n;
}

} // namespace engine
