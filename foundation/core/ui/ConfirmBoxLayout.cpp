#include "foundation/core/ui/ConfirmBoxLayout.h"

#include <algorithm>

namespace {

using engine::ui::Rect;

// Text drawn at small window sizes rounds to whole pixel sizes and hinted glyphs, a few per cent
// wider than measured in canvas units: texts get that much room to spare.
constexpr float kSlack = 1.1f;

// A rectangle of the given size whose top edge is `top` below the panel's top, centred on x.
Rect below(float panelHeight, float top, float centerX, float width, float height) {
    return {centerX - width * 0.5f, panelHeight * 0.5f - top - height, width, height};
}

} // namespace

ConfirmBoxRects layoutConfirmBox(const ConfirmBoxContent& content, const engine::ui::Theme& theme,
                                 const MeasureText& measure, const ConfirmBoxMetrics& m) {
    const float pad = theme.padding;
    const float gap = theme.spacing;
    const bool hasTitle = !content.title.empty();
    const bool hasMessage = !content.message.empty();
    const int buttons = (content.yesShown ? 1 : 0) + (content.noShown ? 1 : 0);
    // The close button sits in the top-right corner; the title keeps clear of it on both sides,
    // so it stays centred.
    const float closeReserve = content.closeShown ? m.closeSize + m.closeMargin : 0.f;

    // Width: what the texts want on one line, within the limits.
    float want = 0.f;
    if (hasTitle) want = std::max(want, measure(content.title, theme.title, 0.f).x * kSlack + 2.f * closeReserve);
    if (hasMessage) want = std::max(want, measure(content.message, theme.body, 0.f).x * kSlack);
    float buttonWidth = m.minButtonWidth;
    auto labelWidth = [&](const std::string& text, const engine::ui::ButtonStyle& style) {
        return measure(text, style.label, 0.f).x * kSlack + 2.f * style.padding.x;
    };
    if (content.yesShown) buttonWidth = std::max(buttonWidth, labelWidth(content.yes, theme.primary));
    if (content.noShown) buttonWidth = std::max(buttonWidth, labelWidth(content.no, theme.secondary));
    const float maxInner = m.maxWidth - 2.f * pad;
    if (buttons > 0) {
        buttonWidth = std::min(buttonWidth, (maxInner - gap * static_cast<float>(buttons - 1)) / static_cast<float>(buttons));
        want = std::max(want, buttonWidth * static_cast<float>(buttons) + gap * static_cast<float>(buttons - 1));
    }
    const float width = std::clamp(want + 2.f * pad, m.minWidth, m.maxWidth);
    const float inner = width - 2.f * pad;

    // Heights at the styles' full sizes, wrapped at the width they get.
    const float titleWidth = std::max(inner - 2.f * closeReserve, inner * 0.5f);
    float titleHeight = 0.f;
    if (hasTitle) {
        float line = measure("Ag", theme.title, 0.f).y;
        titleHeight =
            std::min(measure(content.title, theme.title, titleWidth / kSlack).y, line * static_cast<float>(m.titleLines));
    }
    // Without a title the close button still needs its corner.
    const float topBand = std::max(titleHeight, content.closeShown ? m.closeSize + m.closeMargin - pad : 0.f);
    float messageHeight = hasMessage ? measure(content.message, theme.body, inner / kSlack).y : 0.f;
    const float buttonBand = buttons > 0 ? m.buttonHeight : 0.f;

    auto gaps = [&] {
        int parts = (topBand > 0.f ? 1 : 0) + (messageHeight > 0.f ? 1 : 0) + (buttonBand > 0.f ? 1 : 0);
        return gap * static_cast<float>(std::max(parts - 1, 0));
    };
    float height = 2.f * pad + topBand + messageHeight + buttonBand + gaps();
    if (height > m.maxHeight) {
        // Past the maximum the message gives up the room; its text shrinks into what is left.
        messageHeight = std::max(0.f, messageHeight - (height - m.maxHeight));
        height = m.maxHeight;
    }
    height = std::max(height, 2.f * pad + m.buttonHeight);

    ConfirmBoxRects out;
    out.panel = {width, height};
    float top = pad;
    if (topBand > 0.f) {
        if (hasTitle) out.title = below(height, top + (topBand - titleHeight) * 0.5f, 0.f, titleWidth, titleHeight);
        top += topBand + gap;
    }
    if (messageHeight > 0.f) {
        out.message = below(height, top, 0.f, inner, messageHeight);
        top += messageHeight + gap;
    }
    if (buttons > 0) {
        // Buttons sit at the bottom, so a shrunk message leaves no hole under them.
        float buttonsTop = height - pad - m.buttonHeight;
        float rowWidth = buttonWidth * static_cast<float>(buttons) + gap * static_cast<float>(buttons - 1);
        float x = -rowWidth * 0.5f + buttonWidth * 0.5f;
        if (content.yesShown) {
            out.yes = below(height, buttonsTop, x, buttonWidth, m.buttonHeight);
            x += buttonWidth + gap;
        }
        if (content.noShown) out.no = below(height, buttonsTop, x, buttonWidth, m.buttonHeight);
    }
    if (content.closeShown) {
        out.close = {width * 0.5f - m.closeMargin - m.closeSize, height * 0.5f - m.closeMargin - m.closeSize,
                     m.closeSize, m.closeSize};
    }
    return out;
}
