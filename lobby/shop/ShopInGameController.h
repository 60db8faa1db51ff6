#pragma once

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "lobby/shop/ShopController.h"
#include "lobby/shop/ShopViewer.h"

#include <vector>

namespace engine {
class Object;
}
class SimpleDataUIShow;

// The battle shop's view: the gold tab alone, with the battle's own gold and gem counters as
// the targets of the fly-in.
class ShopInGameViewer final : public ShopViewer {
public:
    std::vector<engine::Ref<SimpleDataUIShow>> listUIShow;
    engine::Ref<engine::Object> transCoin, transGem;

    void InitConstant(ShopController& shop) override;
    // The gold tab whatever tab was asked for: it is the only one this copy has.
    void Init(TAP_SHOP tapShop) override;
    engine::Vec3 GetRewardTransf(REWARD reward) const;
};

// The shop as a popup of the battle screen: gold packs only. It is set up when it first shows;
// closing it calls delegateOnPopUpHide (the battle brings its revive offer back).
class ShopInGameController final : public ShopController {
public:
    engine::Ref<ShopInGameViewer> shopInGameViewer;
    engine::Multicast<void()> delegateOnPopUpHide;

    void SetUpFx(engine::Vec3 from, REWARD reward, int numberReward) override;
    void OnPopUpHide();

    void onEnable() override;
    void onDisable() override;

protected:
    void InitChestPack() override {}
    void InitItemPack() override {}
};
