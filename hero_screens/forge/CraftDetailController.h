#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"

class CraftDetailViewer;

// The craft popup of one piece, over the equipment detail: its materials, and by its craft
// state a timed craft (idle, no other craft running), a craft now (idle while another runs, at
// the piece's gem price and its stones; running, by the time left), or its claim (done). The
// purchases are CraftPurchase's; the popup shows their outcome and closes on success.
class CraftDetailController final : public PanelDetailEquipController {
public:
    int gemPrice = 0;
    bool isCompletedCountDown = false;
    // The piece was running when the popup opened: the countdown and the price follow the clock.
    bool canCountDown = false;
    engine::Ref<CraftDetailViewer> craftDetailViewer;

    void InitFirst() override;
    void Init(const Equipment& record) override;
    void update() override;

    void OnClickCraft();
    void OnClickCraftNow();
    void OnClickClaim();

    using PanelDetailEquipController::Init;

private:
    // The buttons by the craft state, now.
    void ShowState();
    void UpdateDataStone(int idStone);

    engine::Listening listening_;
};
