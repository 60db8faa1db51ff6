/*
 * Lets the player rearrange battle skills on two working lists, selected and ready. Init loads
 * both; OnClickSkillChoose marks a skill, and OnClickSkillSwap exchanges it with the one tapped
 * next and redraws. Only OnClickConfirm writes the selected list back and posts the change event.
 */
#include "hero_screens/skills/PanelSwapSkillController.h"

#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/skills/PanelSwapSkillViewer.h"
#include "hero_screens/skills/SkillSlots.h"

#include <algorithm>
#include <utility>

namespace {

// The entry holding id, or null.
int* entryOf(std::vector<int>& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    return it != list.end() ? &*it : nullptr;
}

// Swaps the values in place, so neither list changes its length. An id that was not found arrives
// as null and leaves both lists untouched.
void exchange(int* a, int* b) {
    if (a && b) std::swap(*a, *b);
}

} // namespace

void PanelSwapSkillController::InitFist() {
    swapSkillViewer = getComponent<PanelSwapSkillViewer>();
    if (PanelSwapSkillViewer* viewer = swapSkillViewer.get()) viewer->InitFirst(*this);
}

void PanelSwapSkillController::Init(int hero) {
    idHero = hero;
    ResetItemSelect();
    lsSkillSelected = SkillSlots::Selected(hero);
    // Needs lsSkillSelected already loaded, since the ready list is whatever unlocked skills it
    // leaves out.
    lsSkillReady = GetSkillReady(hero, lsSkillSelected);
    Fill();
    AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
}

std::vector<int> PanelSwapSkillController::GetSkillReady(int hero, const std::vector<int>& selected) {
    std::vector<int> ready;
    for (const Skill* skill : GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(hero)) {
        if (!PlayerPrefManager::IsUnlockSkill(skill->ID)) continue;
        if (std::find(selected.begin(), selected.end(), skill->ID) == selected.end()) ready.push_back(skill->ID);
    }
    return ready;
}

void PanelSwapSkillController::OnClickSkillChoose(int id, TypeSkillSwap type) {
    IdSkillChoose = id;
    TypeSkillChoose = type;
}

// With selected 3, 5 and ready 7, marking 7 and then tapping 5 gives selected 3, 7 and ready 5.
// Marking 3 and tapping 5 gives selected 5, 3. Two ready skills match no branch, as their order
// carries no meaning for battle; the mark is just cleared.
void PanelSwapSkillController::OnClickSkillSwap(int id, TypeSkillSwap type) {
    const int marked = IdSkillChoose;
    // An empty entry (-1) never moves: it is found in neither list, so nothing is exchanged.
    if (id != ID_SKILL_UN_SELECT && marked != ID_SKILL_UN_SELECT) {
        if (type == TypeSkillSwap::SELECTED && TypeSkillChoose == TypeSkillSwap::READY) {
            exchange(entryOf(lsSkillReady, marked), entryOf(lsSkillSelected, id));
        } else if (type == TypeSkillSwap::SELECTED && TypeSkillChoose == TypeSkillSwap::SELECTED) {
            exchange(entryOf(lsSkillSelected, marked), entryOf(lsSkillSelected, id));
        } else if (type == TypeSkillSwap::READY && TypeSkillChoose == TypeSkillSwap::SELECTED) {
            exchange(entryOf(lsSkillSelected, marked), entryOf(lsSkillReady, id));
        }
    }
    Fill();
    // Comes after the swap has used the mark and after Fill has set up the cells, so the redrawn
    // cells end up unmarked.
    ResetItemSelect();
}

void PanelSwapSkillController::ResetItemSelect() {
    IdSkillChoose = ID_SKILL_UN_SELECT;
    TypeSkillChoose = TypeSkillSwap::NONE;
    if (PanelSwapSkillViewer* viewer = swapSkillViewer.get()) viewer->ResetStateSelect();
}

void PanelSwapSkillController::OnClickConfirm() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // Stored before the event is posted, so that listeners rebuilding their cells can read the new
    // list.
    PlayerPrefManager::SetSelectedSkill(idHero, lsSkillSelected);
    EventDispatcher::Instance().PostEvent(EventID::ON_CHANGE_SKILL);
    object().setActive(false);
}

// The working lists need no undoing, because the next Init loads them again.
void PanelSwapSkillController::OnClickCancel() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    object().setActive(false);
}

void PanelSwapSkillController::Fill() {
    PanelSwapSkillViewer* viewer = swapSkillViewer.get();
    if (!viewer) return;
    viewer->InitSkillReadly(lsSkillReady);
    viewer->InitSkillSelected(lsSkillSelected);
}
