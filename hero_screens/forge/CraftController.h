#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

class CraftDetailController;
class CraftFilterController;

// The forge, the lobby's extra screen CRAFT: the craft list with the bar of the craft in
// progress, and the craft popup it opens for a piece.
class CraftController final : public AbsExtraScreenController {
public:
    engine::Ref<CraftFilterController> craftFilterController;
    engine::Ref<CraftDetailController> craftDetailController;

    void InitFirst() override;
    // Every show: the popup closed, the list on all slots.
    void Refresh() override;

    void OnClickEquipDetailCraft(int idEquip);

private:
    engine::Listening listening_;
};
