#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Object;
}
class AbsEnemyController;

enum class TypeAttackEnemy : int { SKILL_1 = 0, SKILL_2 = 1, SKILL_3 = 2, SKILL_4 = 3, SKILL_5 = 4, SKILL_6 = 5 };

// One attack hit box of an enemy; its object carries an EnemyBoxAttack and a trigger.
struct AttackEnemyObject {
    TypeAttackEnemy typeAttack = TypeAttackEnemy::SKILL_1;
    engine::Object* objectCollider = nullptr;
};

// An enemy's attack hit boxes: every spawn closes them all and arms them with its damage.
// With two boxes of one type, the later in the list is the one used.
class AbsEnemyColliderController : public engine::Component {
public:
    int idEnemy = 0;
    AbsEnemyController* enemyController = nullptr;
    std::vector<AttackEnemyObject> ls_AttackObject;

    virtual void InitFirst(AbsEnemyController& controller);
    virtual void Init();
    void SetStateCollider(TypeAttackEnemy type, bool state);
    engine::Object* GetCollider(TypeAttackEnemy type) const;
    bool IsEnableCollider(TypeAttackEnemy type) const;
};
