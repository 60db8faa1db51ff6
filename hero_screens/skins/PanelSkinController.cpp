#include "hero_screens/skins/PanelSkinController.h"

#include "engine/core/Transform.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/CellTemplate.h"
#include "hero_screens/skins/SkinItem.h"

void PanelSkinController::InitFirst() {
    AbsController::InitFirst();
    if (engine::Object* content = transElementParent.get()) {
        skinItems.init(*content, [this](engine::Object& parent) -> SkinItem& {
            SkinItem& cell = CellFromTemplate<SkinItem>(skinItemPrefab, parent);
            cell.InitFirst();
            return cell;
        });
    }
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &PanelSkinController::SetUpSkill);
    }
}

void PanelSkinController::SetUpSkill(int idHero) {
    const auto skins = GameDatabase::Instance().skinConfigManager.GetListSkinByCharacterID(idHero);
    // Back in list order first: each fill moves only its locked cells to the end, so the
    // unlocked ones keep the database order whatever an earlier hero left.
    for (int i = 0; i < skinItems.made(); ++i) {
        if (SkinItem* cell = skinItems.at(i)) cell->object().transform().setSiblingIndex(i);
    }
    skinItems.refill(static_cast<int>(skins.size()),
                     [&](SkinItem& cell, int i) { cell.Init(*skins[static_cast<std::size_t>(i)], idHero); });
}
