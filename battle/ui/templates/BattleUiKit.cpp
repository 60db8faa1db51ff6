/*
 * Turns a size, a colour and a position into ready UI objects for the battle's panels. The helpers
 * take sprites, text styles and button looks from the shared theme, create the object through the
 * engine's factories, then set what the battle needs on top. Most place their result through
 * Place, and Bar and Window are put together from smaller pieces. The returned references point to
 * objects that belong to the tree under the given parent.
 */
#include "battle/ui/templates/BattleUiKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"

namespace BattleUiKit {

namespace {

using engine::Vec2;
namespace ui = engine::ui;

} // namespace

// The palette name is resolved here and the colour kept by value, so a Tint made earlier does not
// follow a later change of the theme.
Tint::Tint(std::string_view paletteName) : color_(ui::Theme::get().colour(paletteName)) {}

// With the pivot on the anchor, pos is the gap between matching corners: anchor {1, 0} and pos
// {-30, 30} put the rect's lower right corner 30 units in from the parent's.
void Place(ui::RectTransform& rect, Vec2 pos, Vec2 anchor) {
    rect.setAnchors(anchor, anchor);
    rect.setPivot(anchor);
    rect.setAnchoredPosition(pos);
}

ui::RectTransform& Node(const std::string& name, engine::Object& parent, Vec2 size, Vec2 pos, Vec2 anchor) {
    ui::RectTransform& rect = ui::createUIObject(name, parent, size);
    Place(rect, pos, anchor);
    return rect;
}

ui::Image& Box(const std::string& name, engine::Object& parent, Vec2 size, Tint color, Vec2 pos, Vec2 anchor) {
    ui::Image& image = ui::createSpriteImage(name, parent, size, ui::Theme::get().plainSprite);
    image.setColor(color.get());
    image.setRaycastTarget(false);
    Place(image.rectTransform(), pos, anchor);
    return image;
}

ui::Image& Picture(ui::Image& frame, Vec2 size) {
    ui::Image& picture = ui::createImage("Picture", frame.object(), size, engine::Color{1.f, 1.f, 1.f, 0.f});
    picture.setRaycastTarget(false);
    return picture;
}

ui::Image& Dim(engine::Object& parent) { return ui::createDimmer("Dim", parent); }

ui::Text& Label(const std::string& name, engine::Object& parent, Vec2 size, float fontSize, const std::string& text,
                Tint color, Vec2 pos, engine::TextAlign align) {
    ui::TextStyle style = ui::Theme::get().body;
    style.size = fontSize;
    // The text may shrink to 40 % of the asked size and no further: 40 goes down to 16.
    style.minSize = fontSize * 0.4f;
    style.color = color.get();
    ui::Text& label = ui::createLabel(name, parent, size, style, align);
    label.rectTransform().setAnchoredPosition(pos);
    label.setRichText(true);
    label.setText(text);
    return label;
}

ui::Button& TextButton(const std::string& name, engine::Object& parent, Vec2 size, std::string_view role,
                       const std::string& caption, Vec2 pos, Vec2 anchor, ui::Text** captionOut) {
    const ui::Theme& theme = ui::Theme::get();
    ui::ThemedButton made = ui::createButton(name, parent, size, theme.button(role), caption, theme);
    Place(made.face->rectTransform(), pos, anchor);
    if (captionOut) *captionOut = made.label;
    return *made.button;
}

// Returns the fill, not the back, since the fill is what a caller changes to show a value. It is
// inset 4 units on each side, so a 300 by 30 bar has a fill of 292 by 22 and the back shows as a
// border.
ui::Image& Bar(const std::string& name, engine::Object& parent, Vec2 size, Tint color, Vec2 pos, Vec2 anchor) {
    ui::Image& back = Box(name, parent, size, Colors::kBarBack, pos, anchor);
    ui::Image& fill = ui::createImage("Fill", back.object(), {}, color.get());
    fill.rectTransform().stretchToParent(4.f);
    fill.setType(ui::ImageType::Filled);
    fill.setFillMethod(ui::FillMethod::Horizontal);
    fill.setFillOrigin(0);
    fill.setRaycastTarget(false);
    return fill;
}

engine::Object& Window(engine::Object& panelRoot, Vec2 size, const std::string& title) {
    const ui::Theme& theme = ui::Theme::get();
    ui::rectTransformOf(panelRoot).stretchToParent();
    // Made before the body, so the body draws over it.
    Dim(panelRoot);
    ui::RectTransform& body = ui::createPanel("Body", panelRoot, size, theme);
    ui::Text& label = ui::createLabel("Title", body.object(), {size.x - 80.f, 100.f}, theme.title);
    // The title's centre lies 70 units under the body's top edge: a height of 560 puts it at 280 -
    // 70 = 210.
    label.rectTransform().setAnchoredPosition({0.f, size.y / 2.f - 70.f});
    label.setText(title);
    panelRoot.setActive(false);
    return body.object();
}

} // namespace BattleUiKit
