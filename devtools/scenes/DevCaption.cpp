/*
 * Builds the caption's own canvas and text object and returns the text, so a caller can change the
 * line later, as LayoutView does.
 */
#include "devtools/scenes/DevCaption.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace devtools {
namespace {

// Canvas units of the 1920x1080 reference: 40 is 3.7 % of the height.
constexpr float kCaptionSize = 40.f;
constexpr engine::Vec2 kCaptionBox{1840.f, 60.f};

} // namespace

engine::ui::Text& AddDevCaption(std::string text) {
    engine::ui::Canvas& canvas = engine::ui::createCanvas("Dev Caption");
    engine::ui::RectTransform& rect = engine::ui::createUIObject("Caption", canvas.object(), kCaptionBox);
    // Both anchors at the top centre keep the box a fixed size and pin it to the upper edge; the
    // negative y offset then lowers it 50 units into view.
    rect.setAnchorMin({0.5f, 1.f});
    rect.setAnchorMax({0.5f, 1.f});
    rect.setAnchoredPosition({0.f, -50.f});
    auto& caption = rect.object().addComponent<engine::ui::Text>();
    caption.setFontSize(kCaptionSize);
    caption.setAlignment(engine::TextAlign::MiddleLeft);
    caption.setColor({0.95f, 0.95f, 0.9f, 1.f});
    caption.setText(std::move(text));
    return caption;
}

} // namespace devtools
