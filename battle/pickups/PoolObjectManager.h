#pragma once

#include "battle/combat/CombatEnums.h"
#include "engine/core/Math.h"
#include "foundation/core/helpers/Singleton.h"

#include <map>
#include <string>
#include <vector>

class TextDamage;

// One effect template by key.
struct EffectClass {
    EffectKey key = EffectKey::ENEMY_1_BLOOD;
    std::string effect{}; // object template path; empty: nothing is spawned

    EffectClass() = default;
    explicit EffectClass(EffectKey key_, std::string effect_ = {}) : key(key_), effect(std::move(effect_)) {}
};

// The battle's one spawner of damage numbers, coin and stone drops, hit effects and the hero's
// landing dust; everything comes from SimplePool and goes back to it.
class PoolObjectManager final : public Singleton<PoolObjectManager> {
public:
    static constexpr const char* kTextDamage = "Battle/TextDamage";
    static constexpr const char* kCoin = "Battle/Coin";
    static constexpr const char* kEffectPlayerGround = "Battle/EffectPlayerGround";

    std::string textDamage = kTextDamage;
    std::string coin = kCoin;
    std::string effectPlayerGround = kEffectPlayerGround; // may be empty
    std::vector<EffectClass> listEffectClass;             // entry i has key i
    std::map<EffectKey, std::string> dictEffect;           // from the list at creation
    engine::Vec2 force{};                                  // the last throw

    // A floating number at an enemy's damage anchor: white, yellow when critical.
    void GetTakeDamage(int damage, bool isCritical, engine::Vec3 position);
    // The hero's number, red.
    void GetTakeDamagePlayer(int damage, engine::Vec3 position);
    // amount coins thrown from the position; nothing for 0 or less.
    void SpawnCoin(int amount, engine::Vec3 position);
    void SpawnStone(const std::string& stone, engine::Vec3 position, int amount);
    // Nothing for a key without a template.
    void SpawnEffect(EffectKey key, engine::Vec3 position, engine::Vec3 scale);
    void SpawnGroundEffect(engine::Vec3 position);
    const EffectClass* GetEffectByType(EffectKey key) const;

    // Rebuilds dictEffect from listEffectClass: the first entry of a key with a template wins.
    void BuildEffects();
    void awake() override;

    // The random throw of a drop: x in [-3, 3], y in [8, 10].
    static engine::Vec2 DrawThrowForce();

private:
    struct RecentNumber {
        engine::Vec3 at;
        float time = 0.f;
    };
    // A number still showing here would hide the next: while one shows (its whole life), the
    // next from about the same place takes the next of three places, lifted and nudged aside.
    static constexpr float kNumberStackTime = 0.7f;
    static constexpr float kNumberStackStep = 0.7f;

    void Throw(const std::string& templatePath, engine::Vec3 position);
    TextDamage* SpawnNumber(int damage, engine::Vec3 position);

    std::vector<RecentNumber> recentNumbers_;
};
