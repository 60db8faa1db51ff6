#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class DailyShopController;

// One offer cell of the daily shop: the item of its slot, its amount, price and currency, and
// the bought marks. Its buy button reads the cell's slot and offer when pressed.
class AbsDailyShopElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> i_Icon, i_Frame, i_Star, i_typeCurrency;
    engine::Ref<engine::ui::Text> txtAmount, txtPrice;
    engine::Ref<engine::ui::Button> btnClaim;
    engine::Ref<engine::Object> go_Purchare1, go_Purchare2;
    TYPE_DAILY_SHOP typeDailyshop = TYPE_DAILY_SHOP::STONE;
    RARITY rarity = RARITY::COMMON;
    int idShop = -1;
    engine::Ref<DailyShopController> controller;
    int index = 0;

    virtual void InitFirst(int cell, DailyShopController& owner);
    void SetStatePurchare(bool bought);

private:
    void OnClickClaim();
};

// An equipment offer, with its information button.
class EquipDailyShopElement final : public AbsDailyShopElement {
public:
    engine::Ref<engine::ui::Button> btnInfo;

    void InitFirst(int cell, DailyShopController& owner) override;

private:
    void OnClickInfo();
};
