/*
 * Turns gold, gems and stones into forge pieces. Craft, CraftNow and Claim share one shape:
 * refusals first, none of which writes anything, then the saved changes inside a Prefs group, then
 * whatever analytics, events and notifications apply once the group's block has ended. The helpers
 * above them check, measure and take stones through ForEachMaterial, so all three resolve a
 * material to the same stone record.
 */
#include "hero_screens/forge/CraftPurchase.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/PushNotifications.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

UserProfileController& profile() { return DataController::Instance()->UserProfile(); }
const DataPlayer& player() { return profile().dataPlayer(); }

// Each material with its stone record; false when one names no stone of the table (it cannot
// be met).
template <typename Each>
bool ForEachMaterial(const Equipment& equipment, Each each) {
    for (const EquipmentMaterial& material : equipment.materials) {
        const Stone* stone = GameDatabase::Instance().stoneManager.GetStoneByTypeAndRarity(material.type, material.rarity);
        if (!stone) {
            engine::Log::warning("forge: ", equipment.Name, " asks for a stone the table lacks; it cannot be crafted");
            // Stops at the first unknown stone, but the materials before it have already been
            // passed to the callback.
            return false;
        }
        each(*stone, material.quantity);
    }
    return true;
}

// Ignores the result of the walk, so callers check MaterialsOnHand first; with an unknown stone in
// the list, part of the stones would be taken and the rest not.
void TakeStones(const Equipment& equipment) {
    ForEachMaterial(equipment, [](const Stone& stone, int quantity) { profile().UpdateStone(stone.ID, -quantity); });
}

void RefreshBadges() {
    EventGlobalManager& global = EventGlobalManager::Instance();
    global.delegateUpdateNotify.dispatch(ID_EVENT_NOTIFY::CRAFT);
    global.delegateUpdateNotify.dispatch(ID_EVENT_NOTIFY::SKIN);
}

// The owned flag and the rarity's daily quest, inside the caller's group.
void HandOver(const Equipment& equipment) {
    profile().UpdateStateEquipment(equipment.ID);
    // A rarity with no entry in the table still hands the piece over, just without quest progress.
    if (const TYPE_DAILY_QUEST* quest = GameEnumConverts::CONVERT_RARITY_TO_DAILY_QUEST.find(equipment.Rarity)) {
        IDailyQuestSink::Current().UpdateQuestDaily(*quest, 1);
    }
}

void AnnounceClaim(const Equipment& equipment) {
    // Without a live menu manager the event is skipped, while the badges are still refreshed.
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnCraftClaimCompleted.dispatch(equipment.ID);
    RefreshBadges();
}

int HighestNormalLevel() { return player().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 1); }

} // namespace

bool CraftPurchase::MaterialsOnHand(const Equipment& equipment) {
    bool held = true;
    const bool known = ForEachMaterial(equipment, [&held](const Stone& stone, int quantity) {
        // One short material keeps the flag false for the rest of the walk; a stone with no saved
        // count is held zero times.
        held = held && player().stones.get(stone.ID, 0) >= quantity;
    });
    return known && held;
}

float CraftPurchase::MaterialFill(const Equipment& equipment) {
    int required = 0, held = 0;
    ForEachMaterial(equipment, [&](const Stone& stone, int quantity) {
        // A negative quantity counts as zero, which also keeps the clamp's upper bound from
        // falling below its lower one.
        const int need = std::max(0, quantity);
        required += need;
        // Surplus of one stone must not hide a lack of another: needing 10 and 5 while holding 30
        // and 0 gives 10 / 15, about 0.67, not a full bar.
        held += std::clamp(player().stones.get(stone.ID, 0), 0, need);
    });
    return required == 0 ? 1.f : static_cast<float>(held) / static_cast<float>(required);
}

bool CraftPurchase::OtherCraftRuns(const Equipment& equipment) {
    const Equipment* running = CraftState::Running(GameDatabase::Instance().equipConfigManager.GetAllEquipments());
    // Compared by ID, so a piece's own running craft does not block it here.
    return running && running->ID != equipment.ID;
}

int CraftPurchase::GemPrice(const Equipment& equipment) {
    if (CraftState::Of(equipment) == CRAFT_STATE::RUNNING) return CraftState::GemPriceNow(CraftState::RemainingSeconds(equipment));
    return equipment.GemPrice;
}

