#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class ClaimDailyLoginController;

// The claim popup's parts: the reward, its rarity star for a stone, the double and close buttons.
class ClaimDailyLoginViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnClose, btnX2Value;
    engine::Ref<engine::ui::Text> txtAmountReward;
    engine::Ref<engine::ui::Image> iReward, iStar;
    // Where the doubled reward flies from.
    engine::Ref<engine::Object> transReward;
    engine::Ref<ClaimDailyLoginController> controller;
};
