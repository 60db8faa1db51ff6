#pragma once

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <vector>

namespace engine {
class Object;
class SkeletonAnimation;
class Transform;
} // namespace engine
class AbsHeroController;

// A potion's effect object on the hero, inactive until the potion is drunk.
struct EffectItem {
    ITEM_TYPE itemType = ITEM_TYPE::HP;
    engine::Ref<engine::Object> item;
};

// What the hero looks like: its skeleton, the tint, the potion effects and the shooting
// hero's muzzle points. Filled by the hero's template.
class InterfaceHeroController final : public engine::Component {
public:
    static constexpr const char* COLOR_NAME_PROP = "_Black";

    engine::Ref<engine::SkeletonAnimation> skelAnimation;
    std::vector<EffectItem> effectItems;
    std::vector<engine::Ref<engine::Object>> positionAttack; // the muzzle points, entry 0 first
    bool isInitFirst = false;
    AbsHeroController* heroController = nullptr;

    engine::SkeletonAnimation* SkelAnimation() const { return skelAnimation.get(); }
    const std::vector<engine::Ref<engine::Object>>& PositionAttack() const { return positionAttack; }

    void InitFirst(AbsHeroController& owner);
    void Init() {}
    // An added colour over the whole skeleton: red while hurt, black for none.
    void ChangeColorHero(engine::Color color);
    // Shows the first effect of that potion kind; none listed shows nothing.
    void ActiveEffect(ITEM_TYPE itemType);
};
