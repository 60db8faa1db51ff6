/*
 * Runs the skeleton boss's skills as actions that read the level's numbers on start and clear
 * isAttack when done. The walking strikes move in Act until the hero is in range, then let
 * animation events open the hit box and count the strikes. The sword skill hands its work to the
 * spawner and ends on the spawner's call, while the hand skill steps through timed phases on its
 * own clock. EndAction undoes what a skill may leave on, such as listeners, hit boxes, a hanging
 * sword or a faded body. The lunge only supplies its animation name and speed to its base.
 */
#include "enemies/bosses/skeleton/BossSkeletonActions.h"

#include "battle/world/LevelController.h"
#include "enemies/bosses/core/BossSkillTable.h"
#include "enemies/bosses/skeleton/BossSkillSwordController.h"
#include "enemies/bosses/skeleton/HandAttack5.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsHealthBar.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/helpers/SimplePool.h"

#include <algorithm>

namespace {

constexpr const char* kPastEnd = "levelSkill lon hon so luong phan tu cua mang kia";

// Logs a level past the table's end but still returns what SkillAt gives, so the skill carries on.
template <typename T>
T LoggedAt(const std::vector<T>& table, int level) {
    if (SkillPastEnd(table, level)) Context::LogError(kPastEnd);
    return SkillAt(table, level);
}

void SetBox(AbsEnemyController& e, TypeAttackEnemy type, bool on) {
    if (AbsEnemyColliderController* boxes = e.colliderController.get()) boxes->SetStateCollider(type, on);
}

void SetHpBar(AbsEnemyController& e, bool on) {
    if (InterfaceEnemyController* look = e.interfaceController.get()) {
        if (AbsHealthBar* bar = look->healthBar.get()) bar->SetStateHpBar(on);
    }
}

} // namespace

// Walk and strike

void Attack1BossSkeletonAction::Init(StateControllerFsm& controller) {
    AbsBossSkeletonAction::Init(controller);
    if (enemyController && enemyController->enemyConstant) m_rangleAttack = enemyController->enemyConstant->RangeAttackX();
    m_aniSkill = "skill1";
    typeCollider = TypeAttackEnemy::SKILL_1;
}

// Reads the level once per use, so a level change in the middle of a skill does not alter its
// strike count. The counter restarts here because the action object is reused.
void Attack1BossSkeletonAction::ReadStrikes(const SkillAttackBossSkeletonData& data) {
    m_levelSkill = bossSkeletonController->GetLevelSkill();
    m_betweenDelay = data.m_timeDelay;
    m_numberAttack = LoggedAt(data.m_numberAttack, m_levelSkill);
    tempCountAttack = 0;
}

void Attack1BossSkeletonAction::InitParameter() { ReadStrikes(bossSkeletonController->skill1Data); }

void Attack1BossSkeletonAction::StartAction(StateControllerFsm&) {
    if (!bossSkeletonController) return;
    // Virtual: each derived skill loads its own record here, and the walk and strike code below
    // stays shared.
    InitParameter();
    anim_.Listen(
        *bossSkeletonController, [this](const std::string& a, const std::string& e) { HandleEvent(a, e); },
        [this](const std::string& a) { HandEndAttack(a); });
    StartMoving();
}

void Attack1BossSkeletonAction::StartMoving() {
    // Remembers the side the hero is on; Moving compares against it to notice that the boss has
    // passed him.
    direction = bossSkeletonController->GetDirectionEnemy();
    completedMove = false;
}

void Attack1BossSkeletonAction::Act(StateControllerFsm&) {
    if (bossSkeletonController) Moving();
}

