#include "foundation/core/ui/ConfirmBoxTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/ui/ConfirmBox.h"

namespace {

namespace ui = engine::ui;

// Above every panel and the tutorial's highlight: a shortfall or a notice always shows.
constexpr int kSortingOrder = static_cast<int>(UICanvasOrder::HIGH_LIGHT_TUT) + 10;
// The panel's first size; the box lays itself out to its texts whenever they change.
constexpr engine::Vec2 kPanelSize{960.f, 560.f};
constexpr engine::Vec2 kButtonSize{320.f, 116.f};

} // namespace

void BuildConfirmBox(engine::Object& root) {
    const ui::Theme& theme = ui::Theme::get();
    ui::rectTransformOf(root);
    ui::Canvas& canvas = root.addComponent<ui::Canvas>();
    canvas.setSortingOrder(kSortingOrder);
    ConfirmBox& box = root.addComponent<ConfirmBox>();

    // Catches every tap outside the panel, so nothing beneath reacts while the box is open.
    ui::Image& dim = ui::createDimmer("BlackGround", root, theme);
    box.blackGround = &dim.object();

    ui::RectTransform& panel = ui::createPanel("MainPanel", root, kPanelSize, theme);
    engine::Object& body = panel.object();
    box.mainPanel = &body;

    ui::Text& title = ui::createLabel("Title", body, {kPanelSize.x - 200.f, 90.f}, theme.title);
    box.titleMessage = &title;

    ui::Text& message = ui::createLabel("Message", body, {kPanelSize.x - 120.f, 220.f}, theme.body);
    box.messageLabel = &message;

    ui::ThemedButton yes = ui::createButton("YesButton", body, kButtonSize, theme.primary, "YES", theme);
    yes.button->onClick.add(&box, &ConfirmBox::OnClickYesButton);
    box.yesButton = yes.button;
    box.yesLabel = yes.label;

    ui::ThemedButton no = ui::createButton("NoButton", body, kButtonSize, theme.secondary, "NO", theme);
    no.button->onClick.add(&box, &ConfirmBox::OnClickNoButton);
    box.noButton = no.button;
    box.noLabel = no.label;

    ui::Button& close = ui::createCloseButton("CloseButton", body, 88.f, theme);
    close.onClick.add(&box, &BaseBox::OnClickCloseButton);
    close.object().setActive(false);
    box.closeButton = &close;
}
