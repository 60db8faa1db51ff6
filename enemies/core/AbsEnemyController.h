#pragma once

#include "battle/combat/IEnemyController.h"
#include "enemies/core/EnemyConstant.h"
#include "enemies/core/EnemyParameter.h"
#include "enemies/core/StateParameterEnemy.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/data/Enemy.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider2D;
class Object;
} // namespace engine
class AbsAttackEnemyController;
class AbsEnemyAniController;
class AbsEnemyColliderController;
class AbsEnemyStateController;
class IHeroController;
class InterfaceEnemyController;
class ScenePlayController;
class WaveController;

// The hub of every enemy: its stats and flags, its parts, the damage contract, the per-frame
// step of its state machine and the movement and facing helpers its actions use. One pooled
// object per enemy: InitFirst once, Init on every spawn, which gives it a fresh enemy's state.
class AbsEnemyController : public IEnemyController {
public:
    static constexpr float kFreezeTime = 2.f;
    static constexpr engine::Color kFreezeColor{0.f, 0.7f, 1.f, 1.f};

    bool isInitFirst = false;
    bool isInit = false;
    int idEnemy = 0;
    int levelEnemy = 1;
    std::unique_ptr<EnemyParameter> enemyParameter;
    std::unique_ptr<StateParameterEnemy> stateEnemyParameter;
    engine::Ref<AbsEnemyColliderController> colliderController;
    engine::Ref<AbsEnemyStateController> stateController;
    engine::Ref<AbsEnemyAniController> aniController;
    engine::Ref<EnemyConstant> enemyConstant;
    engine::Ref<InterfaceEnemyController> interfaceController;
    engine::Ref<AbsAttackEnemyController> attackController;
    EnemyData enemyData{};
    engine::Ref<WaveController> waveController;
    engine::Ref<IHeroController> heroController;
    engine::Ref<ScenePlayController> sceneController;
    engine::Ref<engine::BoxCollider2D> mBoxs;
    std::vector<std::string> stones;
    EffectDetail effectDie{};
    EffectDetail effectTakeDamage{EffectKey::ENEMY_1_BLOOD, {}};
    engine::Vec3 tempDictionEnemy{1.f, 1.f, 1.f};
    int direction = 1;
    engine::Vec3 tempPosHero{};
    Enemy enemyDataConfig{};

    int IdEnemy() const { return idEnemy; }
    engine::Object& mGameObj() { return object(); }

    virtual void InitFirst(int id);
    virtual void InitFistOther();
    virtual void InitData(const EnemyData& data, WaveController& wave, std::vector<std::string> stones);
    void Init(const EnemyData& data, WaveController& wave, std::vector<std::string> stones) override;
    virtual void UpdateState();
    void TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object* instigator, bool isCritical, float force,
                    bool interruptAttack) override;
    virtual void EffectDie();
    void Freeze() override;
    void SetFreezeFlag(bool frozen) override { stateEnemyParameter->SetFreeze(frozen); }

    // The wave hears of this spawn's death once, however many ways it dies.
    void ReportKill();

    // A frozen enemy neither acts nor moves: its state machine and attack clock skip their
    // steps, its animation stops, and the tweens it tracks here (flights, slides, a bow's turn)
    // and its EnemyWait waits hold until the freeze ends.
    engine::TweenHandle& Track(engine::TweenHandle handle);
    bool Frozen() const;

    // The hero, and whether it fights: a missing hero counts as dead, so nothing chases it.
    IHeroController* Hero() const { return heroController.get(); }
    bool HeroDead() const;
    engine::Vec3 HeroPosition() const;

    int GetDirectionEnemy() const;
    int GetDirectionCurrent() const;
    void ChangeDirection(int dir);
    void CheckAndChangeDirection();
    float GetDistanceToHeroX() const;
    float GetDistanceToHeroY() const;
    float GetDistanceToHeroV3() const;
    float GetDistanceToHeroV3(engine::Vec3 point) const;
    void Moving(float speed);
    void SpawnStone();
    // x kept inside the level's borders.
    static float ClampToBorders(float x);

    void update() override { UpdateState(); }

protected:
    // Stops every tracked tween.
    void KillTracked();

private:
    engine::Routine IFreeze();
    void OnFreeze(bool frozen);
    bool killReported_ = false;
    std::vector<engine::TweenHandle> tweens_;
};
