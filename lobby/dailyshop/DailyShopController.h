#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

class DailyShopViewer;

// The daily shop (extra panel DAILY_SHOP): a slot per record sells a stone or an equipment piece
// of its rarity for gold or gems, once until the next draw. The offers are drawn anew each day
// (DailyShopDraw) and for 5 gems; a countdown shows the time to midnight. A purchase pays,
// grants and marks the slot bought in one save, and is refused for a bought slot whatever the
// cell shows; an equipment purchase tells the forge and the equipment screens
// (EventMainMenuManager::OnCraftClaimCompleted).
class DailyShopController final : public AbsExtraScreenController {
public:
    engine::Ref<DailyShopViewer> dailyShopViewer;
    engine::DateTime timeNewDay;

    void InitFirst() override;
    void Init() override;
    void Refresh() override;
    void UpdateState() override;
    void RefreshData();
    void SetUpData();
    void ClaimShop(int index, TYPE_DAILY_SHOP type, RARITY rarity, int idShop);
    void OnClickRefresh();
    void OnClickInfoEquip(int idEquip);
};
