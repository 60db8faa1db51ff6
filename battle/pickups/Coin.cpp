/*
 * Plays the collect sound, adds the coin to the level's count and spawns the optional effect
 * before returning itself to SimplePool.
 */
#include "battle/pickups/Coin.h"

#include "battle/world/LevelController.h"
#include "engine/core/Object.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"

void Coin::Collect() {
    AudioAssistant::Shot(TYPE_SOUND::COLLECT_COIN);
    LevelController::Instance().OnCoinCollected();
    if (!effect.empty()) SimplePool::Spawn(effect, transform().position(), 0.f);
    SimplePool::Despawn(&object());
}
