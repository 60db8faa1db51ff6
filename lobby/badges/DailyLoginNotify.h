#pragma once

#include "foundation/core/ui/AbsNotify.h"

// Lights while today's login reward is not claimed.
class DailyLoginNotify final : public AbsNotify {
public:
    bool CanShow() override;
};
