#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/AbsExtraScreenController.h"
#include "foundation/services/VideoReason.h"
#include "lobby/chest/ChestReward.h"

struct Chest;
struct ShopChest;
class ChestOpenViewer;

// The chest panel (CHEST): opens a chest N times at once, grants everything before the chest's
// "open" animation, then reveals the cards one by one; from it the player opens the same shop
// chest again for gems, or doubles the free chest by a video.
//
// To open a chest: ChestOpenController::OpenChest(id, amount, isParallel), or, as the screens
// have it, IdChestOpen(id), then AmountChestOpen(amount), then request CHEST. Each
// AmountChestOpen arms one opening; each show of the panel takes the next armed opening, in
// order, so a queued request opens its own chest and a show without one (a repeated request, a
// refresh) draws and grants nothing.
class ChestOpenController final : public AbsExtraScreenController {
public:
    static void IdChestOpen(int id);
    static void AmountChestOpen(int amount);
    static int idChestOpen();
    static int amountChestOpen();
    // Both statics, then the panel request.
    static void OpenChest(ID_CHEST id, int amount, bool isParallel);
    // Openings armed and not yet shown.
    static int PendingOpenings();

    const Chest* chestConfig = nullptr;
    const ShopChest* shopChest = nullptr;
    engine::Ref<ChestOpenViewer> chestOpenViewer;
    // The merged stones of the current opening, with its gold and gems.
    ChestReward current;

    void InitFirst() override;
    void Init() override;
    void OnClickClaim();
    void OnClickOpenChestX(int index);
    void OnClickOpenChestWithVideoReward();
    void HandleShowFreeChest(ShowResult result);

private:
    // Draws, grants, shows; false (the panel closes) for a chest id with no record.
    bool Open(int id, int amount);
    void InitPriceUnBox();
    void InitStateBtnX2Reward();
};
