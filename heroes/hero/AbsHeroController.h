#pragma once

#include "battle/combat/IHeroController.h"
#include "battle/ui/controls/IHeroSkillSource.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/data/Character.h"
#include "heroes/hero/HeroParameter.h"
#include "heroes/hero/HeroSoundController.h"
#include "heroes/hero/StateParameterHero.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class BoxCollider2D;
}
class AbsAttackHeroController;
class AbsHeroAniController;
class AbsHeroColliderController;
class AbsHeroStateController;
class AbsSkillButtonManager;
class HeroContanst;
class InterfaceHeroController;
class LevelController;
struct Skill;

// The playable hero's root component: owns its stats, flags and sound table, finds or adds
// its parts (look, hit boxes, jump constants, shots, animation, state machine), takes hits
// through the damage contract and steps its state machine once per physics step.
//
// What other parts of the game use:
// - enemies: mTrans() (the hero's position) and IsDie();
// - skill effect objects (they find the hero as ScenePlayController::heroController, cast to
//   AbsHeroController): GetAttackDamage / GetAttackDamagePerTick, heroParameter (Damage,
//   DamageEquip(), Critical), RandomValue() for their critical rolls, FacingSign();
// - the state machine's actions: the movement and ground helpers below.
class AbsHeroController : public IHeroController, public IHeroSkillSource {
public:
    using SkillSlots = std::map<ButtonSkill, int>;

    bool isInit = false;
    int idHero = 0;
    int levelHero = 1;
    std::unique_ptr<HeroParameter> heroParameter;
    std::unique_ptr<StateParameterHero> stateHeroParameter;
    engine::Ref<AbsHeroStateController> stateController;
    engine::Ref<AbsHeroAniController> aniController;
    engine::Ref<AbsHeroColliderController> collController;
    engine::Ref<HeroContanst> heroConstant;
    engine::Ref<InterfaceHeroController> interfaceController;
    std::unique_ptr<IHeroSoundController> soundController;
    engine::Ref<AbsAttackHeroController> attackController;
    engine::Ref<engine::BoxCollider2D> mBoxs;
    Character characterDataConfig{};
    SkillSlots mapButtonSkilWithId;
    // Uniform in [0, 1]: the critical rolls of the hero's hits. Tests inject their own.
    std::function<float()> randomSource;

    // Unknown hero ids (a bad save) fall back to the database's first hero with a log line.
    void InitFirst(int id) override;
    // Adds the close-combat state machine; the heroes add their sound table after it.
    virtual void InitFistOther();
    virtual void InitSkill();
    void Init() override;
    virtual void UpdateState();

    // Ignored while immortal, while the level prepares its win and once dead; otherwise the
    // damage less defence (at least 1) comes off health, with the hurt sound, the number and
    // a short red tint. Death follows at the next step.
    void TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object* instigator, bool isCritical, float force,
                    bool interruptAttack) override;

    int HpMinusTotal() const override { return heroParameter ? heroParameter->HpMinusTotal : 0; }
    int HpMax() const override { return heroParameter ? heroParameter->HpMax : 0; }
    bool IsDie() const { return stateHeroParameter && stateHeroParameter->isDie; }

    // One hit of a skill: its level's power plus the equipment's damage, or on a critical roll
    // 1.5 x the hero's base damage. 0 for an unknown skill.
    float GetAttackDamage(int idSkill) const;
    float GetAttackDamagePerTick(const Skill& skillConfig) const;
    float RandomValue() const;

    // Selected skill ids in slot order onto SLOT_SKILL_1..4; extra ids are ignored.
    // The save is outside input: ids that are not the hero's own are dropped with a log line,
    // and a selection with none of them left becomes the hero's first two skills.
    static std::optional<std::vector<int>> OwnSkills(int idHero, std::optional<std::vector<int>> selected);
    static SkillSlots MapSkillSlots(const std::optional<std::vector<int>>& selected);
    // The number of skills the database lists for this hero.
    std::size_t skillCount() const;

    // IHeroSkillSource, read by the on-screen controls.
    float SkillSpeedRestore() const override { return heroParameter ? heroParameter->SkillSpeedRestore : 1.f; }
    std::optional<int> SkillIdOfButton(ButtonSkill button) const override;
    bool IsAttackBySkill() const override { return stateHeroParameter && stateHeroParameter->IsAttackBySkill(); }
    std::string WeaponIcon() const override { return characterDataConfig.weaponIcon; }

    // Facing: +1 right, -1 left (the root's horizontal scale), 0 for a zero scale.
    float FacingSign() const;
    void Face(float sign);
    // The arena's borders (the level's, else the defaults) and an x kept within them.
    float ClampX(float x) const;
    // Moves the hero's x to the given value, kept within the borders.
    void SetX(float x);
    void MoveY(float dy);
    // The ground ray from the hero's box: origin at the box's centre, half its height long,
    // against the "Ground" layer only.
    engine::RaycastHit2D RaycastToGround() const;
    bool IsGround() const { return static_cast<bool>(RaycastToGround()); }
    // Stands the hero's box on the ray's hit point, and the landing dust there.
    void LandOn(const engine::RaycastHit2D& hit);
    engine::Vec2 BoxOffset() const;
    engine::Vec2 BoxSize() const;

    // The battle's controls and level, when the scene has them.
    AbsSkillButtonManager* Buttons() const;
    LevelController* Level() const;
    bool IsLevelWon() const;
    void ShakeCam() const;
    // The die state reports the fall to the level once per death; a finished revive re-arms it.
    void ReportDeath();
    void ReviveDone();
    // A hit of the hero's landed (a blow or an arrow): the HUD's combo counter.
    static void OnComboHit();

    void fixedUpdate() override { UpdateState(); }

protected:
    // The level's victory is being prepared: hits no longer count.
    virtual bool IsPreparingWin() const;
    // A death, reported to the level.
    virtual void OnDie();

private:
    engine::Routine TintHurt();
    float Roll(float normal) const;
    bool deathReported_ = false;
    std::uint32_t groundMask_ = 0;
};

class HeroPaladinController final : public AbsHeroController {
public:
    void InitFistOther() override;
};

class HeroGuardianController final : public AbsHeroController {
public:
    void InitFistOther() override;
};

// The shooting hero. Its state machine is the ranged variant, made by stateControllerFactory
// (set by the ranged hero's code when it registers); without one it fights with the
// close-combat machine.
class HeroDavevaController final : public AbsHeroController {
public:
    using StateFactory = AbsHeroStateController& (*)(engine::Object& hero);
    static inline StateFactory stateControllerFactory = nullptr;
    // The crossbow turret's template path, set by the hero's template.
    std::string hungtingCrossbow;

    void InitFistOther() override;
};
