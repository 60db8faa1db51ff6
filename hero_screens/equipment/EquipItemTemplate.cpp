/*
 * Builds the widgets of an equipment cell under a given root and binds them to the cell's refs.
 * The frame carries the button and parents the icon, level plate and badge. No click or event is
 * wired here: that is left to EquipItem::InitFirst, which needs btnEquip bound first.
 */
#include "hero_screens/equipment/EquipItemTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "hero_screens/equipment/EquipItem.h"
#include "hero_screens/upgrade/UpgradeParts.h"

namespace ui = engine::ui;

namespace EquipItemTemplate {

void Build(engine::Object& root, EquipItem& cell) {
    constexpr float size = kSize;
    ui::rectTransformOf(root).setSizeDelta({size, size});
    ui::Image& frame = ui::createSpriteImage("Frame", root, {size, size}, "Sprites/UI/FrameEmpty");
    cell.imageFrame = &frame;
    cell.btnEquip = &frame.object().addComponent<ui::Button>();
    // The sizes are shares of kSize: at 150 the icon is 108 wide, the plate 84 by 45, and the
    // badge 36.
    ui::Image& icon = ui::createImage("Icon", frame.object(), {size * 0.72f, size * 0.72f});
    icon.setPreserveAspect(true);
    // Keeps the icon from catching the tap meant for the frame's button; the plate does the same.
    icon.setRaycastTarget(false);
    cell.imageEquiped = &icon;

    ui::Image& plate = ui::createSpriteImage("Level", frame.object(), {size * 0.56f, size * 0.3f}, ui::Theme::get().plainSprite);
    plate.rectTransform().setAnchoredPosition({0.f, -size * 0.42f});
    plate.setRaycastTarget(false);
    cell.panelLevel = &plate;
    // A copy of the theme's style, so the changes below stay with this label.
    ui::TextStyle style = ui::Theme::get().body;
    style.size = 36.f;
    style.minSize = 34.f;
    style.bold = true;
    style.color = engine::Color::black();
    ui::Text& level = ui::createLabel("Text", plate.object(), {size * 0.56f, size * 0.3f}, style);
    cell.txtLevel = &level;

    cell.objectNotify = &UpgradeParts::Badge(frame.object(), size * 0.24f, {4.f, 4.f});
}

} // namespace EquipItemTemplate
