/*
 * Flies a bird back and forth across the arena at a fixed height, turning beyond either border,
 * and returns it to the pool after m_numberWayDash crossings. Init places it and sets its
 * direction; until then update does nothing.
 */
#include "heroes/ranged/BirdAttackDash.h"

#include "battle/bullets/ArenaBorders.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"

void BirdAttackDash::Init(int dir) {
    posStart = {ArenaBorders::right() + OFFSET_MOVE, POSITION_Y, 0.f};
    posEnd = {ArenaBorders::left() - OFFSET_MOVE, POSITION_Y, 0.f};
    // Any value other than -1 counts as 1, so the bird starts at the left and flies right.
    direction = dir == -1 ? -1 : 1;
    transform().setPosition(direction == -1 ? posStart : posEnd);
    Face();
    // A pooled bird may come back with the count of its last flight.
    tempNumberDash = 0;
    AudioAssistant::Shot(TYPE_SOUND::HERO_3_SKILL_7);
    isInit = true;
}

void BirdAttackDash::update() {
    if (isInit) UpdateMoving(engine::Time::deltaTime());
}

void BirdAttackDash::UpdateMoving(float deltaTime) {
    const engine::Vec3 at = transform().position();
    pos = {at.x + m_speed * static_cast<float>(direction) * deltaTime, at.y};
    const float left = ArenaBorders::left() - OFFSET_MOVE;
    const float right = ArenaBorders::right() + OFFSET_MOVE;
    // Past a turning line the bird turns there: standing on the line, a short next frame cannot
    // find it beyond the line again and turn it back out.
    const bool turn = (pos.x < left && direction == -1) || (pos.x > right && direction == 1);
    // With the left line at -12, a step that reaches -12.3 is set back to -12.
    if (turn) pos.x = direction == -1 ? left : right;
    transform().setPosition({pos.x, pos.y, 0.f});
    if (!turn) return;
    direction = -direction;
    ++tempNumberDash;
    Face();
    // Reaching a turning line completes one crossing, so with a limit of 3 the bird leaves at its
    // third line.
    if (tempNumberDash >= m_numberWayDash) SimplePool::Despawn(&object());
}

// An x scale of 1 is the left-facing pose and -1 mirrors it. Any other x scale is overwritten,
// while y and z are kept.
void BirdAttackDash::Face() {
    const engine::Vec3 s = transform().localScale();
    transform().setLocalScale({direction == -1 ? 1.f : -1.f, s.y, s.z});
}
