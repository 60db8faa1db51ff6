#include "battle/pickups/PoolObjectManager.h"

#include "battle/pickups/BaseObjectPhysics.h"
#include "battle/pickups/TextDamage.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/core/helpers/SimplePool.h"

void PoolObjectManager::awake() { BuildEffects(); }

void PoolObjectManager::BuildEffects() {
    dictEffect.clear();
    for (const EffectClass& entry : listEffectClass) {
        if (entry.effect.empty()) continue;
        dictEffect.emplace(entry.key, entry.effect);
    }
}

void PoolObjectManager::GetTakeDamage(int damage, bool isCritical, engine::Vec3 position) {
    if (auto* text = SimplePool::Spawn<TextDamage>(textDamage, position, 0.f, true)) {
        text->SetDamage(damage);
        text->SetCritical(isCritical);
    }
}

void PoolObjectManager::GetTakeDamagePlayer(int damage, engine::Vec3 position) {
    if (auto* text = SimplePool::Spawn<TextDamage>(textDamage, position, 0.f, true)) {
        text->SetDamage(damage);
        text->SetColor({1.f, 0.f, 0.f, 1.f});
    }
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
