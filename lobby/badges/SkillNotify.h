#pragma once

#include "foundation/core/ui/AbsNotify.h"

class GameDatabase;
struct DataPlayer;

// Lights while some unlocked skill of the battle hero below the top level is affordable.
class SkillNotify final : public AbsNotify {
public:
    void Init() override;
    bool CanShow() override;

    // Whether an unlocked skill of the hero below level 20 costs no more than the gold held.
    static bool AnySkillUpgradable(const DataPlayer& player, const GameDatabase& database, int idHero);
};
