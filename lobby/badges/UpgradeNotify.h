#pragma once

#include "engine/core/Ref.h"
#include "lobby/badges/MenuRelayNotify.h"

#include <vector>

// The badge of the way to the hero screen: lights while the battle hero's next level, one of
// its skills or an owned piece of equipment is affordable. The skill and equipment tests are
// two badges of its own object without markers of their own. In the lobby it also re-tests once
// an upgrade has stored its new level: the gold it paid was tested against the old one.
class UpgradeNotify final : public MenuRelayNotify {
public:
    std::vector<engine::Ref<AbsNotify>> lsNotify;

    void Init() override;
    bool CanShow() override;
};
