/*
 * Builds the small widgets that the upgrade popups and tabs share, creating the objects in code
 * and linking them to their components. Label is the base for the texts in stat rows, tabs and the
 * upgrade button, and Badge supplies the upgrade button's notification dot. Builders return a
 * reference to the part a caller goes on to use, with texts left empty and badges hidden until the
 * components are given data. TabBadge is the exception, as it may return null.
 */
#include "hero_screens/upgrade/UpgradeParts.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/core/ui/AbsNotify.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/InfoUpgradeItem.h"

#include <algorithm>

namespace ui = engine::ui;

namespace UpgradeParts {

ui::Text& Label(const std::string& name, engine::Object& parent, engine::Vec2 size, float fontSize, const std::string& text,
                ui::Tint color, engine::Vec2 pos, engine::TextAlign align) {
    ui::Text& label = ui::createText(name, parent, size, fontSize, text, color, pos, align);
    // Text may shrink to kMinText to fit its box. The min keeps the lower bound from passing the
    // upper one: a label asked for below kMinText gets its own size as both bounds.
    label.setBestFitSizes(std::min(kMinText, fontSize), fontSize);
    return label;
}

// The label comes back through the last argument of createTextButton and may be null, so it is
// checked before its sizes are set.
ui::Button& Button(const std::string& name, engine::Object& parent, engine::Vec2 size, std::string_view role,
                   const std::string& caption, engine::Vec2 pos, engine::Vec2 anchor) {
    ui::Text* label = nullptr;
    ui::Button& button = ui::createTextButton(name, parent, size, role, caption, pos, anchor, &label);
    // The upper bound is 40, or kMinText if that is larger, so the range cannot turn upside down.
    if (label) label->setBestFitSizes(kMinText, std::max(kMinText, 40.f));
    return button;
}

// A slot with no default sprite gives an empty name, and the lookup adds no entry to the table.
std::string EmptySlotSprite(EQUIPMENT_TYPE slot) {
    const auto& defaults = GameDatabase::Instance().dataResource.spriteEquipDefaults;
    auto it = defaults.find(slot);
    return it != defaults.end() ? it->second : std::string{};
}

// The name serves as both the row object's name and its visible caption. The value text starts
// empty and is filled by one of the InfoUpgradeItem Init methods.
InfoUpgradeItem& StatRow(engine::Object& parent, const std::string& name, engine::Vec2 pos) {
    ui::Image& row = ui::createBox(name, parent, {520.f, 76.f}, ui::Palette::kPanelLight, pos, ui::Anchor::kTopLeft);
    ui::Text& label = Label("Name", row.object(), {200.f, 70.f}, 38.f, name, ui::Palette::kTitle, {},
                                     engine::TextAlign::MiddleLeft);
    ui::place(label.rectTransform(), {20.f, 0.f}, ui::Anchor::kLeft);
    ui::Text& value = Label("Value", row.object(), {290.f, 70.f}, 38.f, "", engine::Color{0.55f, 0.9f, 0.55f, 1.f},
                                     {}, engine::TextAlign::MiddleRight);
    ui::place(value.rectTransform(), {-20.f, 0.f}, ui::Anchor::kRight);
    InfoUpgradeItem& info = row.object().addComponent<InfoUpgradeItem>();
    // Without this link the Init methods would find no text and write nothing.
    info.txtParameter = &value;
    return info;
}

engine::Object& Badge(engine::Object& parent, float size, engine::Vec2 pos) {
    ui::Image& badge = ui::createSpriteImage("Notify", parent, {size, size}, "Sprites/UI/BadgeDot");
    ui::place(badge.rectTransform(), pos, ui::Anchor::kTopRight);
    // The dot overlaps its parent's corner, so it must not catch clicks meant for the parent.
    badge.setRaycastTarget(false);
    // Starts hidden; the owner shows it when there is something to notify, as ButtonUpgrade does
    // in UpdateNotify.
    badge.object().setActive(false);
    return badge.object();
}

// The label is handed back through the reference parameter so the caller can restyle it. Tabs that
// belong together must be given the same group.
ui::Toggle& Tab(engine::Object& bar, const std::string& caption, float x, ui::ToggleGroup& group, ui::Text*& label) {
    ui::Image& face = ui::createBox(caption, bar, {236.f, 84.f}, ui::Palette::kPanelLight, {x, 0.f});
    // The face is the tab's click area, so it has to take raycasts.
    face.setRaycastTarget(true);
    ui::Image& on = ui::createBox("On", face.object(), {236.f, 84.f}, ui::Palette::kGood);
    ui::Toggle& toggle = face.object().addComponent<ui::Toggle>();
    toggle.setGraphic(&on);
    toggle.setGroup(&group);
    label = &Label("Label", face.object(), {226.f, 80.f}, 36.f, caption);
    return toggle;
}

// Returns null when the template is not registered, cannot be made or carries no AbsNotify, so
// callers must check. In the last case the made object still stays on the tab.
AbsNotify* TabBadge(std::string_view path, engine::Object& tab) {
    if (!engine::Templates::has(path)) return nullptr;
    engine::Object* made = engine::Templates::instantiate(path, &tab);
    if (!made) return nullptr;
    ui::place(ui::rectTransformOf(*made), {-4.f, -4.f}, ui::Anchor::kTopRight);
    made->transform().setLocalScale({0.8f, 0.8f, 1.f});
    return made->getComponent<AbsNotify>();
}

// Assembles the whole button and fills the references ButtonUpgrade works with. The paying
// currency stays at its COIN default, matching the gold icon, and the price is blank until Init is
// called.
ButtonUpgrade& UpgradeButton(engine::Object& parent, engine::Vec2 pos, engine::Vec2 anchor) {
    ui::Text* caption = nullptr;
    ui::Button& button = ui::createTextButton("Upgrade", parent, {320.f, 120.f}, ui::ButtonRole::kGold, "", pos, anchor, &caption);
    engine::Object& face = button.object();
    ButtonUpgrade& upgrade = face.addComponent<ButtonUpgrade>();
    upgrade.button = &button;
    // The button's own face image, which SetStateButton tints and closes to clicks at the max
    // level.
    upgrade.image = face.getComponent<ui::Image>();
    // The built-in caption is hidden because the two looks below bring their own texts.
    if (caption) caption->object().setActive(false);

    engine::Object& can = ui::createNode("CanUpgrade", face, {300.f, 110.f}).object();
    Label("Caption", can, {280.f, 50.f}, 36.f, "UPGRADE", engine::Color::black(), {0.f, 24.f});
    ui::Image& gold = ui::createSpriteImage("Gold", can, {40.f, 40.f}, std::string(kGoldIcon));
    gold.setRaycastTarget(false);
    gold.rectTransform().setAnchoredPosition({-70.f, -24.f});
    upgrade.txtPrice = &Label("Price", can, {150.f, 50.f}, 36.f, "", engine::Color::black(), {30.f, -24.f});
    upgrade.go_CanUpgrade = &can;
    ui::Text& max = Label("Max", face, {280.f, 100.f}, 48.f, "MAX", engine::Color::white());
    // The new button starts in its upgradable look; SetStateButton later shows exactly one of the
    // two.
    max.object().setActive(false);
    upgrade.go_MaxUpgrade = &max.object();
    upgrade.objectNotify = &Badge(face, 40.f, {6.f, 6.f});
    return upgrade;
}

} // namespace UpgradeParts
