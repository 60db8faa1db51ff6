/*
 * Declares the cells for offers with up to two buy options. A builder fills the public references
 * first, and Init then binds the cell to a pack and may be repeated. Chest and potion cells differ
 * in what they add to Init and in how they answer OnClickBuy.
 */
#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <array>
#include <span>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class SkeletonGraphic;
class Text;
} // namespace engine::ui
class ShopChestInfo;
class ShopController;
struct Chest;

namespace Quillor::Shop {

// A shop cell with one or two options: a chest or potion offer.
class AbsShopTwoOptionElement : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtTitle;
    // The same index means the same option in all three arrays; Init skips references that are
    // unset.
    std::array<engine::Ref<engine::ui::Text>, 2> txtAmounts, txtPrices;
    std::array<engine::Ref<engine::ui::Button>, 2> btnBuy;
    engine::Ref<ShopController> controller;
    int idPack = 0;

    // The spans are read during the call and not kept, so the caller's arrays need to live no
    // longer than that.
    virtual void Init(int id, ShopController& shop, const std::string& title, std::span<const int> amounts,
                      std::span<const int> prices);
    virtual void OnRefresh() {}
    virtual void OnClickBuy(int indexBtn) = 0;

private:
    bool wired_ = false;
};

class ShopChestElement final : public AbsShopTwoOptionElement {
public:
    engine::Ref<engine::ui::SkeletonGraphic> aniChest;
    engine::Ref<engine::ui::Button> buttonChest;
    engine::Ref<ShopChestInfo> chestInfo;
    // Points to the chest found by id and is not owned; null before Init and when the id is
    // unknown.
    const Chest* chest = nullptr;

    void Init(int id, ShopController& shop, const std::string& title, std::span<const int> amounts,
              std::span<const int> prices) override;
    void OnRefresh() override;
    void OnClickBuy(int indexBtn) override;
    void ShowChestInfo();
};

class ShopItemElement final : public AbsShopTwoOptionElement {
public:
    ITEM_TYPE itemType = ITEM_TYPE::HP;
    engine::Ref<engine::ui::Text> textAmount;
    engine::Ref<engine::ui::Button> buttonItem;
    engine::Ref<engine::Object> panelInfo;
    // The count last shown or being animated to, from which the next change starts.
    int valueLast = 0;

    void Init(int id, ShopController& shop, const std::string& title, std::span<const int> amounts,
              std::span<const int> prices) override;
    void OnClickBuy(int indexBtn) override;
    void OnItemChange(ITEM_TYPE type);

private:
    engine::Listening listening_;
};

} // namespace Quillor::Shop
