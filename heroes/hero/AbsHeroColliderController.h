#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/BattleEnums.h"

#include <vector>

namespace engine {
class Object;
}
class AbsHeroController;

// One hit box of the hero: its object carries a ColliderTemp and stays inactive while off.
struct AttackHeroObject {
    TypeAttackHero typeAttack = TypeAttackHero::ATTACK_NORMAL_1;
    engine::Ref<engine::Object> objectCollider;
};

// The hero's hit boxes by attack kind. When two entries share a kind, the later one counts.
class AbsHeroColliderController final : public engine::Component {
public:
    int idHero = 0;
    AbsHeroController* heroController = nullptr;
    std::vector<AttackHeroObject> ls_AttackObject;

    void InitFirst(AbsHeroController& owner);
    void Init() {}
    engine::Object* GetCollider(TypeAttackHero type) const;
    void SetStateCollider(TypeAttackHero type, bool state);
    bool IsEnableCollider(TypeAttackHero type) const;
    void ResetBoxCollider();
};
