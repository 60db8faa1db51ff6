/*
 * Measures text by a fixed width per code point, needing no font or window, and refuses
 * screenshots.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

namespace engine {

Vec2 NullRenderBackend::measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) {
    TextMetrics metrics{
        [fontSize](std::string_view s) { return static_cast<float>(utf8Length(s)) * kGlyphWidth * fontSize; },
        kLineHeight * fontSize, fontSize, {}};
    return layoutText(runs, wrapWidth, metrics).size;
}

bool NullRenderBackend::screenshot(const std::string& path) {
    Log::warning("no screenshot saved to ", path, ": nothing is drawn without a window");
    return false;
}

} // namespace engine
