/*
 * Shows the configured stone's icon and, once collected, reports its ID to the level before going
 * back to SimplePool.
 */
#include "battle/pickups/StoneIngame.h"

#include "battle/world/LevelController.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/Stone.h"

void StoneIngame::start() {
    // The stone template keeps its renderer on a child and assigns it here; the lookup serves only
    // an unset field.
    if (!spriteStone) spriteStone = getComponent<engine::SpriteRenderer>();
    if (spriteStone && stoneConfig) spriteStone->setSprite(stoneConfig->icon);
}

void StoneIngame::Collect() {
    AudioAssistant::Shot(TYPE_SOUND::COLLECT_STONE);
    if (!effect.empty()) SimplePool::Spawn(effect, transform().position(), 0.f);
    if (stoneConfig) LevelController::Instance().CollectStone(stoneConfig->ID);
    SimplePool::Despawn(&object());
}
