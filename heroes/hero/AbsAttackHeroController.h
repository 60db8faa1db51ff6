#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class AbsHeroController;
class VlyBaseShot;

// The hero's shot patterns: entry 0 the normal attack's shot, then one per skill indexSkill.
// Empty for the close-combat heroes; the shooting hero's template fills it.
class AbsAttackHeroController final : public engine::Component {
public:
    std::vector<engine::Ref<VlyBaseShot>> listWave;
    AbsHeroController* heroController = nullptr;

    void InitFirst(AbsHeroController& owner) { heroController = &owner; }
    // Sets every shot up with the hero as its owner, in list order.
    void Init();
    // Fires one pattern; an index outside the list fires nothing.
    void Shoot(int index);
    void ShootAllWave();
};
