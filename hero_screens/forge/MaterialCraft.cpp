/*
 * Shows one material of a piece as held against needed, and offers a way to get more while it is
 * short. Init sets the cell up, and a stone combine recounts it.
 */
#include "hero_screens/forge/MaterialCraft.h"

#include "engine/ui/Button.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Stone.h"
#include "hero_screens/forge/StoneLook.h"

void MaterialCraft::InitFirst() {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnCombineStone, this, &MaterialCraft::OnCombineStone);
    }
    ScreenParts::Wire(btnAdd, this, &MaterialCraft::OnClickAddStone);
}

void MaterialCraft::Init(const Stone& material, int need) {
    stone = &material;
    // Kept because later recounts and the request for more stones both need it.
    stoneNeed = need;
    SetStateStone(StoneLook::Held(material.ID), need);
    StoneLook::Show(material, i_Stone, i_Frame, i_Star);
    isInit = true;
}

void MaterialCraft::SetStateStone(int stoneCurrent, int stoneRequied) {
    const bool shortOf = stoneCurrent < stoneRequied;
    ScreenParts::Show(go_AddStone, shortOf);
    // Tapping works only while stones are short; holding exactly the needed number counts as
    // enough.
    if (engine::ui::Button* add = btnAdd.get()) add->setInteractable(shortOf);
    StoneLook::SetCount(txtStone, stoneCurrent, stoneRequied);
}

void MaterialCraft::OnClickAddStone() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    EventMainMenuManager* menu = EventMainMenuManager::instance();
    if (menu && stone) menu->OnClickOpenCraftDirection.dispatch(StoneInfo{stone, stoneNeed});
}

void MaterialCraft::OnCombineStone(int) {
    // Recounts its own stone whichever one was combined; a cell not yet given a material does
    // nothing.
    if (isInit && stone) SetStateStone(StoneLook::Held(stone->ID), stoneNeed);
}
