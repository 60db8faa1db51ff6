#pragma once

#include "battle/combat/IHealth.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// What the battle scene needs of its hero: the root component of every hero object template
// (Skin::heroPrefab) derives from this. The heroes' AbsHeroController is the implementation.
class IHeroController : public engine::Component, public IHealth {
public:
    // The one-time set-up for that hero id, right after the scene spawns the hero; Init()
    // follows at once and makes it fight.
    virtual void InitFirst(int heroId) = 0;
    virtual void Init() = 0;

    // Damage taken over the battle and the maximum health, for the health star.
    virtual int HpMinusTotal() const = 0;
    virtual int HpMax() const = 0;

    // The hero's cached transform.
    engine::Transform& mTrans() { return transform(); }
};
