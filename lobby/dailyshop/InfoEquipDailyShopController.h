#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsController.h"

struct Equipment;
class InfoEquipDailyShopViewer;

// The information popup of an equipment offer.
class InfoEquipDailyShopController final : public AbsController {
public:
    int idEquip = -1;
    const Equipment* equipment = nullptr;
    engine::Ref<InfoEquipDailyShopViewer> detailEquipViewer;

    void InitFirst() override;
    using AbsController::Init;
    void Init(const Equipment& piece);
    // False for an id the data lacks (nothing shows).
    bool Init(int id);
    void OnClickClose();
};
