/*
 * Runs one pooled enemy from spawn to death. The first Init builds the parts through InitFirst,
 * and every Init then resets stats, flags, view and attack clock in a fixed order. Each frame
 * UpdateState steps the state machine and then the attack clock, unless the enemy is frozen.
 * TakeDamage lowers the hit points and raises a flag without starting the death itself. Freezing
 * goes through the shared flag object, whose event pauses and resumes the tracked tweens.
 */
#include "enemies/core/AbsEnemyController.h"

#include "battle/combat/IHeroController.h"
#include "battle/pickups/PoolObjectManager.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "heroes/hero/AbsHeroController.h"

#include <cmath>

// Builds the parts once per object. The view, constants, collider and attack parts are taken from
// the object when it already carries them and added otherwise, so a template can bring its own.
// The view must come before the animation part, which is given the view's skeleton.
void AbsEnemyController::InitFirst(int id) {
    idEnemy = id;
    sceneController = engine::findFirstObjectOfType<ScenePlayController>();
    mBoxs = getComponent<engine::BoxCollider2D>();
    enemyParameter = std::make_unique<EnemyParameter>();
    stateEnemyParameter = std::make_unique<StateParameterEnemy>();
    // Subscribed here and not in Init, because the flag object outlives a spawn and a second
    // subscription would handle each freeze twice.
    stateEnemyParameter->OnFreeze.add(this, [this](bool frozen) { OnFreeze(frozen); });
    interfaceController = getComponent<InterfaceEnemyController>();
    if (!interfaceController) interfaceController = &object().addComponent<InterfaceEnemyController>();
    interfaceController->InitFirst(*this);
    aniController = &object().addComponent<AbsEnemyAniController>();
    aniController->InitFisrt(idEnemy, *this, interfaceController->SkelAnimation());
    enemyConstant = getComponent<EnemyConstant>();
    if (!enemyConstant) enemyConstant = &object().addComponent<EnemyConstant>();
    enemyConstant->InitFirst(*this);
    colliderController = getComponent<AbsEnemyColliderController>();
    if (!colliderController) colliderController = &object().addComponent<AbsEnemyColliderController>();
    colliderController->InitFirst(*this);
    attackController = getComponent<AbsAttackEnemyController>();
    if (!attackController) attackController = &object().addComponent<AbsAttackEnemyController>();
    attackController->InitFirst(*this);
    // The decisions store a pointer to the flags when they are initialised, so stateEnemyParameter
    // must exist before the state machine is built.
    InitFistOther();
    tempDictionEnemy = {1.f, 1.f, 1.f};
    isInitFirst = true;
}

void AbsEnemyController::InitFistOther() {
    auto& machine = object().addComponent<AbsEnemyStateController>();
    stateController = &machine;
    // Must be set before machine.Init(): the states, actions and decisions copy this pointer while
    // they are initialised and would otherwise keep null.
    machine.enemyController = this;
    machine.Init();
}

void AbsEnemyController::InitData(const EnemyData& data, WaveController& wave, std::vector<std::string> stonesToDrop) {
    enemyData = data;
    waveController = &wave;
    stones = std::move(stonesToDrop);
    // A template shared by several ids must take this spawn's stats, not its first life's.
    idEnemy = data.id;
    // The scene's own hero is preferred; the search through all objects runs only when the scene
    // or its hero is missing.
    heroController = sceneController && sceneController->heroController ? sceneController->heroController.get()
                                                                        : engine::findFirstObjectOfType<IHeroController>();
    mTrans().setLocalPosition(data.pos);
    // Comes after the position is set, because the facing is worked out from this enemy's x
    // against the hero's.
    CheckAndChangeDirection();
    levelEnemy = data.level + wave.bonusLevel;
    // An id missing from the table leaves enemyDataConfig untouched: the previous life's row, or a
    // default one on the first spawn.
    if (const Enemy* config = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(idEnemy)) {
        enemyDataConfig = *config;
    } else {
        engine::Log::warning("enemy ", idEnemy, " is not in the enemy table; it fights with its last stats");
    }
}

