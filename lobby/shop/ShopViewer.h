#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/UiEnums.h"

#include <vector>

class ShopController;
class ToggleShop;
struct ShopChest;
struct ShopCoin;
struct ShopItem;
namespace Quillor::Shop {
class AbsShopOneOptionElement;
class AbsShopTwoOptionElement;
} // namespace Quillor::Shop

// The shop's view: the tab toggles and the cells, one per pack in table order.
class ShopViewer : public engine::Component {
public:
    std::vector<engine::Ref<ToggleShop>> lsToggles;
    std::vector<engine::Ref<Quillor::Shop::AbsShopOneOptionElement>> lsGoldPacks;
    std::vector<engine::Ref<Quillor::Shop::AbsShopTwoOptionElement>> lsChestPacks;
    std::vector<engine::Ref<Quillor::Shop::AbsShopTwoOptionElement>> lsItemPacks;
    bool isInit = false;
    engine::Ref<ShopController> controller;

    virtual void InitConstant(ShopController& shop);
    // Switches every tab off, then the requested one on; nothing before InitConstant.
    virtual void Init(TAP_SHOP tapShop);
    void InitFirstGoldPack(const std::vector<ShopCoin>& packs);
    void InitGoldPack();
    void InitChestPack(const std::vector<ShopChest>& offers);
    void InitItemPack(const std::vector<ShopItem>& packs);
    // Where the gold of cell `index` flies from.
    engine::Vec3 GetTranformGoldPack(int index) const;
    // The tab whose toggle is on, for the screen's checks.
    TAP_SHOP shownTab() const;
};
