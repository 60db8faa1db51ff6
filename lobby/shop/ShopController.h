#pragma once

#include "engine/core/Component.h"
#include "foundation/core/enums/UiEnums.h"

// The shop's tab choice, which outlives the shop's view: a tab chosen before the shop opens
// (the not-enough-gold popup asks for the gold tab) is shown when the view is set up, and one
// chosen while the view exists switches it at once. The view selects the stored tab again
// each time it is initialised.
class ShopController : public engine::Component {
public:
    static TAP_SHOP TapShop();
    static void SetTapShop(TAP_SHOP tab);

    // Sets the view up on the stored tab; from now on it follows the stored tab.
    void Init();
    TAP_SHOP currentTab() const { return currentTab_; }

    void onDestroy() override;

protected:
    // Shows the tab; the shop's screens draw it.
    virtual void SelectTab(TAP_SHOP tab) { currentTab_ = tab; }

private:
    TAP_SHOP currentTab_ = TAP_SHOP::CHEST_PACK;
};
