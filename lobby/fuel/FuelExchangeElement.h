#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/services/IAdsReward.h"

#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class FuelPackController;

// One energy pack's cell.
class FuelExchangeElement : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtTitle, txtAmoutReward, txtGemBuy;
    engine::Ref<engine::ui::Button> btnBuy;
    engine::Ref<engine::ui::Image> iFrame;
    engine::Ref<engine::Object> tranReward;
    engine::Ref<FuelPackController> controller;
    int index = 0;
    int id = 0;

    // Binds the buy button once for the life of the cell, however often the shop is set up.
    virtual void InitConstant(int cellIndex, FuelPackController& shop);
    virtual void Init(int packId);
    virtual void OnClickChange();
    virtual void SetAmountReward(int amount);
    virtual void SetAmountGemBuy(int gems);
    virtual void SetTitle(const std::string& title);
    virtual void SetFrame(const std::string& sprite);
    virtual engine::Vec3 GetTranReward() const;

private:
    bool wired_ = false;
};

// The free energy: a pack's energy for a video, three times a day and 300 s apart.
class FuelExchangeFreeElement final : public FuelExchangeElement {
public:
    engine::Ref<engine::ui::Text> txtTimeCountDown;
    engine::Ref<engine::ui::Button> btnCantClaim;
    float tempCounter = 0.f;

    void Init(int packId) override;
    void OnClickChange() override;
    void SetAmountGemBuy(int) override {}
    void HandleAdsOpen() {}
    void HandleShowResult(ShowResult result);
    void SetTimeRemain();

    void update() override;
};
