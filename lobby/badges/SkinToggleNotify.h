#pragma once

#include "lobby/badges/MenuRelayNotify.h"

// The skin tab's badge: lights while some skin of the viewed hero can be claimed. Its kind is
// SKIN, which a finished skin video and the forge raise.
class SkinToggleNotify final : public MenuRelayNotify {
public:
    void Init() override;
    bool CanShow() override;
};
