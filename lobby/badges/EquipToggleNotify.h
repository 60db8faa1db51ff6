#pragma once

#include "lobby/badges/MenuRelayNotify.h"

// Lights while some owned piece that the viewed hero does not wear, below the top level, is
// affordable. Besides the equipment changes it follows the viewed hero, whose worn pieces
// are left out.
class EquipToggleNotify final : public MenuRelayNotify {
public:
    void Init() override;
    bool CanShow() override;
};
