#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

// Beside the stone list: three ways to more stones (the chest shop, the level selection and,
// from highest normal level 6, the daily shop). None closes the panel.
class PanelGetMoreStone final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnOpenChests, btnCollectNormal, buttonDailyShop;
    engine::Ref<engine::Object> goDailyShop;

    void start() override;
    void onEnable() override;
    void CheckCanGoDailyShop();
    void OnClickOpenChest();
    void OnClickCollectNormal();
    void OnClickDailyShop();
};
