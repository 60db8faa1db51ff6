/*
 * Lights by negating the stored answer on today's login reward.
 */
#include "lobby/badges/DailyLoginNotify.h"

#include "foundation/save/PlayerPrefManager.h"

bool DailyLoginNotify::CanShow() { return !PlayerPrefManager::ToDayClaimReward(); }
