#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing and shows the last frame's list, so headless tests can see what would have
// been drawn (not a copy: the render system keeps the list it drew until its next draw). Text
// is measured with a fixed metric close to DejaVu Sans: each code point is
// kGlyphWidth * fontSize wide and a line is kLineHeight * fontSize tall.
class NullRenderBackend final : public RenderBackend {
public:
    static constexpr float kGlyphWidth = 0.55f;
    static constexpr float kLineHeight = 1.2f;

    bool headless() const override { return true; }
    void beginFrame(Color clear) override {
        clear_ = clear;
        ++frames_;
    }
    void draw(const DrawList& list) override { last_ = &list; }
    void endFrame() override {}
    Vec2 measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) override;
    using RenderBackend::measureText;
    bool screenshot(const std::string& path) override;

    const DrawList& lastDrawList() const { return last_ ? *last_ : none_; }
    Color lastClearColor() const { return clear_; }
    int frames() const { return frames_; }

private:
    const DrawList* last_ = nullptr;
    DrawList none_;
    Color clear_{};
    int frames_ = 0;
};

} // namespace engine