void AbsEnemyController::Init(const EnemyData& data, WaveController& wave, std::vector<std::string> stonesToDrop) {
    if (!isInitFirst) InitFirst(data.id);
    // Ends routines left from the last life, such as a freeze still counting down, which would
    // otherwise thaw the enemy in the middle of this one.
    stopAllRoutines();
    // A freeze the last life died in ends here, so that nothing of this life is held by it.
    if (stateEnemyParameter->Freeze()) stateEnemyParameter->SetFreeze(false);
    killReported_ = false;
    InitData(data, wave, std::move(stonesToDrop));
    // Needs the level and table row that InitData has just stored. The spawn's size also scales
    // its health: 100 base hit points with a healthScale of 1.5 and a scale of 2 give 300.
    enemyParameter->Init(levelEnemy, enemyDataConfig, wave.waveData.healthScale * data.scale, wave.bonusSpeedAttack,
                         wave.bonusSpeedMove);
    mTrans().setLocalScale({data.scale, data.scale, data.scale});
    if (mBoxs) mBoxs->setEnabled(true);
    // Closes the last life's state and enters the appear state. The flag reset comes afterwards,
    // so whatever flags either of them wrote are replaced by the fresh set.
    stateController->StartState();
    stateEnemyParameter->Init(*this);
    aniController->Init();
    interfaceController->Init();
    colliderController->Init();
    // Reads the attack period from enemyParameter, so it must follow that object's Init.
    attackController->Init();
    isInit = true;
}

void AbsEnemyController::UpdateState() {
    if (!isInit || stateEnemyParameter->Freeze()) return;
    stateController->UpdateState();
    // The state step can deactivate the object, and an inactive enemy must not have its attack
    // flag raised.
    if (object().activeInHierarchy()) attackController->UpdateFrame();
}

void AbsEnemyController::TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object*, bool isCritical, float force,
                                    bool interruptAttack) {
    if (!isInit) return;
    StateParameterEnemy& flags = *stateEnemyParameter;
    // Decides only whether the hit is flagged as a reaction. An enemy that ignores damage still
    // loses hit points below, and interruptAttack forces the flag in spite of that setting.
    if (!flags.IgnoreTakeDamage() || interruptAttack) flags.isTakeDamaged = true;
    AudioAssistant::Shot(TYPE_SOUND::TAKE_DAMAGE_ENEMY);
    const int real = enemyParameter->GetDamageMinus(damage);
    enemyParameter->TakeDamage(real);
    // Knock-back adds up over several hits until something consumes it; it is cleared on each
    // spawn.
    enemyParameter->forceBackwardOutEnemy += force;
    interfaceController->TakeDamage(static_cast<float>(enemyParameter->HpCurrent), static_cast<float>(enemyParameter->HpMax()));
    interfaceController->DisplayDamageText(real, isCritical);
    if (!flags.Freeze()) interfaceController->DisplayEnemyDamaged();
    PoolObjectManager::Instance().SpawnEffect(effectTakeDamage.key, mTrans().position() + effectTakeDamage.offset,
                                              mTrans().lossyScale());
    // Counts the damage after defense, including any beyond the remaining hit points: a hit of 7
    // on an enemy with 3 left adds 7.
    IDailyQuestSink::Current().UpdateQuestDaily(TYPE_DAILY_QUEST::DEAL_DAMAGE, real);
    if (type == TYPE_TAKE_DAMAGE::SKILL && enemyParameter->HpCurrent <= 0) {
        IDailyQuestSink::Current().UpdateQuestDaily(TYPE_DAILY_QUEST::USING_SKILL_TO_KILL_ENEMY, 1);
    }
}

void AbsEnemyController::EffectDie() {
    PoolObjectManager::Instance().SpawnEffect(effectDie.key, mTrans().position() + effectDie.offset, mTrans().lossyScale());
}

void AbsEnemyController::Freeze() {
    if (!isInit) return;
    startRoutine(IFreeze());
}

// Holds the enemy for kFreezeTime seconds. The flag stops UpdateState and EnemyWait, its event
// pauses the tracked tweens, and the zero time scale stops the skeleton; the same three are
// released after the wait.
engine::Routine AbsEnemyController::IFreeze() {
    // With no hit points left the die action is started directly, since a freeze would stop the
    // state machine from stepping.
    if (enemyParameter->HpCurrent <= 0) {
        if (stateController && stateController->dieAction) stateController->dieAction->StartAction(*stateController);
        co_return;
    }
    stateEnemyParameter->SetFreeze(true);
    engine::SkeletonAnimation* anim = interfaceController->SkelAnimation();
    if (anim) anim->state().setTimeScale(0.f);
    interfaceController->ChangeColorEnemy(kFreezeColor);
    co_await engine::Wait::seconds(kFreezeTime);
    stateEnemyParameter->SetFreeze(false);
    if (anim) anim->state().setTimeScale(1.f);
    interfaceController->ChangeColorEnemy(engine::Color::black());
}

