/*
 * Feeds a stone list from the catalogue, either whole or narrowed to one colour. A filter click
 * reaches the viewer first, which calls back here; colour_ is updated and Fill hands the resulting
 * list to the viewer's SetUpStone. Derived lists narrow it further by overriding Lists.
 */
#include "hero_screens/forge/CombineController.h"

#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/forge/CombineViewer.h"

void CombineController::InitFirst() {
    AbsController::InitFirst();
    combineViewer = getComponent<CombineViewer>();
    if (CombineViewer* viewer = combineViewer.get()) {
        // The viewer's filter handlers reach this controller only through this pointer; without it
        // a click would restyle the buttons but leave the list unchanged.
        viewer->combineController = this;
        viewer->InitFilter();
        viewer->InitStoneItems();
    }
}

void CombineController::Init() {
    AbsController::Init();
    // Goes through the viewer, not this class's own OnClickFilterAll, so that the filter buttons
    // are restyled along with the list.
    if (CombineViewer* viewer = combineViewer.get()) viewer->OnClickFilterAll();
}

void CombineController::onEnable() {
    // From the first show on: the list is made shown, and hidden again as its tab sets it up.
    if (isInit && !PlayerPrefManager::IsShowCombineInstruction() && panelCombineInstruction) {
        PlayerPrefManager::SetIsShowCombineInstruction(true);
        ScreenParts::Show(panelCombineInstruction, true);
    }
    AbsController::onEnable();
}

void CombineController::onDisable() { ScreenParts::Show(panelCombineInstruction, false); }

void CombineController::OnClickFilterAll() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    colour_.reset();
    Fill();
}

void CombineController::OnClickFilter(STONE_TYPE type) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    colour_ = type;
    Fill();
}

bool CombineController::Lists(const Stone&) const { return true; }

void CombineController::Fill() {
    const StoneManager& stones = GameDatabase::Instance().stoneManager;
    // The table's result list is shared with its next call: a copy of our own.
    StoneList list = colour_ ? *stones.GetStoneByType(*colour_) : *stones.GetAllStoneOrderByRarity();
    // Null entries are tested first because Lists takes a reference.
    std::erase_if(list, [this](const Stone* stone) { return !stone || !Lists(*stone); });
    if (CombineViewer* viewer = combineViewer.get()) viewer->SetUpStone(list);
}
