#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/data/Skill.h"
#include "heroes/fsm/AbsHeroFsm.h"

#include <any>

namespace engine {
class TrackEntry;
struct Event;
} // namespace engine

// The three-hit combo. A press after a hit's "start_attack" queues the next hit, which starts
// at that hit's "end_attack"; without one the attack ends there. Re-entering within 0.2 s of
// leaving continues the count (after hit 3 it starts again at 1).
// The ranged hero subclasses it and overrides SetCollAttackNormal to shoot instead.
class AttackHeroAction : public AbsHeroAction {
public:
    TypeAttackNormal beforeSkill = TypeAttackNormal::NONE;
    TypeAttackNormal currentSkill = TypeAttackNormal::NONE;
    TypeAttackNormal nextSkill = TypeAttackNormal::NONE;
    bool canPlayNextSkill = false;
    bool hasNextSkill = false;
    float timeLastAttack = -1.f; // game time the attack state last ended; never yet: far past

    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

    // Plays one hit's animation and sound.
    void SetAttackNormal(TypeAttackNormal hit);
    // Switches a hit's hit box; NONE does nothing.
    virtual void SetCollAttackNormal(TypeAttackNormal hit, bool state);
    TypeAttackNormal GetSkillCurrent() const { return currentSkill; }
    static TypeAttackNormal GetNextAttackNormal(TypeAttackNormal hit);
    // The queued press (the attack button's event while a hit runs).
    void OnAttackNormalDown(const std::any& = {});
    // A hero removed mid-attack leaves no handler behind on the event hub.
    void onDestroy() override;

protected:
    virtual void OnStartAttack();
    virtual void OnEndAttack();

private:
    void OnEvent(engine::TrackEntry& entry, const engine::Event& e);
    void OnTurnLeft(const std::any&);
    void OnTurnRight(const std::any&);
    void Subscribe(bool on);
    void Unlisten();
    bool listening_ = false;
};

// The dash attack: slides forward until its "end_attack" and lasts as long as "attack1".
class DashAttackHeroAction final : public AbsHeroAction {
public:
    float timeDashAttack = 0.f;
    float tempTimeAttack = 0.f;
    bool canMoving = false;

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    void OnEvent(engine::TrackEntry& entry, const engine::Event& e);
};

// One attack per jump, holding the hero's height until its animation completes.
class JumpingAttackHeroAction final : public AbsHeroAction {
public:
    bool canJumpAttack = false;

    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    void OnComplete(engine::TrackEntry& entry);
    void Finish();
};

// A skill: plays the skill's animation (looping for a lasting skill), its sound by
// indexSkill, and keeps the hero immortal until 1 s after it ends. It ends when its
// animation completes (instant skills) or its level's Duration has passed. The skill's
// effect objects come from the frame-synced effects of the skill animation.
// The ranged hero subclasses it to shoot its skill's pattern.
class SkillHeroAction : public AbsHeroAction {
public:
    int idSkill = 0;
    const Skill* skill = nullptr;
    SkillData skillData{};
    float timeStart = 0.f;

    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void onDisable() override;

    void PlaySound(int indexSkill);
    void FinishSkill();

protected:
    engine::Routine DelayImmortal(float seconds);

private:
    void OnComplete(engine::TrackEntry& entry);
    int pendingImmortal_ = 0;
};

// The fall: the body's box off, the die animation, the death reported to the level once.
class DieHeroAction final : public AbsHeroAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
};

class WinHeroAction final : public AbsHeroAction {
public:
    void StartAction(StateControllerFsm& controller) override;
};

// The appearance (each battle's start and every revive): 40 % of the maximum health back,
// every button locked, the revive hit box at "start_attack" with a camera shake; once "appear"
// completes the body's box is back and every flag is cleared, which lets the hero stand.
class ReviveHeroAction final : public AbsHeroAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    void OnEvent(engine::TrackEntry& entry, const engine::Event& e);
    void OnComplete(engine::TrackEntry& entry);
    void Appeared();
    bool appearMissing_ = false;
};
