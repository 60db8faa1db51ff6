/*
 * Ties a toggle to its panel and title. InitFirst hooks OnClickTap to the toggle and hides the
 * panel, so the panel stays hidden until the toggle is switched on, by a tap or by
 * ShopViewer::Init.
 */
#include "lobby/shop/ToggleShop.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "lobby/shop/ShopController.h"

void ToggleShop::InitFirst() {
    if (!btnTap) btnTap = object().getComponent<engine::ui::Toggle>();
    // Keeps a repeated InitFirst from adding the listener twice, which would play the sound and
    // store the tab twice per change.
    if (!wired_) {
        wired_ = true;
        if (engine::ui::Toggle* toggle = btnTap.get()) toggle->onValueChanged.add(this, &ToggleShop::OnClickTap);
    }
    if (engine::Object* pack = goPack.get()) pack->setActive(false);
}

void ToggleShop::OnClickTap(bool isOn) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    ShopController::SaveTapShop(tapShop);
    if (engine::ui::Text* title = textTitle.get()) title->setColor(isOn ? colorOn : colorOff);
    if (engine::Object* pack = goPack.get()) pack->setActive(isOn);
}