void Attack1BossSkeletonAction::Moving() {
    if (completedMove) return;
    BossSkeletonController& boss = *bossSkeletonController;
    // Leaves before ChangeDirection, so the boss does not turn around for the strike.
    if (boss.GetDirectionEnemy() != direction) return SetUpExitState();
    boss.ChangeDirection(direction);
    boss.aniController->Move();
    engine::Vec3 p = boss.mTrans().position();
    // Speed times direction times frame time: at speed 3, direction -1 and a 0.02 s frame, x
    // changes by -0.06 before the clamp to the level's borders.
    p.x = AbsEnemyController::ClampToBorders(p.x + boss.enemyParameter->MoveSpeed() * static_cast<float>(direction) *
                                                       engine::Time::deltaTime());
    boss.mTrans().setPosition(p);
    // Tested after the step, so a boss that starts in range still gets one frame of walking before
    // it strikes.
    if (boss.GetDistanceToHeroV3() < m_rangleAttack) SetUpExitState();
}

void Attack1BossSkeletonAction::SetUpExitState() {
    // Set first, so Act stops moving the boss and the strike is not started again on the next
    // frame.
    completedMove = true;
    // Without the strike animation nothing would end the skill.
    if (!BossPlay(*bossSkeletonController, m_aniSkill, false)) Flags().isAttack = false;
}

void Attack1BossSkeletonAction::HandleEvent(const std::string& animation, const std::string& event) {
    if (animation == m_aniSkill && event == "attack") SetBox(*bossSkeletonController, typeCollider, true);
}

// Counts a strike when its animation completes. With a count of 2 the first completion plays the
// animation again and the second clears isAttack. The box closes each time, so the next strike
// hurts only from its own "attack" event.
void Attack1BossSkeletonAction::HandEndAttack(const std::string& animation) {
    if (animation != m_aniSkill) return;
    tempCountAttack += 1;
    SetBox(*bossSkeletonController, typeCollider, false);
    if (tempCountAttack >= m_numberAttack) Flags().isAttack = false;
    else BossPlay(*bossSkeletonController, m_aniSkill, false);
}

// Closes the box here as well, for a skill cut off between its "attack" event and the end of the
// animation.
void Attack1BossSkeletonAction::EndAction(StateControllerFsm&) {
    anim_.Stop();
    if (bossSkeletonController) SetBox(*bossSkeletonController, typeCollider, false);
}

void Attack2BossSkeletonAction::Init(StateControllerFsm& controller) {
    // The base Init writes skill 1's animation and collider type, so it must run before the two
    // lines that replace them; skills 3 and 6 keep the same order.
    Attack1BossSkeletonAction::Init(controller);
    m_aniSkill = "skill2";
    typeCollider = TypeAttackEnemy::SKILL_2;
}

void Attack2BossSkeletonAction::InitParameter() { ReadStrikes(bossSkeletonController->skill2Data); }

void Attack3BossSkeletonAction::Init(StateControllerFsm& controller) {
    Attack1BossSkeletonAction::Init(controller);
    m_aniSkill = "skill3";
    typeCollider = TypeAttackEnemy::SKILL_3;
}

// Skill 3's record holds only the lunge speed, so the single strike is fixed here instead of going
// through ReadStrikes.
void Attack3BossSkeletonAction::InitParameter() {
    m_levelSkill = bossSkeletonController->GetLevelSkill();
    m_numberAttack = 1;
    tempCountAttack = 0;
}

void Attack6BossSkeletonAction::Init(StateControllerFsm& controller) {
    Attack1BossSkeletonAction::Init(controller);
    m_aniSkill = "skill6";
    typeCollider = TypeAttackEnemy::SKILL_6;
}

void Attack6BossSkeletonAction::InitParameter() { ReadStrikes(bossSkeletonController->skill6Data); }

void MovingAttackBossSkeletonAction::InitParameter() {
    m_nameAniAttack = "skill3";
    // This action does not derive from AbsBossSkeletonAction, so it has no ready boss pointer and
    // casts for itself.
    if (auto* boss = dynamic_cast<BossSkeletonController*>(enemyController)) {
        m_speedMovingAttack = SkillAt(boss->skill3Data.speedAttack, boss->GetLevelSkill());
    }
}

// Sword rain

void Attack4BossSkeletonAction::Init(StateControllerFsm& controller) {
    AbsBossSkeletonAction::Init(controller);
    m_aniSkill = "skill4";
}

