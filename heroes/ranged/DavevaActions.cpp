/*
 * Turns the events of the hero's shot animations into arrows, a turret and a backward slide. The
 * recoils and the skill's shot each add a handler to the skeleton's event list when they start and
 * take it off when they end, so events reach them only in between. Shot and recoil are separate
 * actions hearing the same events: one fires, the other moves the hero. The combo's arrow needs no
 * handler, since it overrides the call that switches a hit on. The combo's recoil reads the
 * machine's attack action in its Init, so that action has to be in place first.
 */
#include "heroes/ranged/DavevaActions.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/SimplePool.h"
#include "heroes/hero/AbsAttackHeroController.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/InterfaceHeroController.h"
#include "heroes/hero/StateParameterHero.h"
#include "heroes/ranged/HuntingCrossbow.h"
#include "heroes/ranged/RangedTemplates.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Null when the hero has no look component or the look has no skeleton. Callers then skip their
// event handling, so such a hero neither fires skills nor recoils.
engine::SkeletonAnimation* Skeleton(AbsHeroController& hero) {
    InterfaceHeroController* look = hero.interfaceController.get();
    return look ? look->SkelAnimation() : nullptr;
}

bool Is(const engine::Event& e, std::string_view name) { return e.name == name; }

} // namespace

// The arrow of the combo.

void AttackHeroDavevaAction::Init(StateControllerFsm& controller) {
    AttackHeroAction::Init(controller);
    shoot = heroController ? heroController->attackController.get() : nullptr;
}

// Only switching a hit on fires. A hit that is switched on and later off therefore gives one
// arrow, not two.
void AttackHeroDavevaAction::SetCollAttackNormal(TypeAttackNormal hit, bool state) {
    if (hit == TypeAttackNormal::NONE || !state) return;
    if (AbsAttackHeroController* shots = shoot.get()) shots->Shoot(0);
}

// The recoil.

void AbsMovingBackHeroDavevaAction::Init(StateControllerFsm& controller) {
    // Both values are written here, so anything set on these fields before Init is lost.
    AbsHeroAction::Init(controller);
    speed = 2.f;
    speedDecrease = 15.f;
}

void AbsMovingBackHeroDavevaAction::StartAction(StateControllerFsm&) {
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) {
        skeleton->state().onEvent.add(this, &AbsMovingBackHeroDavevaAction::OnHandlerEventAttack);
    }
}

void AbsMovingBackHeroDavevaAction::EndAction(StateControllerFsm&) {
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) {
        skeleton->state().onEvent.remove(this, &AbsMovingBackHeroDavevaAction::OnHandlerEventAttack);
    }
}

void AbsMovingBackHeroDavevaAction::Act(StateControllerFsm&) {
    if (!move) return;
    const float step = engine::Time::deltaTime();
    tempSpeed = std::max(0.f, tempSpeed - step * speedDecrease);
    AbsHeroController& h = hero();
    tempPos = h.transform().position();
    const float slide = h.heroParameter->MoveSpeed * step * tempSpeed;
    // Only x is written, so the slide leaves the height alone. A facing sign of 0 counts as facing
    // right.
    h.SetX(h.FacingSign() >= 0.f ? tempPos.x - slide : tempPos.x + slide);
}

// The start event refills tempSpeed as well as setting the flag, so a repeated shot slides at full
// strength again. Events with other names change nothing.
void AbsMovingBackHeroDavevaAction::Recoil(const engine::Event& e) {
    if (Is(e, GameConst::HeroString::START_ATTACK_CHARACTER)) {
        move = true;
        tempSpeed = speed;
    } else if (Is(e, GameConst::HeroString::END_ATTACK_CHARACTER)) {
        move = false;
    }
}

void AttackMoveBackHeroDavevatAction::Init(StateControllerFsm& controller) {
    AbsMovingBackHeroDavevaAction::Init(controller);
    // A missing or different attack action leaves this null, and the combo then never recoils.
    attackAction = stateController ? dynamic_cast<AttackHeroAction*>(stateController->attackAction.get()) : nullptr;
}

