#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// The upgrade button of the hero, skill, equipment and daily-shop popups: its price, a badge
// while the stored balance of the paying currency is above the price, and a max look that
// takes no clicks once the top level is reached.
class ButtonUpgrade : public engine::Component {
public:
    // The currency that pays.
    USER_DATA_SIMPLE typeShow = USER_DATA_SIMPLE::COIN;
    int price = 0;
    engine::Ref<engine::ui::Button> button;
    // The button's own face: it takes clicks and is white, or takes none and is grey.
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> txtPrice;
    engine::Ref<engine::Object> go_CanUpgrade, go_MaxUpgrade, objectNotify;
    bool isInit = false;

    virtual void Init(int newPrice);
    // Only the paying currency counts: the badge shows when price < its stored balance.
    virtual void UpdateNotify(USER_DATA_SIMPLE type);
    void SetStateButton(bool canUpgrade);

    void start() override;

private:
    engine::Listening listening_;
};