void Attack4BossSkeletonAction::InitParameter() {
    const SkillAttackAndDelayData& data = bossSkeletonController->skill4Data;
    m_levelSkill = bossSkeletonController->GetLevelSkill();
    m_numberAttack = LoggedAt(data.numberSword, m_levelSkill);
    m_betweenDelay = LoggedAt(data.timeDelay, m_levelSkill);
}

void Attack4BossSkeletonAction::StartAction(StateControllerFsm&) {
    if (!bossSkeletonController) return;
    InitParameter();
    anim_.Listen(
        *bossSkeletonController, [this](const std::string& a, const std::string& e) { HandleEvent(a, e); },
        [this](const std::string& a) { HandEndAttack(a); });
    // Without the animation no "attack" event would come, and without the spawner no
    // AttackComplete; either way the skill has to end at once.
    if (!BossPlay(*bossSkeletonController, m_aniSkill, false) || !bossSkeletonController->skill4) Flags().isAttack = false;
}

void Attack4BossSkeletonAction::HandleEvent(const std::string& animation, const std::string& event) {
    if (animation != m_aniSkill || event != "attack") return;
    if (BossSkillSwordController* swords = bossSkeletonController->skill4.get()) {
        // Half the boss's damage, cut to a whole number: 25 becomes 12.
        const int damage = static_cast<int>(static_cast<float>(bossSkeletonController->enemyParameter->Damage()) *
                                            BossSkeletonController::FACTOR_DAMAGE_SKILL_4);
        swords->SpawnSword(*this, m_numberAttack, m_betweenDelay, damage);
    }
}

// The animation's end only returns the boss to idle. The skill goes on while swords are still due,
// until AttackComplete clears isAttack.
void Attack4BossSkeletonAction::HandEndAttack(const std::string& animation) {
    if (animation == m_aniSkill) bossSkeletonController->aniController->Idle();
}

void Attack4BossSkeletonAction::AttackComplete() {
    if (enemyController) Flags().isAttack = false;
}

void Attack4BossSkeletonAction::EndAction(StateControllerFsm&) {
    anim_.Stop();
    if (bossSkeletonController) {
        // Stopping the rain also prevents a late AttackComplete from clearing isAttack during a
        // later skill.
        if (BossSkillSwordController* swords = bossSkeletonController->skill4.get()) swords->Stop();
    }
}

// Ground hands

void Attack5BossSkeletonAction::Init(StateControllerFsm& controller) {
    AbsBossSkeletonAction::Init(controller);
    posSpawn = {};
}

void Attack5BossSkeletonAction::InitParameter() {
    const SkillAttackAndDelayData& data = bossSkeletonController->skill5Data;
    m_levelSkill = bossSkeletonController->GetLevelSkill();
    m_numberAttack = static_cast<float>(LoggedAt(data.numberSword, m_levelSkill));
    m_betweenDelay = LoggedAt(data.timeDelay, m_levelSkill);
    tempCountAttack = 0;
}

void Attack5BossSkeletonAction::StartAction(StateControllerFsm&) {
    if (!bossSkeletonController) return;
    BossPlay(*bossSkeletonController, "skill5", true);
    colorEnd = {1.f, 1.f, 1.f, 0.f};
    InitParameter();
    // The phases are rebuilt for each use because the length of ATTACK depends on the count and
    // delay that InitParameter has just read.
    fsm.ClearState();
    // Alpha runs against progress: a quarter of the way through, it is 0.75. OnLeave sets exactly
    // 0, since the last timed call may fall short of the end.
    fsm.Add(StateAttackBoss::FADE_OUT)
        .Expires(kFadeTime)
        .GoesTo(StateAttackBoss::ATTACK)
        .Calls([this](const FsmStateData<StateAttackBoss>& d) { Fade(1.f - d.StateProgress); })
        .OnLeave([this] { Fade(0.f); });
    // Four hands 0.6 s apart give a phase of 2.4 s, with hands due at 0, 0.6, 1.2 and 1.8 s.
    fsm.Add(StateAttackBoss::ATTACK)
        .Expires(m_numberAttack * m_betweenDelay)
        .GoesTo(StateAttackBoss::FADE_IN)
        .Calls([this](const FsmStateData<StateAttackBoss>& d) { SpawnHand(d.StateTime); });
    fsm.Add(StateAttackBoss::FADE_IN)
        .Expires(kFadeTime)
        .GoesTo(StateAttackBoss::END_ATTACK)
        .Calls([this](const FsmStateData<StateAttackBoss>& d) { Fade(d.StateProgress); })
        .OnLeave([this] { Fade(1.f); });
    // The last phase has no expiry; entering it reports the skill as done.
    fsm.Add(StateAttackBoss::END_ATTACK).OnEnter([this] { Flags().isAttack = false; });
    fsm.SetCurrentState(StateAttackBoss::FADE_OUT);
    baseTime = 0.f;
    SetHpBar(*bossSkeletonController, false);
}

