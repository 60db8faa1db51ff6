/*
 * Turns battle events into pooled objects. Both damage calls go through SpawnNumber, which picks a
 * place by looking at the numbers spawned shortly before, and then colour the text it returns.
 * Coins and stones share Throw, which draws a new force for each piece. Hit effects are looked up
 * in dictEffect, filled from listEffectClass in awake, so a later change to the list reaches
 * SpawnEffect only after BuildEffects runs again.
 */
#include "battle/pickups/PoolObjectManager.h"

#include "battle/pickups/BaseObjectPhysics.h"
#include "battle/pickups/TextDamage.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/SimplePool.h"

#include <cmath>

void PoolObjectManager::awake() { BuildEffects(); }

void PoolObjectManager::BuildEffects() {
    dictEffect.clear();
    for (const EffectClass& entry : listEffectClass) {
        // Skipped before the insert, so an empty entry does not block a later one with the same
        // key.
        if (entry.effect.empty()) continue;
        dictEffect.emplace(entry.key, entry.effect);
    }
}

TextDamage* PoolObjectManager::SpawnNumber(int damage, engine::Vec3 position) {
    const float now = engine::Time::time();
    // The second test drops entries left from before the clock went back; they would otherwise
    // count as recent until it caught up.
    std::erase_if(recentNumbers_, [now](const RecentNumber& n) { return now - n.time > kNumberStackTime || n.time > now; });
    int below = 0;
    for (const RecentNumber& n : recentNumbers_) {
        if (std::abs(n.at.x - position.x) < 1.f && std::abs(n.at.y - position.y) < 1.f) ++below;
    }
    // The requested position is stored, not the shifted one: a number lifted by 1.4 units would
    // fail the nearness test for the next hit at the same spot.
    recentNumbers_.push_back({position, now});
    constexpr engine::Vec2 kPlaces[] = {{0.f, 0.f}, {0.6f, 1.f}, {-0.6f, 2.f}};
    // With two recent numbers nearby, below is 2 and the shift is -0.42 across and 1.4 up; with
    // three it wraps to no shift.
    const engine::Vec2 place = kPlaces[below % 3];
    engine::Vec3 at = position;
    at.x += place.x * kNumberStackStep;
    at.y += place.y * kNumberStackStep;
    TextDamage* text = SimplePool::Spawn<TextDamage>(textDamage, at, 0.f, true);
    if (text) text->SetDamage(damage);
    return text;
}

void PoolObjectManager::GetTakeDamage(int damage, bool isCritical, engine::Vec3 position) {
    if (TextDamage* text = SpawnNumber(damage, position)) text->SetCritical(isCritical);
}

void PoolObjectManager::GetTakeDamagePlayer(int damage, engine::Vec3 position) {
    if (TextDamage* text = SpawnNumber(damage, position)) text->SetColor({1.f, 0.f, 0.f, 1.f});
}

engine::Vec2 PoolObjectManager::DrawThrowForce() {
    const float x = engine::Random::range(-3.f, 3.f);
    const float y = engine::Random::range(8.f, 10.f);
    return {x, y};
}

void PoolObjectManager::Throw(const std::string& templatePath, engine::Vec3 position) {
    force = DrawThrowForce();
    if (auto* physics = SimplePool::Spawn<BaseObjectPhysics>(templatePath, position, 0.f, true)) {
        physics->AddForce(force.x, force.y);
    }
}

void PoolObjectManager::SpawnCoin(int amount, engine::Vec3 position) {
    for (int i = 0; i < amount; ++i) Throw(coin, position);
}

void PoolObjectManager::SpawnStone(const std::string& stone, engine::Vec3 position, int amount) {
    for (int i = 0; i < amount; ++i) Throw(stone, position);
}

void PoolObjectManager::SpawnEffect(EffectKey key, engine::Vec3 position, engine::Vec3 scale) {
    auto it = dictEffect.find(key);
    if (it == dictEffect.end()) return;
    if (engine::Object* effect = SimplePool::Spawn(it->second, position, 0.f)) effect->transform().setLocalScale(scale);
}

void PoolObjectManager::SpawnGroundEffect(engine::Vec3 position) {
    if (!effectPlayerGround.empty()) SimplePool::Spawn(effectPlayerGround, position, 0.f);
}

const EffectClass* PoolObjectManager::GetEffectByType(EffectKey key) const {
    for (const EffectClass& entry : listEffectClass) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}
