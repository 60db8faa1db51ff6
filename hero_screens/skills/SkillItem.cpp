/*
 * Keeps one skill cell in step with the player's profile. InitFirst subscribes to the events and
 * wires the button, Init binds the cell to a record and draws it whole, and later events redraw
 * selected parts, the hero and skill ones after comparing their id with the cell's. Level, lock,
 * mark and badge are not cached: they are read from the profile or the slot list at each redraw.
 */
#include "hero_screens/skills/SkillItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Skill.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/skills/SkillSlots.h"

#include <algorithm>
#include <string>

namespace {

const DataPlayer& player() { return DataController::Instance()->UserProfile().dataPlayer(); }

} // namespace

void SkillItem::InitFirst() {
    listening_.on(PlayerPrefManager::UpdateData, this, &SkillItem::UpdateNotify);
    // The menu may be absent. The cell then still follows balance changes, but no upgrade, unlock
    // or selection event reaches it.
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnUpgradeSkill, this, &SkillItem::OnUpgradeSkill);
        listening_.on(*menu, menu->OnUpdateHero, this, &SkillItem::OnUpgradeHero);
        listening_.on(*menu, menu->OnUnlockSkill, this, &SkillItem::OnUnlockSkill);
        listening_.on(*menu, menu->OnSelectedSkill, this, &SkillItem::OnSelectedSkill);
    }
    ScreenParts::Wire(btnSkill, this, &SkillItem::OnClickSkill);
}

void SkillItem::Init(const Skill& record, int hero) {
    idSkill = record.ID;
    idHero = hero;
    // Only the address is kept, so the record has to outlive the cell's use of it.
    skill = &record;
    SetLevelSkill(player().levelSkill.get(idSkill, 1));
    SetStateLevelSkill();
    SetSlotMark();
    SetLevelUnlock(record.LevelUnlock);
    SetIconSkill(record.IconSkill);
    // Runs after SetSlotMark because it clears the mark of a locked skill; in the other order the
    // list would turn the mark on again.
    SetStateSkill(idHero);
    UpdateNotify(dataCheckNotify);
}

void SkillItem::OnClickSkill() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnOpenDetailSkill.dispatch(idSkill);
}

void SkillItem::OnUpgradeHero(int hero) {
    if (hero != idHero || !skill) return;
    SetStateSkill(idHero);
    SetStateLevelSkill();
    SetSlotMark();
}

void SkillItem::OnUpgradeSkill(int id) {
    if (id != idSkill || !skill) return;
    SetStateLevelSkill();
    SetLevelSkill(player().levelSkill.get(idSkill, 1));
    UpdateNotify(dataCheckNotify);
}

void SkillItem::OnUnlockSkill(int id) {
    if (id != idSkill || !skill) return;
    SetStateLevelSkill();
    SetSlotMark();
    UpdateNotify(dataCheckNotify);
}

void SkillItem::OnSelectedSkill() { SetSlotMark(); }

void SkillItem::UpdateNotify(USER_DATA_SIMPLE typeShow) {
    if (typeShow != dataCheckNotify || !skill) return;
    const int level = player().levelSkill.get(idSkill, 1);
    // The tests stop at the first false one, so the upgrade price is asked only for a level below
    // the maximum. At the top level the badge is simply hidden.
    const bool show = level < GameConst::Skill::LEVEL_SKILL_MAX && PlayerPrefManager::IsUnlockSkill(idSkill) &&
                      player().stateHero.get(idHero, true) &&
                      PlayerPrefManager::GetDataUserSimple(typeShow, 0) >= skill->GetPriceUpgrade(level);
    ScreenParts::Show(objectNotify, show);
}

void SkillItem::SetSlotMark() {
    const std::vector<int> selected = SkillSlots::Selected(idHero);
    SetStateChose(std::find(selected.begin(), selected.end(), idSkill) != selected.end());
}

void SkillItem::SetLevelSkill(int level) { ScreenParts::SetText(txtLevelSkill, std::to_string(level)); }

void SkillItem::SetLevelUnlock(int level) { ScreenParts::SetText(txtLevelUnlock, std::to_string(level)); }

void SkillItem::SetIconSkill(const std::string& sprite) { ScreenParts::ShowSprite(imageSkill, sprite); }

void SkillItem::SetStateChose(bool chosen) { ScreenParts::Show(go_choose, chosen); }

void SkillItem::SetStateLevelSkill() {
    ScreenParts::Show(go_LevelSkill, skill && (PlayerPrefManager::IsUnlockSkill(idSkill) || skill->LevelUnlock == 0));
}

void SkillItem::SetStateSkill(int hero) {
    // A hero with no stored level counts as level 1, so a LevelUnlock of 5 locks the cell and one
    // of 0 or 1 does not.
    const bool locked = skill && player().levelHeroes.get(hero, 1) < skill->LevelUnlock;
    if (locked) SetStateChose(false);
    ScreenParts::Show(panelLock, locked);
}
