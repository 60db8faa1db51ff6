/*
 * Draws the swap panel's cells and turns their taps into calls on the controller. The marked skill
 * is held by the controller as IdSkillChoose, so a cell decides what a tap means by comparing its
 * own id with that value. InitFirst must run before Init: it stores the controller and sets the
 * list type that is passed along with each tap.
 */
#include "hero_screens/skills/SkillSwapItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/skills/PanelSwapSkillController.h"

void SkillSwapItem::InitFirst(PanelSwapSkillController& controller) {
    swapSkillController = &controller;
    ScreenParts::Wire(btnSkill, this, &SkillSwapItem::OnClickSkill);
}

void SkillSwapItem::Init(int id) {
    idSkill = id;
    // The hero is copied on each Init, so the controller's idHero has to be set before its cells
    // are filled.
    if (PanelSwapSkillController* controller = swapSkillController.get()) idHero = controller->idHero;
    const Skill* skill = GameDatabase::Instance().skillConfigManager.GetSkillConfig(id);
    if (skill) SetIcon(skill->IconSkill);
    SetStateIcon(skill != nullptr);
}

void SkillSwapItem::SetIcon(const std::string& sprite) { ScreenParts::ShowSprite(imageIcon, sprite); }

void SkillSwapItem::SetStateIcon(bool shown) { ScreenParts::Show(imageIcon, shown); }

void SkillSwapItem::SetStateSelectItem(bool marked) { ScreenParts::Show(go_SelectItem, marked); }

void SkillSwapItem::OnClickSkill() {
    PanelSwapSkillController* controller = swapSkillController.get();
    if (!controller) return;
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // This test comes first, or a second tap on the marked skill would ask for a swap with itself.
    // With nothing marked, tapping 7 marks it; with 7 marked, tapping 7 unmarks it and tapping 9
    // asks for a swap.
    if (idSkill == controller->IdSkillChoose) {
        SetStateSelectItem(false);
        controller->ResetItemSelect();
    } else if (controller->IdSkillChoose != PanelSwapSkillController::ID_SKILL_UN_SELECT) {
        controller->OnClickSkillSwap(idSkill, typeSkillSwap);
    } else {
        SetStateSelectItem(true);
        controller->OnClickSkillChoose(idSkill, typeSkillSwap);
    }
}

void SkillSwapReady::InitFirst(PanelSwapSkillController& controller) {
    SkillSwapItem::InitFirst(controller);
    typeSkillSwap = TypeSkillSwap::READY;
}

void SkillSwapSelected::InitFirst(PanelSwapSkillController& controller) {
    SkillSwapItem::InitFirst(controller);
    typeSkillSwap = TypeSkillSwap::SELECTED;
}

bool SkillSwapSelected::IsOpen() const {
    return DataController::Instance()->UserProfile().dataPlayer().levelHeroes.get(idHero, 1) >= LevelOpen();
}

void SkillSwapSelected::Init(int id) {
    // The base goes first: it sets idHero, which IsOpen reads, and may show the icon that a locked
    // slot then hides.
    SkillSwapItem::Init(id);
    const bool open = IsOpen();
    if (!open) {
        SetStateIcon(false);
        SetLevelUnlock(LevelOpen());
    }
    SetStateLockPanel(!open);
}

void SkillSwapSelected::OnClickSkill() {
    // An empty slot's id equals IdSkillChoose while nothing is marked, so without this test the
    // tap would take the unmark branch.
    if (IsOpen() && idSkill != PanelSwapSkillController::ID_SKILL_UN_SELECT) SkillSwapItem::OnClickSkill();
}

void SkillSwapSelected::SetLevelUnlock(int level) { ScreenParts::SetText(txtLevelUnlockSlot, formatText(GameString::LEVEL_LV, level)); }

void SkillSwapSelected::SetStateLockPanel(bool locked) { ScreenParts::Show(go_LockPanel, locked); }

int SkillSwapSlot3Item::LevelOpen() const { return GameConst::Skill::LEVEL_USE_SLOT_3; }

int SkillSwapSlot4Item::LevelOpen() const { return GameConst::Skill::LEVEL_USE_SLOT_4; }
