#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The bar above an enemy: hidden on each spawn, shown by the first hit, its fill scaled on x
// to the health left (a lethal hit leaves the last length).
class AbsHealthBar : public engine::Component {
public:
    engine::Object* go_healthBar = nullptr;
    engine::Object* transhealthFilter = nullptr;
    engine::Vec3 tempLocalScale{1.f, 1.f, 1.f};

    virtual void InitFirst() { tempLocalScale = {1.f, 1.f, 1.f}; }
    virtual void Init();
    virtual void TakeDamage(float currentHp, float maxHp);
    virtual void SetStateHpBar(bool state);
};
