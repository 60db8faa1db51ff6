#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class SelectLevelManager;
struct StarReward;

// The star chest's popup over the level map: what the chest pays and, while it is not claimed,
// the claim button, grey while the zone lacks the stars.
class RewardStarClaim final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnClaim, btnClose;
    engine::Ref<engine::ui::Image> iBtnClaim;
    engine::Ref<engine::ui::Text> txtBtnClaim, txtContent, txtAmount;
    engine::Ref<engine::ui::Image> iIcon;
    int indexReward = 0;
    int amountReward = 0;
    int amountStar = 0;
    REWARD reward = REWARD::GOLD;
    bool canTouch = false;
    engine::Ref<SelectLevelManager> controller;

    void InitFirst(SelectLevelManager& manager);
    void Init(int index, const StarReward& record, bool canClaim);
    void OnClickClaim();
    void OnClickClose();
    void SetIcon(REWARD kind);
    void SetAmount(int amount);
    void SetContent(int stars);
    void SetUpFx(REWARD kind, int amount);

    // The back key closes the popup while it shows.
    void onEnable() override;
    void onDisable() override;

private:
    void Close();
};
