/*
 * Sets up the hero screen's panels, keeps the viewed hero's id and opens popups in answer to menu
 * events. InitFirst wires everything once; Refresh then resets the popups and tabs and announces
 * the hero to show. That announcement goes over OnChangeHeroSelect, where the hub stores the id
 * first and the panels set up here refill after it. The id is static, so panels read it through
 * IdHeroCurrent without holding a pointer to the hub. Closing the screen ends a request for a
 * particular hero.
 */
#include "hero_screens/upgrade/UpgradeController.h"

#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/equipment/AutoEquipmentController.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/heroes/AniHeroDemo.h"
#include "hero_screens/heroes/DetailHeroController.h"
#include "hero_screens/heroes/PanelHeroController.h"
#include "hero_screens/heroes/PanelListHeroController.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "hero_screens/skills/PanelDetailSkillController.h"
#include "hero_screens/skills/PanelUnlockSkillController.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "hero_screens/upgrade/StatsHeroController.h"

namespace {

int battleHero() { return DataController::Instance()->UserProfile().dataPlayer().idHeroCurrent; }

// Shows a popup, then fills it for the id, as the menu relays ask.
template <typename Popup>
void Open(const engine::Ref<Popup>& popup, int id) {
    if (Popup* p = popup.get()) {
        p->object().setActive(true);
        p->Init(id);
    }
}

} // namespace

void UpgradeController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    // Set before the panels are initialised, so one that asks for the viewed hero during its setup
    // gets the battle hero.
    idHeroCurrent = battleHero();
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnOpenFilterEquipSelected, this, &UpgradeController::OnClickEquipFilter);
        listening_.on(*menu, menu->OnOpenDetailEquipSelected, this, &UpgradeController::OnClickEquipSelectedDetail);
        listening_.on(*menu, menu->OnOpenDetailEquipEventory, this, &UpgradeController::OnClickEquipDetailEventory);
        listening_.on(*menu, menu->OnOpenDetailSkill, this, &UpgradeController::OnClickOnSkillDetail);
        listening_.on(*menu, menu->OnOpenDetailSkin, this, &UpgradeController::OnClickOnSkinDetail);
    }
    // This listener is registered with the dispatcher directly and not through listening_, so
    // onDestroy has to remove it by hand.
    EventDispatcher::Instance().RegisterListener(EventID::ON_AUTO_EQUIP, this, &UpgradeController::OnClickAutoEquip);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        // StatsHeroController raises this after an upgrade that reaches a skill's unlock level.
        listening_.on(*menu, menu->OnUnlockSkill, this, &UpgradeController::OnUnlockSkill);
        listening_.on(*menu, menu->OnSelectEquip, this, &UpgradeController::OnSelectEquipment);
    }

    // Each panel is optional and skipped when its reference is empty. The stats panel adds its
    // OnChangeHeroSelect listener in this block, so the block has to stay above the hub's own
    // registration.
    if (PanelHeroController* cards = panelHeroController.get()) cards->Init();
    if (DetailHeroController* detail = detailHeroController.get()) detail->Init();
    if (StatsHeroController* stats = statHeroController.get()) stats->InitFirst(*this);
    if (AniHeroDemo* preview = aniHeroDemo.get()) preview->Init(*this);
    if (PanelDetailSkillController* popup = detailSkillController.get()) popup->InitFirst(*this);
    if (PanelDetailEquipController* popup = detailEquipController.get()) popup->InitFirst();
    if (PanelDetailEquipController* popup = equipSelectedController.get()) popup->InitFirst();
    if (SkillAndInventoryController* tabs = skillAndInventoryController.get()) tabs->Init(*this);
    if (PanelListHeroController* list = panelListHeroController.get()) list->InitFirst(*this);
    if (AutoEquipmentController* popup = autoEquipController.get()) popup->InitFirst();
    if (PanelDetailSkinController* popup = detailSkinController.get()) popup->InitFirst(*this);

    // Last, so that it runs first (see the class comment).
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &UpgradeController::OnClickChangePanelHero);
    }
    Init();
}

