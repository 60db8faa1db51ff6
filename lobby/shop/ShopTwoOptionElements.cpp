/*
 * Fills and drives the shop cells that sell an offer in one or two sizes, namely chests and
 * potions. The shared Init stores the controller, wires the buy buttons, writes the captions and
 * ends with OnRefresh; each derived Init calls it and then adds its own part. A click carries the
 * option's index and the pack id to the controller. The potion cell also follows the saved item
 * count and animates the owned number.
 */
#include "lobby/shop/ShopTwoOptionElements.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/shop/ShopChestInfo.h"
#include "lobby/shop/ShopController.h"

#include <algorithm>
#include <cstdlib>

namespace Quillor::Shop {

void AbsShopTwoOptionElement::Init(int id, ShopController& shop, const std::string& title, std::span<const int> amounts,
                                   std::span<const int> prices) {
    controller = &shop;
    idPack = id;
    // Init may be called again with new data, and a second set of handlers would make one click
    // buy twice. Each handler keeps its own copy of i, which tells OnClickBuy the option.
    if (!wired_) {
        wired_ = true;
        for (int i = 0; i < static_cast<int>(btnBuy.size()); ++i) {
            if (engine::ui::Button* buy = btnBuy[static_cast<std::size_t>(i)].get()) {
                buy->onClick.add(buy, [this, i] { OnClickBuy(i); });
            }
        }
    }
    if (engine::ui::Text* text = txtTitle.get()) text->setText(title);
    // The loop stops at the shorter of the data and the two slots, so extra prices are ignored and
    // a slot without data keeps its old text.
    for (std::size_t i = 0; i < prices.size() && i < txtPrices.size(); ++i) {
        if (engine::ui::Text* text = txtPrices[i].get()) text->setText(std::to_string(prices[i]));
    }
    if (engine::ui::Button* second = btnBuy[1].get()) second->object().setActive(amounts.size() == 2);
    for (std::size_t i = 0; i < amounts.size() && i < txtAmounts.size(); ++i) {
        if (engine::ui::Text* text = txtAmounts[i].get()) text->setText(std::to_string(amounts[i]));
    }
    // This runs before the rest of a derived Init, so an override still sees the derived fields as
    // the previous call left them.
    OnRefresh();
}

void ShopChestElement::Init(int id, ShopController& shop, const std::string& title, std::span<const int> amounts,
                            std::span<const int> prices) {
    // Read before the base Init, which sets controller; read after it, this would be false on the
    // first call too and the button would never be wired.
    const bool first = !controller;
    AbsShopTwoOptionElement::Init(id, shop, title, amounts, prices);
    chest = GameDatabase::Instance().chestConfigManager.GetChestByID(id);
    // With an unknown id the chest stays null: the animation is skipped and ShowChestInfo returns
    // without opening the popup.
    if (!chest) engine::Log::error("the shop offers chest ", id, ", which the chest table does not hold");
    if (engine::ui::SkeletonGraphic* anim = aniChest.get(); anim && chest) {
        anim->setSkeletonData(chest->aniDataAsset);
        anim->state().setAnimation(0, GameConst::Chest::ANI_CHEST_IDLE, true);
    }
    if (first) {
        if (engine::ui::Button* button = buttonChest.get()) button->onClick.add(this, &ShopChestElement::ShowChestInfo);
    }
}

void ShopChestElement::OnRefresh() {
    if (ShopChestInfo* info = chestInfo.get()) info->object().setActive(false);
}

void ShopChestElement::OnClickBuy(int indexBtn) {
    if (ShopController* shop = controller.get()) shop->OnClickBuyChest(idPack, indexBtn);
}

void ShopChestElement::ShowChestInfo() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    ShopChestInfo* info = chestInfo.get();
    if (!info || !chest) return;
    info->object().setActive(true);
    info->InitData(*chest);
}

void ShopItemElement::Init(int id, ShopController& shop, const std::string& title, std::span<const int> amounts,
                           std::span<const int> prices) {
    const bool first = !controller;
    AbsShopTwoOptionElement::Init(id, shop, title, amounts, prices);
    if (first) {
        if (engine::ui::Button* button = buttonItem.get()) {
            button->onClick.add(button, [this] {
                if (engine::Object* info = panelInfo.get()) info->setActive(true);
            });
        }
        listening_.on(PlayerPrefManager::UpdateDataItem, this, &ShopItemElement::OnItemChange);
    }
    valueLast = PlayerPrefManager::GetAmountItem(itemType);
    if (engine::ui::Text* text = textAmount.get()) text->setText(std::to_string(valueLast));
}

void ShopItemElement::OnItemChange(ITEM_TYPE type) {
    // The event names the item type that changed, so each cell drops the other types.
    if (type != itemType || !textAmount) return;
    const int count = PlayerPrefManager::GetAmountItem(itemType);
    if (count == valueLast) return;
    // The count runs for 0.05 s per unit, up to one second: a change of 3 takes 0.15 s, and 20 or
    // more take 1 s.
    const float seconds = std::min(static_cast<float>(std::abs(count - valueLast)) * 0.05f, 1.f);
    engine::Ref<engine::ui::Text> text = textAmount;
    GameUtils::ChangeText(
        [text](const std::string& shown) {
            if (engine::ui::Text* t = text.get()) t->setText(shown);
        },
        valueLast, count, seconds, text);
    // Set to the target at once and not when the animation ends, so a further change is measured
    // from the newest count.
    valueLast = count;
}

void ShopItemElement::OnClickBuy(int indexBtn) {
    if (ShopController* shop = controller.get()) shop->OnClickBuyItem(idPack, indexBtn);
}

} // namespace Quillor::Shop
