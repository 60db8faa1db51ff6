#pragma once

#include "battle/combat/IHeroController.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/data/Character.h"
#include "heroes/hero/HeroParameter.h"
#include "heroes/hero/StateParameterHero.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

// The playable hero's root component: owns its stats and flags, takes hits through the
// damage contract and steps the hero once per physics step.
// Enemies read mTrans() (the hero's position) and stateHeroParameter->isDie.
class AbsHeroController : public IHeroController {
public:
    using SkillSlots = std::map<ButtonSkill, int>;

    bool isInit = false;
    int idHero = 0;
    int levelHero = 1;
    std::unique_ptr<HeroParameter> heroParameter;
    std::unique_ptr<StateParameterHero> stateHeroParameter;
    Character characterDataConfig{};
    SkillSlots mapButtonSkilWithId;

    // Unknown hero ids (a bad save) fall back to the database's first hero with a log line.
    void InitFirst(int id) override;
    virtual void InitFistOther() {}
    virtual void InitSkill();
    void Init() override;
    virtual void UpdateState();

    // Ignored while immortal, while the level prepares its win and once dead; otherwise the
    // damage less defence (at least 1) comes off health. Death follows at the next step.
    void TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object* instigator, bool isCritical, float force,
                    bool interruptAttack) override;

    int HpMinusTotal() const override { return heroParameter ? heroParameter->HpMinusTotal : 0; }
    int HpMax() const override { return heroParameter ? heroParameter->HpMax : 0; }

    // Selected skill ids in slot order onto SLOT_SKILL_1..4; extra ids are ignored.
    static SkillSlots MapSkillSlots(const std::optional<std::vector<int>>& selected);
    // The number of skills the database lists for this hero.
    std::size_t skillCount() const;

    void fixedUpdate() override { UpdateState(); }

protected:
    // The level's victory is being prepared: hits no longer count.
    virtual bool IsPreparingWin() const;
    // A death, reported to the level once per fall.
    virtual void OnDie();
};

class HeroPaladinController final : public AbsHeroController {};
class HeroGuardianController final : public AbsHeroController {};
class HeroDavevaController final : public AbsHeroController {};
