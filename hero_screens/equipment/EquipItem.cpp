/*
 * Fills and refreshes one equipment cell from a database record and the player's saved levels.
 * InitFirst hooks up the tap and the events once; after that InitEquip may be called again for
 * each new piece, and ResetEquiment returns the cell to its empty look. The fields idEquip and
 * equipment are the shared state: both are set before the badge is worked out, and an id of 0 or a
 * null record stops the badge check. Widgets are tested before use, so a cell may leave some of
 * them unbound.
 */
#include "hero_screens/equipment/EquipItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

#include <string>

namespace {

// A piece with no saved level counts as level 1.
int ownedLevel(int id) { return DataController::Instance()->UserProfile().dataPlayer().levelEquips.get(id, 1); }

const DataResource& resources() { return GameDatabase::Instance().dataResource; }

} // namespace

void EquipItem::InitFirst() {
    // OnClickEquip is virtual, so the tap reaches the derived cell's version even though it is
    // registered here.
    if (engine::ui::Button* button = btnEquip.get()) button->onClick.add(this, &EquipItem::OnClickEquip);
    listening_.on(PlayerPrefManager::UpdateData, this, &EquipItem::UpdateNotify);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnUpgradeEquip, this, &EquipItem::OnUpgradeEquipment);
    }
}

void EquipItem::InitEquip(const Equipment& record) {
    // Keeps a pointer to the caller's record, not a copy, so the record must outlive its use by
    // this cell.
    equipment = &record;
    idEquip = record.ID;
    SetLevel(ownedLevel(record.ID));
    SetEquip(record);
    // Comes after the id and record are set, since UpdateNotify returns early without them. COIN
    // is passed because other types are ignored there.
    UpdateNotify(USER_DATA_SIMPLE::COIN);
}

void EquipItem::InitEquip(int id) {
    if (const Equipment* record = GameDatabase::Instance().equipConfigManager.GetEquipmentByID(id)) {
        InitEquip(*record);
        return;
    }
    engine::Log::warning("equipment ", id, " is not in the database; its cell shows empty");
    ResetEquiment();
}

void EquipItem::SetLevel(int level) {
    engine::ui::Text* text = txtLevel.get();
    if (!text) return;
    // ResetEquiment disables this text, so a reused cell has to switch it on again.
    text->setEnabled(true);
    text->setText(level >= GameConst::Equipment::LEVEL_EQUIPMENT_MAX ? std::string(GameString::MAX) : std::to_string(level));
}

void EquipItem::SetEquip(const Equipment& record) {
    if (engine::ui::Image* icon = imageEquiped.get()) {
        icon->setEnabled(true);
        icon->setSpriteName(record.icon);
    }
    engine::ui::Image* plate = panelLevel.get();
    if (plate) plate->object().setActive(true);
    const DataResource& data = resources();
    // A rarity with no entry in the table leaves the frame sprite as it was; the colour lookup
    // below treats the plate the same way.
    if (auto frame = data.spriteRarityFrames.find(record.Rarity); frame != data.spriteRarityFrames.end()) {
        if (engine::ui::Image* image = imageFrame.get()) image->setSpriteName(frame->second);
    }
    if (auto colour = data.colorRarities.find(record.Rarity); plate && colour != data.colorRarities.end()) {
        plate->setColor(colour->second);
    }
}

void EquipItem::OnUpgradeEquipment(int id) {
    // The event carries only an id, so each listening cell filters out upgrades of other pieces.
    if (id != idEquip) return;
    SetLevel(ownedLevel(id));
    UpdateNotify(USER_DATA_SIMPLE::COIN);
}

void EquipItem::ResetEquiment() {
    if (engine::ui::Text* text = txtLevel.get()) text->setEnabled(false);
    if (engine::ui::Image* plate = panelLevel.get()) plate->object().setActive(false);
    const DataResource& data = resources();
    // EquipType picks the empty picture, so it has to be set before the reset for the right slot
    // to show.
    if (auto empty = data.spriteEquipDefaults.find(EquipType); empty != data.spriteEquipDefaults.end()) {
        if (engine::ui::Image* icon = imageEquiped.get()) icon->setSpriteName(empty->second);
    }
    if (engine::ui::Image* frame = imageFrame.get()) frame->setSpriteName(data.frameDefault);
    idEquip = 0;
    equipment = nullptr;
    // Hidden directly, because UpdateNotify would return early on the cleared id and leave the
    // badge as it was.
    if (engine::Object* badge = objectNotify.get()) badge->setActive(false);
}

void EquipItem::UpdateNotify(USER_DATA_SIMPLE type) {
    engine::Object* badge = objectNotify.get();
    if (type != USER_DATA_SIMPLE::COIN || !badge || !equipment || idEquip == 0) return;
    const int level = ownedLevel(idEquip);
    // Tested before the price, so a piece at the cap loses its badge whatever the balance.
    if (level >= GameConst::Equipment::LEVEL_EQUIPMENT_MAX) {
        badge->setActive(false);
        return;
    }
    // Strictly less: with a price of 100, a balance of 100 shows no badge and 101 does.
    badge->setActive(equipment->GetPriceUpgrade(level) < PlayerPrefManager::GetDataUserSimple(dataCheckNotify, 0));
}
