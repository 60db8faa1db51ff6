#pragma once

#include "foundation/data/Character.h"

#include <functional>

struct EquipmentData;
struct Skin;

// What the hero's equipment adds, summed over the worn pieces (critical as a fraction of 1).
struct HeroEquipBonus {
    int hp = 0;
    int damage = 0;
    int defense = 0;
    float critical = 0.f;

    // One piece's bonuses at its level; its critical bonus is in percent points.
    void Add(const EquipmentData& piece);
};

// The hero's numbers in one battle, built from its level, its equipment and its skin.
class HeroParameter {
public:
    using HealthCallback = std::function<void(int hp, int hpMax)>;

    bool isInit = false;
    int Hp = 0;
    int HpMax = 0;
    int HpMinusTotal = 0;
    int Damage = 0;
    int DamageBonus = 0; // attack potion
    int Defense = 0;
    int DefenseBonus = 0; // defence potion
    float Critical = 0.f; // fraction of 1
    float AttackTime = 0.f;
    float MoveSpeed = 0.f;
    float SkillSpeedRestore = 0.f;

    int hpEquipBonus = 0;
    int damageEquipBonus = 0;
    int DefenseEquipBonus = 0;
    float criticalEquipBonus = 0.f;
    int hpSkinBonus = 0;
    int damageSkinBonus = 0;
    int defenseSkinBonus = 0;
    float criticalSkinBonus = 0.f;
    float moveSpeedSkinBonus = 0.f;
    float skillSpeedSkinBonus = 0.f;

    Character character{};
    CharacterBaseConfig characterBaseConfig{};

    // Raised on every health change (the HUD's health bar listens).
    HealthCallback onHealthChange;

    virtual ~HeroParameter() = default;

    // Builds the stats from the profile's equipment and skin of this hero.
    virtual void Init(int level, const Character& hero);
    // The same from given bonuses; a null skin adds nothing.
    void Build(int level, const Character& hero, const HeroEquipBonus& equip, const Skin* skin);

    int DamageEquip() const { return damageEquipBonus; }
    // The damage left after defence: at least 1, at most the damage.
    int GeDamageMinus(int damage) const;
    // Lowers health, never below 0; the low-health overlay shows at 10 % or less.
    void TakeDamage(int damage);
    float GetDamageReal() const { return static_cast<float>(Damage + DamageBonus); }
    void AddHp(int amountHp);
    bool IsLowHealth() const { return static_cast<float>(Hp) <= static_cast<float>(HpMax) * 0.1f; }

    void AddDataFromEquiment(int hp, int damage, int defense, float critical);
    void AddDataFromSkin(int hp, int damage, int defense, float critical, float moveSpeed,
                         float skillTimeSpeedRestore);

private:
    void RaiseHealth();
};

// The bonuses of the pieces the profile has equipped on a hero; unknown pieces are skipped
// with a log line.
HeroEquipBonus ReadEquipBonus(int idHero);
// The skin the profile has this hero wear, or the hero's default skin (with a log line) when
// the saved id is unknown or belongs to another hero; null when neither exists.
const Skin* ReadHeroSkin(const Character& hero);
