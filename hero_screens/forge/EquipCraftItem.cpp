/*
 * Runs a craft list cell on top of the shared equipment cell. Setting a piece decides its zone
 * lock, while coin, gem and stone changes go through CanShowNotify, which decides the badge and
 * redraws the material bar. A tap only announces the piece's ID; the popup is opened elsewhere.
 */
#include "hero_screens/forge/EquipCraftItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/Equipment.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/forge/CraftPurchase.h"

namespace {

bool locked(const Equipment& record) {
    const DataPlayer& player = DataController::Instance()->UserProfile().dataPlayer();
    // A player with no saved normal level counts as being at level 1.
    return CraftState::ZoneLocked(record, player.levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 1));
}

} // namespace

void EquipCraftItem::InitFirst() {
    EquipItem::InitFirst();
    listening_.on(PlayerPrefManager::UpdateDataStone, this, &EquipCraftItem::UpdateDataStone);
}

void EquipCraftItem::SetEquip(const Equipment& record) {
    EquipItem::SetEquip(record);
    const bool isLocked = locked(record);
    ScreenParts::Show(panelLock, isLocked);
    // Zones are stored from zero and shown from one: ZoneUnlock 2 reads "Zone 3".
    if (engine::ui::Text* zone = textZoneUnlock.get()) zone->setText(formatText(stringFormatZone, record.ZoneUnlock + 1));
}

void EquipCraftItem::OnClickEquip() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnSelectCraftEquipment.dispatch(idEquip);
}

void EquipCraftItem::UpdateNotify(USER_DATA_SIMPLE type) {
    if (type != USER_DATA_SIMPLE::COIN && type != USER_DATA_SIMPLE::GEM) return;
    ScreenParts::Show(notify, CanShowNotify());
}

// The stone's ID is ignored and the whole piece is recounted.
void EquipCraftItem::UpdateDataStone(int) { ScreenParts::Show(notify, CanShowNotify()); }

bool EquipCraftItem::CanShowNotify() {
    // An empty cell shows no badge and leaves its bar untouched.
    if (!equipment) return false;
    const bool onHand = CraftPurchase::MaterialsOnHand(*equipment);
    // More than a query: each call also updates the bar, which is hidden once nothing is short.
    ScreenParts::Show(panelProcess, !onHand);
    if (engine::ui::Image* bar = processBar.get()) bar->setFillAmount(CraftPurchase::MaterialFill(*equipment));
    return onHand && !locked(*equipment);
}
