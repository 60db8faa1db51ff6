#pragma once

#include "engine/core/Multicast.h"
#include "foundation/core/events/RecordTypes.h"
#include "foundation/core/helpers/Singleton.h"

// The battle scene's signals to the HUD. Raisers may call them unheard: an empty callback
// does nothing.
class EventInGameManager final : public Singleton<EventInGameManager> {
public:
    engine::Multicast<void(int hp, int hpMax)> OnHealthHeroChange;
    engine::Multicast<void(float elapsed, float duration)> OnItemAttackChange;
    engine::Multicast<void(float elapsed, float duration)> OnItemDefenseChange;
    engine::Multicast<void(int hp, int hpMax)> OnHealthBossChange;
    // A boss's enemy record, when the boss is set up.
    engine::Multicast<void(const Enemy& enemy)> OnEnemyAppear;
};