void AttackMoveBackHeroDavevatAction::OnHandlerEventAttack(engine::TrackEntry&, const engine::Event& e) {
    const AttackHeroAction* attack = attackAction.get();
    // The hit is looked up when the event arrives, because all hits of the combo send events of
    // the same names.
    if (attack && attack->GetSkillCurrent() == TypeAttackNormal::ATTACK_NORMAL_3) Recoil(e);
}

void SkillMoveBackHeroDavevaAction::StartAction(StateControllerFsm& controller) {
    AbsMovingBackHeroDavevaAction::StartAction(controller);
    // Read once at the start, so every event of this run is judged by the same skill.
    idSkill = flags().GetIdSkillChoose();
}

bool SkillMoveBackHeroDavevaAction::CanMoveBack() const { return idSkill == RangedTemplates::kSkillRecoil; }

void SkillMoveBackHeroDavevaAction::OnHandlerEventAttack(engine::TrackEntry&, const engine::Event& e) {
    if (CanMoveBack()) Recoil(e);
}

// The skill's shot.

void SkillHeroDavevaAction::StartAction(StateControllerFsm& controller) {
    SkillHeroAction::StartAction(controller);
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) skeleton->state().onEvent.add(this, &SkillHeroDavevaAction::OnEvent);
}

// Takes the handler off before the base ends the skill, the reverse of StartAction's order.
void SkillHeroDavevaAction::EndAction(StateControllerFsm& controller) {
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) {
        skeleton->state().onEvent.remove(this, &SkillHeroDavevaAction::OnEvent);
    }
    SkillHeroAction::EndAction(controller);
}

void SkillHeroDavevaAction::OnEvent(engine::TrackEntry& entry, const engine::Event& e) {
    // The handler hears the whole skeleton, not just the skill. Comparing the animation's name
    // keeps a "start_attack" from a normal hit from firing the skill's shot as well.
    if (!skill || !Is(e, GameConst::HeroString::START_ATTACK_CHARACTER) || entry.animationName() != skill->animName) return;
    // The turret's entry in the shot list is null, so this skill has to branch off before its
    // index is used.
    if (skill->ID == RangedTemplates::kSkillCrossbow) {
        PlaceCrossbow();
    } else if (AbsAttackHeroController* shots = hero().attackController.get()) {
        shots->Shoot(skill->indexSkill);
    }
}

void SkillHeroDavevaAction::PlaceCrossbow() {
    const auto* daveva = dynamic_cast<const HeroDavevaController*>(heroController);
    // The controller's own path wins; the shared template is used when it is empty or the hero has
    // another controller type.
    const std::string path = daveva && !daveva->hungtingCrossbow.empty() ? daveva->hungtingCrossbow : RangedTemplates::kCrossbow;
    // Init has to follow every spawn: it starts the turret's routines and clears what an earlier
    // use may have left behind.
    if (auto* turret = SimplePool::Spawn<HuntingCrossbow>(path, hero().transform().position(), 0.f, true)) turret->Init();
}

// The machine.

void HeroDavevaStateController::InitAction() {
    AbsHeroStateController::InitAction();
    // These assignments come after the base's set-up, so the machine's attack and skill slots end
    // up pointing at this hero's versions.
    attackAction = &AddPart<AttackHeroDavevaAction>();
    skillAction = &AddPart<SkillHeroDavevaAction>();
    attackMoveBackAction = &AddPart<AttackMoveBackHeroDavevatAction>();
    skillMoveBackAction = &AddPart<SkillMoveBackHeroDavevaAction>();
}

void HeroDavevaStateController::Install() {
    // The factory is static and captures nothing, so one call covers every hero controller that
    // uses it afterwards.
    HeroDavevaController::stateControllerFactory = [](engine::Object& hero) -> AbsHeroStateController& {
        return hero.addComponent<HeroDavevaStateController>();
    };
}