CRAFT_RESULT CraftPurchase::Craft(const Equipment& equipment) {
    // The first failing check names the reason the caller gets: a player short of both gold and
    // stones hears about the gold.
    if (CraftState::Of(equipment) != CRAFT_STATE::IDLE || OtherCraftRuns(equipment)) return CRAFT_RESULT::NOT_AVAILABLE;
    if (CraftState::ZoneLocked(equipment, HighestNormalLevel())) return CRAFT_RESULT::ZONE_LOCKED;
    if (player().coin < equipment.GoldPrice) return CRAFT_RESULT::NOT_ENOUGH_GOLD;
    if (!MaterialsOnHand(equipment)) return CRAFT_RESULT::NOT_ENOUGH_STONES;
    {
        // The gold, the stones and the start key are saved whole or not at all.
        engine::Prefs::Group saved(engine::Prefs::instance());
        profile().UpdateCoin(-equipment.GoldPrice);
        TakeStones(equipment);
        PlayerPrefManager::SetTimeStartCraft(equipment.ID, engine::Clocks::tamperFree().now());
    }
    // Reached after the group's block has closed, so logging and listeners follow the complete set
    // of changes.
    GameAnalytics::LogSpentCoin("craft_equipment_" + std::to_string(equipment.ID), equipment.GoldPrice);
    GameAnalytics::LogCraft(equipment.Type, equipment.Rarity, equipment.ID, equipment.GoldPrice);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnCraftEquipment.dispatch(equipment);
    RefreshBadges();
    // Whole seconds, in 64 bits: a wait of weeks does not wrap.
    const auto delaySeconds = static_cast<std::int64_t>(equipment.TimeWait);
    // The delay is the full wait counted from now, with any fraction of a second dropped: 90.7
    // becomes 90.
    PushNotifications::Schedule(PushNotifications::Make(GameConst::PushNotification::ID_PUSH_CRAFT_EQUIP,
                                                        static_cast<double>(delaySeconds),
                                                        std::string(GameString::NOTI_CRAFT_TITLE),
                                                        formatText(GameString::NOTI_CRAFT_CONTENT, equipment.Name)));
    return CRAFT_RESULT::DONE;
}

CRAFT_RESULT CraftPurchase::CraftNow(const Equipment& equipment) {
    const CRAFT_STATE state = CraftState::Of(equipment);
    // A finished craft is refused because Claim hands it over without gems.
    if (state == CRAFT_STATE::OWNED || state == CRAFT_STATE::DONE) return CRAFT_RESULT::NOT_AVAILABLE;
    const bool idle = state == CRAFT_STATE::IDLE;
    if (idle && CraftState::ZoneLocked(equipment, HighestNormalLevel())) return CRAFT_RESULT::ZONE_LOCKED;
    // Taken before any write, since a running craft's price depends on its remaining time and the
    // start time is replaced below.
    const int price = GemPrice(equipment);
    if (player().gem < price) return CRAFT_RESULT::NOT_ENOUGH_GEMS;
    if (idle && !MaterialsOnHand(equipment)) return CRAFT_RESULT::NOT_ENOUGH_STONES;
    {
        // The gems, the stones of a piece never started and the piece itself, together.
        engine::Prefs::Group saved(engine::Prefs::instance());
        profile().UpdateGem(-price);
        // A running craft gave up its stones in Craft; taking them again here would charge for
        // them twice.
        if (idle) TakeStones(equipment);
        PlayerPrefManager::SetTimeStartCraft(equipment.ID, engine::Clocks::tamperFree().now());
        HandOver(equipment);
    }
    GameAnalytics::LogSpentGem("claim_craft", price);
    AnnounceClaim(equipment);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnCraftEquipmentNow.dispatch(equipment);
    // An idle piece scheduled nothing. Pieces share this one notification ID, so cancelling for an
    // idle piece would silence the notice of another craft still running.
    if (!idle) PushNotifications::Cancel(GameConst::PushNotification::ID_PUSH_CRAFT_EQUIP);
    return CRAFT_RESULT::DONE;
}

CRAFT_RESULT CraftPurchase::Claim(const Equipment& equipment) {
    if (CraftState::Of(equipment) != CRAFT_STATE::DONE) return CRAFT_RESULT::NOT_AVAILABLE;
    {
        // Groups the owned flag with the quest progress; the payment was already made when the
        // craft started.
        engine::Prefs::Group saved(engine::Prefs::instance());
        HandOver(equipment);
    }
    AnnounceClaim(equipment);
    return CRAFT_RESULT::DONE;
}
