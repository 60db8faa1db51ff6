/*
 * Adds up a hero's battle numbers from its level's base values, its equipment and its skin, then
 * keeps health current as hits and heals arrive. Init reads the profile through ReadEquipBonus and
 * ReadHeroSkin and hands both results to Build. Build fills the bonus fields first and sums them
 * into the final stats afterwards. Changes to Hp made here end in RaiseHealth, so a listener gets
 * the new value together with the maximum.
 */
#include "heroes/hero/HeroParameter.h"

#include "engine/core/Log.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/core/enums/GameConst.h"

#include <algorithm>

void HeroEquipBonus::Add(const EquipmentData& piece) {
    hp += piece.HPBonus;
    damage += piece.DamBonus;
    defense += piece.DefBonus;
    // A CritBonus of 5 adds 0.05, the scale Critical uses.
    critical += piece.CritBonus / 100.f;
}

void HeroParameter::Init(int level, const Character& hero) {
    Build(level, hero, ReadEquipBonus(hero.ID), ReadHeroSkin(hero));
}

void HeroParameter::Build(int level, const Character& hero, const HeroEquipBonus& equip, const Skin* skin) {
    character = hero;
    characterBaseConfig = hero.GetBaseConfigByLevel(level);
    const CharacterBaseConfig& b = characterBaseConfig;
    // Equipment bonuses are flat amounts added to the fields, while the skin's below overwrite
    // theirs.
    AddDataFromEquiment(equip.hp, equip.damage, equip.defense, equip.critical);
    // Skin rewards are fractions of the base values alone, so equipment does not enlarge them.
    // With a base HP of 505, a RewardHp of 0.1 gives 50, the fraction being cut off. The speed
    // reward is scaled by BASE_SPEED here because MoveSpeed below adds it to a speed already
    // scaled.
    if (skin) {
        AddDataFromSkin(static_cast<int>(skin->RewardHp * static_cast<float>(b.HP)),
                        static_cast<int>(skin->RewardDamage * static_cast<float>(b.Damage)),
                        static_cast<int>(skin->RewardDefense * static_cast<float>(b.Defense)),
                        hero.Critical * skin->RewardCritical,
                        hero.MoveSpeed * GameConst::PlayerConst::BASE_SPEED * skin->RewardSpeed, skin->RewardTimeSkill);
    }
    // The hero starts at full health. This sum has to follow the two bonus steps above.
    HpMax = Hp = b.HP + hpEquipBonus + hpSkinBonus;
    HpMinusTotal = 0;
    Damage = b.Damage + damageEquipBonus + damageSkinBonus;
    Defense = b.Defense + DefenseEquipBonus + defenseSkinBonus;
    Critical = hero.Critical + criticalEquipBonus + criticalSkinBonus;
    AttackTime = hero.AttackTime;
    MoveSpeed = hero.MoveSpeed * GameConst::PlayerConst::BASE_SPEED + moveSpeedSkinBonus;
    SkillSpeedRestore = 1.f + skillSpeedSkinBonus;
    RaiseHealth();
    isInit = true;
}

// Damage 50 against Defense 30 and DefenseBonus 15 leaves 5; damage 20 would go below zero and
// leaves 1. The inner min keeps a negative defence from enlarging a hit.
int HeroParameter::GeDamageMinus(int damage) const {
    const int left = std::max(1, damage - Defense - DefenseBonus);
    return std::max(1, std::min(left, damage));
}

// Takes the damage as given, without applying defence. HpMinusTotal counts the full hit: 25 damage
// at 10 Hp leaves 0 but adds 25.
void HeroParameter::TakeDamage(int damage) {
    Hp = std::max(0, Hp - damage);
    HpMinusTotal += damage;
    RaiseHealth();
}

void HeroParameter::AddHp(int amountHp) {
    Hp = std::min(HpMax, Hp + amountHp);
    RaiseHealth();
}

void HeroParameter::AddDataFromEquiment(int hp, int damage, int defense, float critical) {
    hpEquipBonus += hp;
    damageEquipBonus += damage;
    DefenseEquipBonus += defense;
    criticalEquipBonus += critical;
}

void HeroParameter::AddDataFromSkin(int hp, int damage, int defense, float critical, float moveSpeed,
                                    float skillTimeSpeedRestore) {
    hpSkinBonus = hp;
    damageSkinBonus = damage;
    defenseSkinBonus = defense;
    criticalSkinBonus = critical;
    moveSpeedSkinBonus = moveSpeed;
    skillSpeedSkinBonus = skillTimeSpeedRestore;
}

void HeroParameter::RaiseHealth() {
    if (onHealthChange) onHealthChange(Hp, HpMax);
}

HeroEquipBonus ReadEquipBonus(int idHero) {
    HeroEquipBonus sum;
    const GameDatabase& db = GameDatabase::Instance();
    for (EQUIPMENT_TYPE slot : kEquipmentSlots) {
        const int id = PlayerPrefManager::GetSelectedEquipment(idHero, slot);
        // -1 marks an empty slot, which is normal and therefore not logged.
        if (id == -1) continue;
        const Equipment* piece = db.equipConfigManager.GetEquipmentByID(id);
        if (!piece) {
            engine::Log::warning("hero ", idHero, " wears unknown equipment ", id, "; it adds nothing");
            continue;
        }
        sum.Add(piece->GetDataLevel(PlayerPrefManager::GetLevelEquipment(id)));
    }
    return sum;
}

const Skin* ReadHeroSkin(const Character& hero) {
    const SkinConfigManager& skins = GameDatabase::Instance().skinConfigManager;
    const int saved = PlayerPrefManager::GetSkinHero(hero.ID);
    const Skin* skin = skins.GetSkinConfig(saved);
    // A known skin must also belong to this hero; otherwise control falls through to the default.
    if (skin && skin->IdChacter == hero.ID) return skin;
    // -1: no skin chosen yet (a new player); anything else is a saved id we do not know.
    if (saved != -1) engine::Log::warning("hero ", hero.ID, " wears unknown skin ", saved, "; the hero's default skin is used");
    return skins.GetSkinConfig(hero.IdSkinDefault);
}
