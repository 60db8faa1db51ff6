#pragma once

#include "foundation/core/ui/AbsNotify.h"

class GameDatabase;
struct DataPlayer;

// Lights while some owned equipment below the top level is affordable to upgrade.
class EquipNotify final : public AbsNotify {
public:
    void Init() override;
    bool CanShow() override;

    // Whether an owned piece below level 20 costs no more than the gold held.
    static bool AnyEquipmentUpgradable(const DataPlayer& player, const GameDatabase& database);
};
