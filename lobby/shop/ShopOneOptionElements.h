#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/services/IAdsReward.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ShopController;

namespace Quillor::Shop {

// A shop cell with one buy button: a gold pack.
class AbsShopOneOptionElement : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtTitle, txtAmount, txPrice;
    engine::Ref<engine::ui::Button> btnBuy;
    engine::Ref<ShopController> controller;
    int idPack = 0;
    int indexPack = 0;
    int amount = 0;

    virtual void InitFirst(int index, int id, ShopController& shop, const std::string& title, int amountGiven,
                           const std::string& price);
    virtual void Init() {}
    void SetTitle(const std::string& title);
    void SetPrice(const std::string& price);
    void SetAmount(int amountGiven);
    virtual void OnClickBuy() = 0;

private:
    bool wired_ = false;
};

class ShopGoldElement final : public AbsShopOneOptionElement {
public:
    void OnClickBuy() override;
};

// The free gold: a pack's gold for a video, five times a day and 300 s apart; the count and the
// wait are shared with the lobby's free-gold button.
class ShopGoldFreeElement final : public AbsShopOneOptionElement {
public:
    engine::Ref<engine::ui::Text> txtTimeCountDown;
    engine::Ref<engine::ui::Button> btnCantClaim;
    engine::Ref<engine::ui::Text> txtTimeWatch;
    float tempCounter = 1.f;

    void InitFirst(int index, int id, ShopController& shop, const std::string& title, int amountGiven,
                   const std::string& price) override;
    void Init() override;
    void OnClickBuy() override;
    void HandleAdsOpen() {}
    void HandleShowResult(ShowResult result);
    void SetTimeRemain();

    void update() override;

private:
    engine::Listening listening_;
};

} // namespace Quillor::Shop
