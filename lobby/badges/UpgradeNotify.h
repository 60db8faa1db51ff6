#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsNotify.h"

#include <vector>

// The badge of the way to the hero screen: lights while the battle hero's next level, one of
// its skills or an owned piece of equipment is affordable. The skill and equipment tests are
// two badges of its own object without markers of their own.
class UpgradeNotify final : public AbsNotify {
public:
    std::vector<engine::Ref<AbsNotify>> lsNotify;

    void Init() override;
    bool CanShow() override;
};
