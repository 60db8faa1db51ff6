#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/UiEnums.h"

namespace engine::ui {
class Button;
}

// A button that opens the shop on a tab, over whatever is open.
class GoToShopButton final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnGotoShop;
    TAP_SHOP tapShop = TAP_SHOP::CHEST_PACK;

    // Called by the lobby root.
    void Init();
    void OnClickGoToShop();
};

// A button that opens the energy shop, over whatever is open.
class GoToFuelButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnGotoShop;

    void Init();
    virtual void OnClickGoToShop();
    void start() override { Init(); }
};

// A close button on a panel's root: hides the panel, which the stack hears as its close.
class PnTop final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnBack;

    void OnClickBack();
    void start() override;
};
