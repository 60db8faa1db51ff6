/*
 * Chooses the shop's offers and keeps them in the prefs, one id and one bought mark per type and
 * rarity. IsDue tells the caller whether a draw is needed, DrawAll replaces all slots, and
 * NextMidnight gives the countdown its target. The two random pickers avoid the offer a slot
 * already has as long as there is another choice.
 */
#include "lobby/dailyshop/DailyShopDraw.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/helpers/MzU.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

using PP = PlayerPrefManager;

namespace DailyShopDraw {

const Equipment* RandomEquipmentShop(RARITY rarity, int current) {
    const DataPlayer& player = DataController::Instance()->UserProfile().dataPlayer();
    // Integer division groups the levels by ten: levels 1 to 10 give zone 0 and level 11 gives
    // zone 1. With no level saved the default of 1 also gives zone 0.
    const int zone = (player.levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 1) - 1) / 10;
    EquipmentList list = GameDatabase::Instance().equipConfigManager.GetEquipmentByRarity(rarity);
    MzU::Shuffle(list);
    const Equipment* result = nullptr;
    int candidates = 0;
    const Equipment* only = nullptr;
    for (const Equipment* piece : list) {
        // Owned, or crafted or being crafted in the forge.
        if (CraftState::Of(*piece) != CRAFT_STATE::IDLE || piece->ZoneUnlock > zone) {
            continue;
        }
        ++candidates;
        only = piece;
        // The last match in the shuffled list wins, which is as random as the first; the loop runs
        // on to count the candidates.
        if (piece->ID != current) result = piece;
    }
    // Without a result, a lone candidate must be the current piece, and it is offered again. If 7
    // is on offer, candidates 7 and 9 give 9, 7 alone gives 7, and none gives null.
    return result ? result : candidates == 1 ? only : nullptr;
}

const Stone* RandomStoneShop(RARITY rarity, int current) {
    auto list = GameDatabase::Instance().stoneManager.GetStoneByRarity(rarity);
    if (list->empty()) {
        engine::Log::error("daily shop: the data has no ", toString(rarity), " stone to offer");
        return nullptr;
    }
    MzU::Shuffle(*list);
    for (const Stone* stone : *list) {
        if (stone->ID != current) return stone;
    }
    // Reached when the list holds nothing but the current stone, which is then repeated.
    return list->front();
}

bool CheckIsTheFirstTimeOpen() {
    for (const DailyShop& slot : GameDatabase::Instance().dailyShopManager.GetAllDataDailyShop()) {
        if (PP::GetDailyShopData(slot.typeShop, slot.Rarity) != -1) return false;
    }
    return true;
}

bool IsDue(const engine::DateTime& now) {
    const auto last = PP::DayDrawDailyShop();
    // The order matters: the missing date is tested before it is dereferenced.
    return CheckIsTheFirstTimeOpen() || !last || DataController::IsNewDay(now, *last);
}

void DrawAll(const engine::DateTime& now) {
    engine::Prefs::Group save(engine::Prefs::instance());
    for (const DailyShop& slot : GameDatabase::Instance().dailyShopManager.GetAllDataDailyShop()) {
        // Read before the slot is overwritten, since the pickers need the old offer to avoid it.
        const int current = PP::GetDailyShopData(slot.typeShop, slot.Rarity);
        int id = -1;
        if (slot.typeShop == TYPE_DAILY_SHOP::EQUIPMENT) {
            if (const Equipment* piece = RandomEquipmentShop(slot.Rarity, current)) id = piece->ID;
        } else if (const Stone* stone = RandomStoneShop(slot.Rarity, current)) {
            id = stone->ID;
        }
        // Saved even when it is -1, so that an offer from the day before does not stay on sale.
        PP::SetDailyShopData(slot.typeShop, slot.Rarity, id);
        PP::SetStatePurchared(slot.typeShop, slot.Rarity, false);
    }
    PP::SetDayDrawDailyShop(now);
}

// Dropping the time first makes the result a midnight: 14:30 on the 3rd gives 00:00 on the 4th,
// and midnight itself gives the following one.
engine::DateTime NextMidnight(const engine::DateTime& now) { return now.date().addDays(1); }

} // namespace DailyShopDraw
