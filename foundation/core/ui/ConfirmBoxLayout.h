#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"

#include <functional>
#include <string>

// What the message box shows, as its layout needs it.
struct ConfirmBoxContent {
    std::string title;
    std::string message;
    std::string yes;
    std::string no;
    bool yesShown = false;
    bool noShown = false;
    bool closeShown = false;
};

// Sizes of the box, in canvas units (the canvas is 1920x1080 units at any window size).
struct ConfirmBoxMetrics {
    float minWidth = 760.f;
    float maxWidth = 1400.f;
    float maxHeight = 940.f;
    float buttonHeight = 116.f;
    float minButtonWidth = 280.f;
    float closeSize = 88.f;
    // The close button's distance from the panel's top and right edges.
    float closeMargin = 18.f;
    // The most lines a title takes before it shrinks.
    int titleLines = 2;
};

// The panel's size and its parts' rectangles, in the panel's space (origin at its centre, y up).
// Hidden parts get empty rectangles.
struct ConfirmBoxRects {
    engine::Vec2 panel{};
    engine::ui::Rect title;
    engine::ui::Rect message;
    engine::ui::Rect yes;
    engine::ui::Rect no;
    engine::ui::Rect close;
};

// Measures a text of one style wrapped at a width (0: one line), in canvas units.
using MeasureText = std::function<engine::Vec2(const std::string& text, const engine::ui::TextStyle& style, float wrap)>;

// Lays the box out top to bottom: title (clear of the close button), message, then the buttons
// in a row. The panel grows with its texts up to the maximum size; past it, the texts keep their
// rectangles and shrink to fit them (their best fit). A part that is hidden or empty takes no
// space.
ConfirmBoxRects layoutConfirmBox(const ConfirmBoxContent& content, const engine::ui::Theme& theme,
                                 const MeasureText& measure, const ConfirmBoxMetrics& metrics = {});
