#pragma once

#include "foundation/data/DataEnums.h"

#include <string>

// The effect shown where an enemy of an appear type is about to come out.
struct EnemyEffectAppear {
    TYPE_EFFECT_APPEAR type = TYPE_EFFECT_APPEAR::SMALL_GROUND;
    std::string effect{}; // object template path; empty: no effect

    EnemyEffectAppear() = default;
    explicit EnemyEffectAppear(TYPE_EFFECT_APPEAR type_, std::string effect_ = {})
        : type(type_), effect(std::move(effect_)) {}
};
