/*
 * Derives a craft's state, remaining time and finishing price from what PlayerPrefManager stores,
 * keeping no state of its own. The time left is the stored start plus the piece's TimeWait, less
 * the tamper-free clock.
 */
#include "foundation/save/CraftState.h"

#include "engine/core/Clock.h"
#include "foundation/data/Equipment.h"
#include "foundation/save/PlayerPrefManager.h"

#include <algorithm>
#include <cmath>

CRAFT_STATE CraftState::Of(int idEquipment, float timeWait) {
    if (PlayerPrefManager::IsUnlockEquipment(idEquipment)) return CRAFT_STATE::OWNED;
    // Without a start there is no time to compare, so this test comes before the completion check.
    if (!PlayerPrefManager::DidCountDownCraftEquipment(idEquipment)) return CRAFT_STATE::IDLE;
    return PlayerPrefManager::CheckEquipCompletedCraft(idEquipment, timeWait) ? CRAFT_STATE::DONE : CRAFT_STATE::RUNNING;
}

CRAFT_STATE CraftState::Of(const Equipment& equipment) { return Of(equipment.ID, equipment.TimeWait); }

double CraftState::RemainingSeconds(const Equipment& equipment) {
    if (!PlayerPrefManager::DidCountDownCraftEquipment(equipment.ID)) return std::max(0.0, static_cast<double>(equipment.TimeWait));
    const engine::DateTime end = PlayerPrefManager::GetTimeStartCraft(equipment.ID).addSeconds(equipment.TimeWait);
    return std::max(0.0, (end - engine::Clocks::tamperFree().now()).totalSeconds());
}

float CraftState::RemainingShare(const Equipment& equipment) {
    // Returning here also keeps the division below away from zero.
    if (equipment.TimeWait <= 0.f) return 0.f;
    // With 45 s left of 60 the share is 0.75. The upper bound holds it at 1 should the start lie
    // ahead of the clock.
    return std::clamp(static_cast<float>(RemainingSeconds(equipment) / equipment.TimeWait), 0.f, 1.f);
}

int CraftState::GemPriceNow(double remainingSeconds) {
    // The single-precision 1/180, widened.
    constexpr double kGemsPerSecond = static_cast<double>(0.0055555557f);
    // 400 s gives 2.22, cut to 2, plus 1 makes 3 gems. Even 0 s or less costs 1.
    return static_cast<int>(std::trunc(std::max(0.0, remainingSeconds) * kGemsPerSecond)) + 1;
}

bool CraftState::ZoneLocked(const Equipment& equipment, int highestNormalLevel) {
    // Integer division groups the levels by ten: levels 1 to 10 give 0 and 11 to 20 give 1, so a
    // piece with ZoneUnlock 1 opens at level 11.
    return (highestNormalLevel - 1) / 10 < equipment.ZoneUnlock;
}
