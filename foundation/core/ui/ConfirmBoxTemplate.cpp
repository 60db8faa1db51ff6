#include "foundation/core/ui/ConfirmBoxTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/enums/UiEnums.h"

namespace {

using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;

// Above every panel and the tutorial's highlight: a shortfall or a notice always shows.
constexpr int kSortingOrder = static_cast<int>(UICanvasOrder::HIGH_LIGHT_TUT) + 10;
constexpr Vec2 kPanelSize{960.f, 560.f};
constexpr Vec2 kButtonSize{320.f, 110.f};
constexpr Vec2 kCloseSize{90.f, 90.f};
constexpr Color kDim{0.f, 0.f, 0.f, 0.72f};
constexpr Color kPanel{0.16f, 0.18f, 0.26f, 1.f};
constexpr Color kTitle{1.f, 0.84f, 0.32f, 1.f};
constexpr Color kYes{0.24f, 0.62f, 0.30f, 1.f};
constexpr Color kNo{0.62f, 0.24f, 0.22f, 1.f};
constexpr Color kClose{0.40f, 0.42f, 0.50f, 1.f};

ui::Image& image(const char* name, engine::Object& parent, Vec2 size, Color color) {
    ui::RectTransform& rect = ui::createUIObject(name, parent, size);
    ui::Image& img = rect.object().addComponent<ui::Image>();
    img.setColor(color);
    return img;
}

ui::Text& label(const char* name, engine::Object& parent, Vec2 size, float fontSize, Color color) {
    ui::RectTransform& rect = ui::createUIObject(name, parent, size);
    ui::Text& text = rect.object().addComponent<ui::Text>();
    text.setFontSize(fontSize);
    text.setAlignment(engine::TextAlign::MiddleCenter);
    text.setColor(color);
    text.setRaycastTarget(false);
    return text;
}

ui::Button& button(const char* name, engine::Object& parent, Vec2 size, Color color, ui::Text** caption,
                   const char* text) {
    ui::Image& face = image(name, parent, size, color);
    ui::Button& b = face.object().addComponent<ui::Button>();
    ui::Text& t = label("Text", face.object(), size, 40.f, Color::white());
    t.setText(text);
    if (caption) *caption = &t;
    return b;
}

} // namespace

void BuildConfirmBox(engine::Object& root) {
    ui::rectTransformOf(root);
    ui::Canvas& canvas = root.addComponent<ui::Canvas>();
    canvas.setSortingOrder(kSortingOrder);
    ConfirmBox& box = root.addComponent<ConfirmBox>();

    // Catches every tap outside the panel, so nothing beneath reacts while the box is open.
    ui::Image& dim = image("BlackGround", root, {}, kDim);
    dim.rectTransform().stretchToParent();
    box.blackGround = &dim.object();

    ui::Image& panel = image("MainPanel", root, kPanelSize, kPanel);
    engine::Object& body = panel.object();
    box.mainPanel = &body;

    ui::Text& title = label("Title", body, {kPanelSize.x - 200.f, 90.f}, 54.f, kTitle);
    title.rectTransform().setAnchoredPosition({0.f, kPanelSize.y / 2.f - 70.f});
    box.titleMessage = &title;

    ui::Text& message = label("Message", body, {kPanelSize.x - 120.f, 220.f}, 40.f, Color::white());
    message.rectTransform().setAnchoredPosition({0.f, 20.f});
    box.messageLabel = &message;

    ui::RectTransform& row = ui::createUIObject("Buttons", body, {kPanelSize.x - 80.f, kButtonSize.y});
    row.setAnchoredPosition({0.f, -kPanelSize.y / 2.f + 100.f});
    auto& layout = row.object().addComponent<ui::HorizontalLayoutGroup>();
    layout.setSpacing(60.f);
    layout.setChildAlignment(engine::TextAlign::MiddleCenter);

    ui::Text* yesText = nullptr;
    ui::Button& yes = button("YesButton", row.object(), kButtonSize, kYes, &yesText, "YES");
    yes.onClick.add(&box, &ConfirmBox::OnClickYesButton);
    box.yesButton = &yes;
    box.yesLabel = yesText;

    ui::Text* noText = nullptr;
    ui::Button& no = button("NoButton", row.object(), kButtonSize, kNo, &noText, "NO");
    no.onClick.add(&box, &ConfirmBox::OnClickNoButton);
    box.noButton = &no;
    box.noLabel = noText;

    ui::Button& close = button("CloseButton", body, kCloseSize, kClose, nullptr, "X");
    ui::RectTransform& closeRect = *ui::findRectTransform(close.object());
    closeRect.setAnchors({1.f, 1.f}, {1.f, 1.f});
    closeRect.setAnchoredPosition({-kCloseSize.x / 2.f - 16.f, -kCloseSize.y / 2.f - 16.f});
    close.onClick.add(&box, &BaseBox::OnClickCloseButton);
    close.object().setActive(false);
    box.closeButton = &close;
}
