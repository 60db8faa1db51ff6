#pragma once

#include "hero_screens/forge/StoneItem.h"

// A cell of the stone catalogue: no count; a tap asks where to get one of its stone.
class StoneCombineItem final : public StoneItem {
public:
    void InitFirst() override;
    void OnClickEquip() override;
};