void UpgradeController::onDestroy() {
    // Asking first avoids reaching for a dispatcher that is already gone at shutdown.
    if (EventDispatcher::HasInstance()) {
        EventDispatcher::Instance().RemoveListener(EventID::ON_AUTO_EQUIP, this, &UpgradeController::OnClickAutoEquip);
    }
}

// Brings the screen back to its starting state: the popups listed here are hidden, the tabs return
// to their default, and the hero to show is chosen and announced.
void UpgradeController::Refresh() {
    AbsExtraScreenController::Refresh();
    ScreenParts::Show(detailEquipController, false);
    ScreenParts::Show(equipSelectedController, false);
    ScreenParts::Show(autoEquipController, false);
    ScreenParts::Show(detailSkillController, false);
    ScreenParts::Show(panelUnlockSkillController, false);
    if (SkillAndInventoryController* tabs = skillAndInventoryController.get()) {
        // The default tab is set before the refresh, so the refresh works on that tab.
        tabs->SetTapDefault();
        tabs->Refresh();
    }
    // A hero another screen asked for (the new-hero announcement) is shown for this whole opening,
    // however often it refreshes; the request ends when the screen closes.
    idHeroCurrent = Context::idCurrentHero != 0 ? Context::idCurrentHero : battleHero();
    // With battle hero 3 and no request (0), hero 3 is announced; with a request for 7, hero 7 is.
    // The announcement goes out even when the id has not changed, because it is what makes the
    // panels refill.
    ChangeViewedHero(idHeroCurrent);
}

void UpgradeController::OnScreenDisable() {
    AbsExtraScreenController::OnScreenDisable();
    // Cleared before the early return below, so the request ends whether or not a hero change was
    // heard. The next opening then falls back to the battle hero.
    Context::idCurrentHero = 0;
    if (!isChangeHero) return;
    // An unset callback calls nothing.
    EventGlobalManager::Instance().delegateShowHeroAppear();
}

// The id is not stored here when the relay exists, since OnClickChangePanelHero does that on
// hearing the dispatch. Without a relay nobody would hear it, so the id is written directly.
void UpgradeController::ChangeViewedHero(int idHero) {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        menu->OnChangeHeroSelect.dispatch(idHero);
    } else {
        idHeroCurrent = idHero;
    }
}

// Runs ahead of the panels' own handlers, which may therefore read IdHeroCurrent and get the new
// id.
void UpgradeController::OnClickChangePanelHero(int idHero) {
    idHeroCurrent = idHero;
    isChangeHero = true;
}

void UpgradeController::OnClickEquipDetailEventory(int idEquip) { Open(detailEquipController, idEquip); }

void UpgradeController::OnClickEquipSelectedDetail(int idEquip) { Open(equipSelectedController, idEquip); }

// Opens no popup: the filter goes to the inventory tab, which shows the items of that type.
void UpgradeController::OnClickEquipFilter(EQUIPMENT_TYPE type) {
    if (SkillAndInventoryController* tabs = skillAndInventoryController.get()) tabs->OnClickInventoryWithFilter(type);
}

// Once a piece is equipped, the popup of the worn item describes the old choice, so it is closed
// if open.
void UpgradeController::OnSelectEquipment(int) {
    if (PanelDetailEquipController* popup = equipSelectedController.get(); popup && popup->object().activeSelf()) {
        popup->object().setActive(false);
    }
}

// The event's payload is ignored; this popup needs no id, which is why it does not go through
// Open.
void UpgradeController::OnClickAutoEquip(const std::any&) {
    if (AutoEquipmentController* popup = autoEquipController.get()) {
        popup->object().setActive(true);
        popup->Init();
    }
}

void UpgradeController::OnClickOnSkillDetail(int idSkill) { Open(detailSkillController, idSkill); }

void UpgradeController::OnClickOnSkinDetail(int idSkin) { Open(detailSkinController, idSkin); }

// The event carries only an id, so the skill is looked up first; an unknown id or an absent popup
// shows nothing.
void UpgradeController::OnUnlockSkill(int idSkill) {
    const Skill* skill = GameDatabase::Instance().skillConfigManager.GetSkillConfig(idSkill);
    PanelUnlockSkillController* popup = panelUnlockSkillController.get();
    if (!skill || !popup) return;
    popup->object().setActive(true);
    popup->InitData(*skill);
}
