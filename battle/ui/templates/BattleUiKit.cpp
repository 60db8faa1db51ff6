#include "battle/ui/templates/BattleUiKit.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace BattleUiKit {

namespace {

using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;

constexpr const char* kRounded = "ui_battle_rounded";

// A white rounded box that images tint; sliced so corners keep their size at any box size.
const std::string& RoundedSprite() {
    static const std::string name = kRounded;
    if (!engine::Sprites::exists(name)) {
        engine::Sprite sprite;
        sprite.name = name;
        sprite.shape.kind = engine::SpriteShape::Kind::RoundedRectangle;
        sprite.shape.cornerRadius = 18.f;
        sprite.pixelSize = {64.f, 64.f};
        for (float& border : sprite.border) border = 20.f;
        engine::Sprites::add(sprite);
    }
    return name;
}

} // namespace

ui::RectTransform& Node(const std::string& name, engine::Object& parent, Vec2 size, Vec2 pos, Vec2 anchor) {
    ui::RectTransform& rect = ui::createUIObject(name, parent, size);
    rect.setAnchors(anchor, anchor);
    rect.setPivot(anchor);
    rect.setAnchoredPosition(pos);
    return rect;
}

ui::Image& Box(const std::string& name, engine::Object& parent, Vec2 size, Color color, Vec2 pos, Vec2 anchor) {
    ui::RectTransform& rect = Node(name, parent, size, pos, anchor);
    ui::Image& image = rect.object().addComponent<ui::Image>();
    image.setSpriteName(RoundedSprite());
    image.setType(ui::ImageType::Sliced);
    image.setColor(color);
    image.setRaycastTarget(false);
    return image;
}

ui::Image& Dim(engine::Object& parent) {
    ui::RectTransform& rect = ui::createUIObject("Dim", parent, {});
    rect.stretchToParent();
    ui::Image& image = rect.object().addComponent<ui::Image>();
    image.setColor(Colors::kDim);
    return image;
}

ui::Text& Label(const std::string& name, engine::Object& parent, Vec2 size, float fontSize, const std::string& text,
                Color color, Vec2 pos, engine::TextAlign align) {
    ui::RectTransform& rect = ui::createUIObject(name, parent, size);
    rect.setAnchoredPosition(pos);
    ui::Text& label = rect.object().addComponent<ui::Text>();
    label.setFontSize(fontSize);
    label.setBestFit(true);
    label.setBestFitSizes(fontSize * 0.4f, fontSize);
    label.setAlignment(align);
    label.setColor(color);
    label.setRichText(true);
    label.setRaycastTarget(false);
    label.setText(text);
    return label;
}

ui::Button& TextButton(const std::string& name, engine::Object& parent, Vec2 size, Color color,
                       const std::string& caption, Vec2 pos, Vec2 anchor, ui::Text** captionOut) {
    ui::Image& face = Box(name, parent, size, color, pos, anchor);
    face.setRaycastTarget(true);
    ui::Button& button = face.object().addComponent<ui::Button>();
    button.setTargetGraphic(&face);
    ui::Text& text = Label("Text", face.object(), {size.x - 24.f, size.y - 16.f}, size.y * 0.42f, caption);
    if (captionOut) *captionOut = &text;
    return button;
}

ui::Image& Bar(const std::string& name, engine::Object& parent, Vec2 size, Color color, Vec2 pos, Vec2 anchor) {
    ui::Image& back = Box(name, parent, size, Colors::kBarBack, pos, anchor);
    ui::RectTransform& fillRect = ui::createUIObject("Fill", back.object(), {});
    fillRect.stretchToParent(4.f);
    ui::Image& fill = fillRect.object().addComponent<ui::Image>();
    fill.setColor(color);
    fill.setType(ui::ImageType::Filled);
    fill.setFillMethod(ui::FillMethod::Horizontal);
    fill.setFillOrigin(0);
    fill.setRaycastTarget(false);
    return fill;
}

engine::Object& Window(engine::Object& panelRoot, Vec2 size, const std::string& title) {
    ui::rectTransformOf(panelRoot).stretchToParent();
    Dim(panelRoot);
    ui::Image& body = Box("Body", panelRoot, size, Colors::kPanel);
    Label("Title", body.object(), {size.x - 80.f, 100.f}, 64.f, title, Colors::kTitle, {0.f, size.y / 2.f - 70.f});
    panelRoot.setActive(false);
    return body.object();
}

} // namespace BattleUiKit
