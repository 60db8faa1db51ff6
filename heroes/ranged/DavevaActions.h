#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "heroes/fsm/AbsHeroFsm.h"
#include "heroes/fsm/AbsHeroStateController.h"
#include "heroes/fsm/HeroFightActions.h"

namespace engine {
class TrackEntry;
struct Event;
} // namespace engine
class AbsAttackHeroController;

// The shooting hero's combo: where the close-combat hero opens a hit box at each hit's
// "start_attack", it fires its list's entry 0, the normal arrow.
class AttackHeroDavevaAction final : public AttackHeroAction {
public:
    engine::Ref<AbsAttackHeroController> shoot;

    void Init(StateControllerFsm& controller) override;
    void SetCollAttackNormal(TypeAttackNormal hit, bool state) override;
};

// The recoil of a shot: the hero slides back against its facing, from speed x its move speed
// down to rest at speedDecrease per second, between the shot animation's "start_attack" and
// "end_attack". Which shots recoil is the subclass's.
class AbsMovingBackHeroDavevaAction : public AbsHeroAction {
public:
    float speed = 2.f;          // factor on the hero's move speed at the start
    float speedDecrease = 15.f; // factor lost per second
    bool move = false;
    float tempSpeed = 0.f;
    engine::Vec3 tempPos{};

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void ResetSpeedStart() { tempSpeed = speed; }
    virtual void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& e) = 0;

protected:
    // "start_attack" starts the slide at full speed, "end_attack" stops it.
    void Recoil(const engine::Event& e);
};

// Recoils on the third hit of the combo only.
class AttackMoveBackHeroDavevatAction final : public AbsMovingBackHeroDavevaAction {
public:
    engine::Ref<AttackHeroAction> attackAction;

    void Init(StateControllerFsm& controller) override;
    void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& e) override;
};

// Recoils on skill 17 only.
class SkillMoveBackHeroDavevaAction final : public AbsMovingBackHeroDavevaAction {
public:
    int idSkill = 0;

    void StartAction(StateControllerFsm& controller) override;
    bool CanMoveBack() const;
    void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& e) override;
};

// The shooting hero's skill: at each "start_attack" of the skill's animation (every loop of a
// lasting one) it fires the list entry of the skill's indexSkill, or, for the turret skill,
// sets the crossbow turret down at the hero's feet.
class SkillHeroDavevaAction final : public SkillHeroAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    void OnEvent(engine::TrackEntry& entry, const engine::Event& e);
    void PlaceCrossbow();
};

// The common hero machine with the shooting hero's attack, skill and recoils.
class HeroDavevaStateController final : public AbsHeroStateController {
public:
    void InitAction() override;

    // Registers this machine as the one the shooting hero's controller makes.
    static void Install();
};
