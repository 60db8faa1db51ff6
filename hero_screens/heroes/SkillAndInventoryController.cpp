/*
 * Runs three toggle-driven tabs and shows one panel at a time. Init binds each toggle to a bool
 * handler, which recolours its label and, when switched on, calls its overload without arguments;
 * that one goes through ShowOnly. The loops take the panels from panels(), so an empty tab costs
 * them just a null check. Init has to come first, because the toggles reach the panels through the
 * handlers it binds.
 */
#include "hero_screens/heroes/SkillAndInventoryController.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/AbsNotify.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/upgrade/UpgradeController.h"

namespace {

using TabHandler = void (SkillAndInventoryController::*)(bool);

// The bool parameter in TabHandler picks the overload, as each click handler also exists without
// arguments.
void bind(const engine::Ref<engine::ui::Toggle>& toggle, SkillAndInventoryController& tabs, TabHandler handler) {
    if (engine::ui::Toggle* t = toggle.get()) t->onValueChanged.add(&tabs, handler);
}

} // namespace

std::array<AbsController*, 3> SkillAndInventoryController::panels() const {
    return {skillController.get(), equipController.get(), skinController.get()};
}

void SkillAndInventoryController::Init(UpgradeController& hub) {
    upgradeController = &hub;
    bind(btnSkill, *this, &SkillAndInventoryController::OnClickSkillPanel);
    bind(btnInventory, *this, &SkillAndInventoryController::OnClickInventory);
    bind(btnSkin, *this, &SkillAndInventoryController::OnClickSkinPanel);
    for (AbsController* panel : panels()) {
        if (panel) panel->InitFirst();
    }
    InitNotify();
}

// With on false only the sound and the label colour follow; the panel is hidden by whichever tab
// turns on.
void SkillAndInventoryController::OnClickSkillPanel(bool on) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (engine::ui::Text* label = textSkill.get()) label->setColor(on ? colorTextOn : colorTextOff);
    if (on) OnClickSkillPanel();
}

void SkillAndInventoryController::OnClickInventory(bool on) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (engine::ui::Text* label = textInventory.get()) label->setColor(on ? colorTextOn : colorTextOff);
    if (on) OnClickInventory();
}

void SkillAndInventoryController::OnClickSkinPanel(bool on) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (engine::ui::Text* label = textSkin.get()) label->setColor(on ? colorTextOn : colorTextOff);
    if (on) OnClickSkinPanel();
}

// A null shown equals no present panel, so choosing an empty tab hides the other panels.
void SkillAndInventoryController::ShowOnly(AbsController* shown) {
    for (AbsController* panel : panels()) {
        if (panel) panel->SetActivePanel(panel == shown);
    }
}

void SkillAndInventoryController::OnClickSkillPanel() { ShowOnly(skillController.get()); }

void SkillAndInventoryController::OnClickInventory() {
    ShowOnly(equipController.get());
    if (EquipmentController* list = equipController.get()) list->OpenFilter(EQUIPMENT_TYPE::NONE);
}

void SkillAndInventoryController::OnClickSkinPanel() { ShowOnly(skinController.get()); }

void SkillAndInventoryController::OnClickInventoryWithFilter(EQUIPMENT_TYPE type) {
    ShowOnly(equipController.get());
    if (engine::ui::Toggle* tab = btnInventory.get()) tab->setIsOn(true);
    // Has to come last: setIsOn may run OnClickInventory, which opens the NONE filter and would
    // otherwise replace type.
    if (EquipmentController* list = equipController.get()) list->OpenFilter(type);
}

// Sets the toggles alone; panels and label colours follow through the handlers bound in Init.
void SkillAndInventoryController::SetTapDefault() {
    if (engine::ui::Toggle* tab = btnSkill.get()) tab->setIsOn(false);
    if (engine::ui::Toggle* tab = btnInventory.get()) tab->setIsOn(true);
    if (engine::ui::Toggle* tab = btnSkin.get()) tab->setIsOn(false);
}

void SkillAndInventoryController::Refresh() {
    for (AbsController* panel : panels()) {
        if (panel) panel->Refresh();
    }
}

void SkillAndInventoryController::InitNotify() {
    for (const auto& badge : notifies) {
        if (AbsNotify* b = badge.get()) b->Init();
    }
}
