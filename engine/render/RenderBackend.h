#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What draws a frame's sorted draw list: the window's renderer, or nothing (headless).
// Each frame: beginFrame, draw, optionally screenshot, endFrame.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual bool headless() const = 0;
    virtual void beginFrame(Color clear) = 0;
    virtual void draw(const DrawList& list) = 0;
    // Presents the frame.
    virtual void endFrame() = 0;
    // Pixel size of laid-out text (the UI sizes its boxes with it); wrapWidth <= 0: no wrap.
    virtual Vec2 measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) = 0;
    Vec2 measureText(std::string_view text, float fontSize, float wrapWidth = 0.f) {
        return measureText(std::vector<TextRun>{{std::string(text), Color::white()}}, fontSize, wrapWidth);
    }
    // Saves what has been drawn this frame as a PNG; false when there is nothing to save.
    virtual bool screenshot(const std::string& path) = 0;
};

} // namespace engine