void Attack5BossSkeletonAction::Act(StateControllerFsm&) {
    if (!bossSkeletonController) return;
    // Counted here, so a freeze (which skips this step) holds the phases rather than skipping them.
    baseTime += engine::Time::deltaTime();
    fsm.Process(baseTime);
}

void Attack5BossSkeletonAction::Fade(float alpha) {
    // Only alpha changes, and the clamp keeps progress values outside 0 to 1 from reaching the
    // renderer.
    colorEnd.a = std::clamp(alpha, 0.f, 1.f);
    if (InterfaceEnemyController* look = bossSkeletonController->interfaceController.get()) look->FadeEnemy(colorEnd);
}

// With the last hand at x 10 and extra 0.4, a hero at 11 gets the next one at 12.9 and a hero at 9
// at 7.1. A hero at 13 is far enough away and gets it right at 13.
float Attack5BossSkeletonAction::HandX(float heroX, bool hasLast, float lastX, float extra) {
    if (!hasLast || heroX <= lastX - OFFSET_SPAWN_HAND || heroX >= lastX + OFFSET_SPAWN_HAND) return heroX;
    if (heroX > lastX) return lastX + OFFSET_SPAWN_HAND + extra;
    if (heroX < lastX) return lastX - OFFSET_SPAWN_HAND - extra;
    return heroX;
}

// Called each frame of ATTACK and makes at most one hand per call. Hand number n, counted from 0,
// is due at n times the delay, so after a long frame overdue hands follow one per frame while the
// phase lasts.
void Attack5BossSkeletonAction::SpawnHand(float secondsInAttack) {
    if (!(static_cast<float>(tempCountAttack) < m_numberAttack) ||
        secondsInAttack < m_betweenDelay * static_cast<float>(tempCountAttack)) {
        return;
    }
    // Counted before the spawn, so a failed spawn uses up its turn and is not retried on every
    // frame.
    tempCountAttack += 1;
    BossSkeletonController& boss = *bossSkeletonController;
    // posSpawn still holds the previous position while HandX reads it; it is overwritten only once
    // the new one is worked out.
    const HandAttack5* last = sword.get() ? sword->getComponent<HandAttack5>() : nullptr;
    // The hands rise from the ground's top, wherever this level's ground lies.
    posSpawn = {HandX(boss.HeroPosition().x, last != nullptr, last ? posSpawn.x : 0.f, engine::Random::value()),
                LevelController::Instance().GetPositionGround(), 0.f};
    auto* hand = SimplePool::Spawn<HandAttack5>(boss.skill5, posSpawn, 0.f, true);
    if (!hand) return;
    sword = &hand->object();
    hand->Init(static_cast<int>(static_cast<float>(boss.enemyParameter->Damage()) * BossSkeletonController::FACTOR_DAMAGE_SKILL_5));
}

// Restores full opacity and the health bar whatever phase the skill ended in, so an early end
// cannot leave the boss invisible.
void Attack5BossSkeletonAction::EndAction(StateControllerFsm&) {
    if (!bossSkeletonController) return;
    Fade(1.f);
    SetHpBar(*bossSkeletonController, true);
}
