#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

class ShopViewer;

// The shop (extra panel SHOP): gold, chest and potion packs for gems, and free gold for videos.
// The tab is chosen before the shop opens (TapShop); one chosen while a shop view exists switches
// it at once. Every purchase checks the gems first: a shortfall changes nothing; a success pays,
// grants and logs as one save.
class ShopController : public AbsExtraScreenController {
public:
    static TAP_SHOP TapShop();
    // Stores the tab and selects it on the live shop view, if any.
    static void SetTapShop(TAP_SHOP tab);
    // Stores the tab only (the tab toggles, which show it themselves).
    static void SaveTapShop(TAP_SHOP tab);
    // The view of the shop set up last, or null once it is destroyed.
    static ShopViewer* shopViewer();

    bool isInitFirst = false;

    void InitFirst() override;
    void Init() override;

    void OnClickBuyGold(int indexPack, int idGold);
    void OnClickVideoRewardCoin(int indexPack, int idGold);
    void OnClickBuyChest(int idChest, int indexPrice);
    void OnClickBuyItem(int id, int indexPrice);
    // Opens the key chest's first option for keys instead of gems (see AbsShopButtonKey).
    bool OpenChestForKeys(int idChest, int keys);
    virtual void SetUpFx(engine::Vec3 from, REWARD reward, int numberReward);

protected:
    virtual void InitFirstGoldPack();
    virtual void InitChestPack();
    virtual void InitItemPack();
    virtual void InitGoldPack();
    // The gem check of every purchase: false, with the not-enough-gems popup, when short.
    bool CanPay(int gems) const;
    // Sets the chest panel's chest and asks for the panel.
    static void OpenChest(int idChest, int amount);

    engine::Ref<ShopViewer> viewer;
};
