#pragma once

#include "foundation/core/ui/AbsNotify.h"

struct DataPlayer;
struct Quest;

// Lights while some achievement has a tier to claim.
class QuestNotify final : public AbsNotify {
public:
    bool CanShow() override;

    // Its progress reaches the current tier, and tiers remain.
    static bool CanClaim(const Quest& quest, const DataPlayer& player);
};