// Finished tweens are dropped first so that the list does not grow over a long fight. A tween
// started during a freeze is paused at once and plays when the freeze ends. The returned reference
// points into the vector, so use it right away: the next Track or KillTracked call can invalidate
// it.
engine::TweenHandle& AbsEnemyController::Track(engine::TweenHandle handle) {
    std::erase_if(tweens_, [](const engine::TweenHandle& h) { return !h.isActive(); });
    if (Frozen()) handle.pause();
    tweens_.push_back(std::move(handle));
    return tweens_.back();
}

bool AbsEnemyController::Frozen() const { return stateEnemyParameter && stateEnemyParameter->Freeze(); }

void AbsEnemyController::KillTracked() {
    for (engine::TweenHandle& h : tweens_) h.kill();
    tweens_.clear();
}

void AbsEnemyController::OnFreeze(bool frozen) {
    for (engine::TweenHandle& h : tweens_) {
        if (frozen) h.pause();
        else h.play();
    }
}

void AbsEnemyController::ReportKill() {
    if (killReported_) return;
    // Set before the wave is told, so that a call coming back here from KillEnemy returns at once.
    // Init clears it for the next spawn.
    killReported_ = true;
    if (WaveController* wave = waveController.get()) wave->KillEnemy(*this);
}

bool AbsEnemyController::HeroDead() const {
    const IHeroController* hero = heroController.get();
    if (!hero) return true; // no hero is out of the fight as well
    const auto* fighter = dynamic_cast<const AbsHeroController*>(hero);
    // A hero that is not an AbsHeroController, or has no state parameters yet, counts as alive.
    return fighter && fighter->stateHeroParameter && fighter->stateHeroParameter->isDie;
}

// Without a hero this returns the enemy's own position, so the distances to the hero come out as 0
// and GetDirectionEnemy gives -1.
engine::Vec3 AbsEnemyController::HeroPosition() const {
    IHeroController* hero = heroController.get();
    return hero ? hero->transform().position() : transform().position();
}

int AbsEnemyController::GetDirectionEnemy() const { return HeroPosition().x > transform().position().x ? 1 : -1; }

// Reads the facing from the view's x scale, because ChangeDirection mirrors that transform and
// leaves the root alone. A scale of exactly 0 counts as facing -1.
int AbsEnemyController::GetDirectionCurrent() const {
    const InterfaceEnemyController* look = interfaceController.get();
    const float sx = look ? look->TransSpider().localScale().x : transform().localScale().x;
    return sx > 0.f ? 1 : -1;
}

void AbsEnemyController::ChangeDirection(int dir) {
    if (enemyConstant && !enemyConstant->CanChangeDirection()) return;
    // Any other value, such as 0, keeps the last facing, which is then applied again. The y and z
    // scale come from the same stored vector.
    if (dir == 1 || dir == -1) tempDictionEnemy.x = static_cast<float>(dir);
    if (InterfaceEnemyController* look = interfaceController.get()) look->TransSpider().setLocalScale(tempDictionEnemy);
}

void AbsEnemyController::CheckAndChangeDirection() {
    if (enemyConstant && !enemyConstant->CanChangeDirection()) return;
    ChangeDirection(GetDirectionEnemy());
}

float AbsEnemyController::GetDistanceToHeroX() const { return std::abs(transform().position().x - HeroPosition().x); }
float AbsEnemyController::GetDistanceToHeroY() const { return std::abs(transform().position().y - HeroPosition().y); }
float AbsEnemyController::GetDistanceToHeroV3() const { return engine::Vec3::distance(transform().position(), HeroPosition()); }
float AbsEnemyController::GetDistanceToHeroV3(engine::Vec3 point) const {
    return engine::Vec3::distance(transform().position(), point);
}

float AbsEnemyController::ClampToBorders(float x) {
    const LevelController& level = LevelController::Instance();
    // std::clamp requires borderL to be no greater than borderR.
    return std::clamp(x, level.borderL, level.borderR);
}

// Takes one frame's step towards the hero: from x 3 with the hero to the left, a speed of 2 and a
// frame of 0.5 seconds lead to x 2, then the borders apply. An enemy that may not turn still moves
// towards the hero, as only ChangeDirection checks that setting.
void AbsEnemyController::Moving(float speed) {
    direction = GetDirectionEnemy();
    ChangeDirection(direction);
    engine::Vec3 p = transform().position();
    p.x = ClampToBorders(p.x + static_cast<float>(direction) * speed * engine::Time::deltaTime());
    transform().setPosition(p);
}

void AbsEnemyController::SpawnStone() {
    // One stone is spawned per entry, so a name listed twice drops two.
    for (const std::string& stone : stones) PoolObjectManager::Instance().SpawnStone(stone, transform().position(), 1);
}
