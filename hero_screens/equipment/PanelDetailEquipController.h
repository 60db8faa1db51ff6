#pragma once

#include "foundation/core/ui/AbsController.h"

struct Equipment;
class PanelDetailEquipViewer;

// The detail popup of one piece: name, rarity, icon, level and four stat rows; its upgrade
// for gold up to level 20, and equipping it on the viewed hero or taking it off. The forge's
// craft detail derives from it (InitFirst and Init(Equipment) are its hooks; the button
// actions stay these).
class PanelDetailEquipController : public AbsController {
public:
    int priceUpgrade = 0;
    int idEquip = 0;
    const Equipment* equipment = nullptr;
    engine::Ref<PanelDetailEquipViewer> detailEquipViewer;

    void InitFirst() override;
    // An id the database lacks leaves the popup as it was, with a log line.
    void Init(int id);
    virtual void Init(const Equipment& record);
    void InitInfoCommond(const Equipment& record);
    void InitInfoStats(const Equipment& record);
    bool IsMaxUpgrade() const;

    void OnClickUpgrade();
    void OnClickRemove();
    void OnClickSelect();
    void OnClickClose();

    using AbsController::Init;
};
