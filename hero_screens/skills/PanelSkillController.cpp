/*
 * Keeps a list of skill cells for one hero and updates that hero's saved battle skills when events
 * call for it. A hero change refills the cells through SetUpSkill, which also records idHero for
 * the later handlers. Level-ups and unlocks ask SkillSlots for a new list and store it only if one
 * comes back. A confirmed swap arrives through the global EventDispatcher, the other events
 * through the main menu.
 */
#include "hero_screens/skills/PanelSkillController.h"

#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/CellTemplate.h"
#include "hero_screens/skills/PanelSwapSkillController.h"
#include "hero_screens/skills/SkillItem.h"
#include "hero_screens/skills/SkillSlots.h"

void PanelSkillController::InitFirst() {
    AbsController::InitFirst();
    if (engine::Object* content = transElementParent.get()) {
        // Each cell gets its InitFirst as it is made, before any refill calls Init on it.
        skillItems.init(*content, [this](engine::Object& parent) -> SkillItem& {
            SkillItem& cell = CellFromTemplate<SkillItem>(skillItemPrefab, parent);
            cell.InitFirst();
            return cell;
        });
    }
    EventDispatcher::Instance().RegisterListener(EventID::ON_CHANGE_SKILL, this, &PanelSkillController::OnChangeSkill);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &PanelSkillController::SetUpSkill);
        listening_.on(*menu, menu->OnUpdateHero, this, &PanelSkillController::OnUpgradeHero);
        listening_.on(*menu, menu->OnUnlockSkill, this, &PanelSkillController::OnUnlockSkill);
    }
    if (PanelSwapSkillController* swap = swapSkillController.get()) swap->InitFist();
    ScreenParts::Wire(btnSwap, this, &PanelSkillController::OnClickSwapSkill);
}

// The EventDispatcher registration is made outside listening_, so it has to be removed by hand.
// HasInstance is asked first so that teardown does not call Instance() when there is none.
void PanelSkillController::onDestroy() {
    if (EventDispatcher::HasInstance()) {
        EventDispatcher::Instance().RemoveListener(EventID::ON_CHANGE_SKILL, this, &PanelSkillController::OnChangeSkill);
    }
}

void PanelSkillController::Refresh() {
    AbsController::Refresh();
    ScreenParts::Show(swapSkillController, false);
}

// Stores the hero first, as OnChangeSkill, OnUnlockSkill and the swap button take it from idHero.
void PanelSkillController::SetUpSkill(int hero) {
    idHero = hero;
    const auto skills = GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(hero);
    skillItems.refill(static_cast<int>(skills.size()), [&](SkillItem& cell, int i) { cell.Init(*skills[static_cast<std::size_t>(i)], hero); });
}

void PanelSkillController::OnChangeSkill(const std::any&) { SetUpSkill(idHero); }

// Works on the hero named by the event, which need not be the one in the list.
void PanelSkillController::OnUpgradeHero(int hero) {
    const int level = DataController::Instance()->UserProfile().dataPlayer().levelHeroes.get(hero, 1);
    const auto fill = SkillSlots::AfterHeroLevel(hero, level, SkillSlots::Selected(hero), SkillSlots::Capacity(hero));
    if (!fill) return;
    PlayerPrefManager::SetSelectedSkill(hero, fill->list);
    // The list is stored in either case; listeners are told only when a skill was really added.
    if (!fill->added) return;
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnSelectedSkill.dispatch();
}

void PanelSkillController::OnUnlockSkill(int idSkill) {
    const auto list = SkillSlots::AfterUnlock(SkillSlots::Selected(idHero), SkillSlots::Capacity(idHero), idSkill);
    // No list means there is nothing to store, so the saved one and the cells' marks stay as they
    // are.
    if (!list) return;
    PlayerPrefManager::SetSelectedSkill(idHero, *list);
    // The cells heard this unlock before the list (a relay calls its newest listeners first):
    // their slot marks are read again now that it holds the skill.
    for (int i = 0; i < skillItems.shown(); ++i) {
        if (SkillItem* cell = skillItems.at(i)) cell->OnSelectedSkill();
    }
}

void PanelSkillController::OnClickSwapSkill() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (PanelSwapSkillController* swap = swapSkillController.get()) {
        // Init loads the saved slots afresh on each opening, before the panel is shown.
        swap->Init(idHero);
        swap->object().setActive(true);
    }
}
