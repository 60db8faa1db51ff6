#pragma once

#include "engine/core/Component.h"

class AbsHeroController;

// The hero's jump, set per hero template.
class HeroContanst final : public engine::Component {
public:
    float velocityJump = 14.f; // starting upward speed, units per second
    float gravity = -35.f;     // units per second squared while jumping

    void InitFirst(AbsHeroController&) {}
};
