#pragma once

#include "lobby/badges/MenuRelayNotify.h"

// Lights while some owned piece below the top level, worn or not, is affordable.
class EquipInventoryNotify final : public MenuRelayNotify {
public:
    void Init() override;
    bool CanShow() override;
};
