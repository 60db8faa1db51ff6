#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

#include <any>

class AniHeroDemo;
class AutoEquipmentController;
class DetailHeroController;
class PanelDetailEquipController;
class PanelDetailSkillController;
class PanelDetailSkinController;
class PanelHeroController;
class PanelListHeroController;
class PanelUnlockSkillController;
class SkillAndInventoryController;
class StatsHeroController;

// The hero screen's hub. It owns the viewed hero, which every panel of the hero screen reads,
// sets up and wires the panels once, opens the popups the menu relays ask for and starts every
// show on the battle hero with the equipment tab. The viewed hero is not the battle hero: only
// the stats panel's select button changes that.
//
// Order of the OnChangeHeroSelect listeners: a relay calls the newest first, and the hub adds
// its own after every panel it sets up (and their badges), so the viewed hero has changed by
// the time any of them hears the change. A panel that listens later than the hub (on its
// first frame, say) hears the change before the hub and still reads the previous hero.
class UpgradeController final : public AbsExtraScreenController {
public:
    static int IdHeroCurrent() { return idHeroCurrent; }
    // Back to no hero viewed; every new world (a new runtime) runs it.
    static void ResetViewedHero() { idHeroCurrent = 0; }

    engine::Ref<PanelHeroController> panelHeroController;
    engine::Ref<DetailHeroController> detailHeroController;
    engine::Ref<StatsHeroController> statHeroController;
    // The detail popup of a listed item and that of a worn one.
    engine::Ref<PanelDetailEquipController> detailEquipController, equipSelectedController;
    engine::Ref<AniHeroDemo> aniHeroDemo;
    engine::Ref<SkillAndInventoryController> skillAndInventoryController;
    engine::Ref<PanelListHeroController> panelListHeroController;
    engine::Ref<AutoEquipmentController> autoEquipController;
    engine::Ref<PanelDetailSkillController> detailSkillController;
    engine::Ref<PanelUnlockSkillController> panelUnlockSkillController;
    engine::Ref<PanelDetailSkinController> detailSkinController;
    // Set by every hero change heard; a hide after it plays the lobby hero's entrance again.
    bool isChangeHero = false;

    void InitFirst() override;
    void Refresh() override;
    void OnScreenDisable() override;
    void onDestroy() override;

    void OnClickChangePanelHero(int idHero);
    void OnClickEquipDetailEventory(int idEquip);
    void OnClickEquipSelectedDetail(int idEquip);
    void OnClickEquipFilter(EQUIPMENT_TYPE type);
    void OnSelectEquipment(int idEquip);
    void OnClickAutoEquip(const std::any&);
    void OnClickOnSkillDetail(int idSkill);
    void OnClickOnSkinDetail(int idSkin);
    void OnUnlockSkill(int idSkill);

private:
    // Announces a change of the viewed hero on the menu relay; the hub hears it first.
    static void ChangeViewedHero(int idHero);

    static inline int idHeroCurrent = 0;
    engine::Listening listening_;
};

inline const bool kViewedHeroJoinsWorld = engine::World::addReset(&UpgradeController::ResetViewedHero);
