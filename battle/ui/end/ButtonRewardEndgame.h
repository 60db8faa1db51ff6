#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/data/Stone.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class PanelRewardEndgame;

// One face-down stone card of the card pick. A tap turns it and hands its stone to the panel;
// at the end of the pick the panel turns the others.
class ButtonRewardEndgame final : public engine::Component {
public:
    static constexpr float kTurnSeconds = 0.24f;

    // The card's back: the turn flips it away, uncovering the stone beneath.
    engine::Ref<engine::Object> animator;
    engine::Ref<engine::ui::Button> buttonReward;
    engine::Ref<engine::ui::Text> textAmount;
    engine::Ref<engine::Object> frameReward;
    engine::Ref<engine::ui::Image> imageReward, imageStar;
    engine::Ref<engine::Object> iconSelected, iconNonSelected;
    StoneDropDetail stoneDropDetail;
    engine::Ref<PanelRewardEndgame> controller;
    // Where a highlight sits on the card, and the highlight itself (none for most cards).
    engine::Ref<engine::Object> effectSpecial;
    engine::Ref<engine::Object> effect;

    void InitData(StoneDropDetail detail, PanelRewardEndgame& panel, engine::Object* highlight);
    // The player's pick.
    void OnclickReward();
    // Turned by the panel at the end of the pick.
    void OpenUp();
    void DisableButton();
    bool IsTurned() const { return turned_; }
    bool IsSelected() const { return selected_; }

    void start() override;

private:
    void Turn();
    bool turned_ = false;
    bool selected_ = false;
};
