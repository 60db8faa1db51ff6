/*
 * Keeps the price, the badge and the max look in step: Init stores the price and refreshes the
 * badge, later balance changes reach UpdateNotify through the listener added in start, and
 * SetStateButton swaps the two looks.
 */
#include "hero_screens/upgrade/ButtonUpgrade.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/save/PlayerPrefManager.h"

#include <string>

namespace {

constexpr engine::Color kGrey{83.f / 255.f, 83.f / 255.f, 83.f / 255.f, 1.f};

} // namespace

void ButtonUpgrade::Init(int newPrice) {
    price = newPrice;
    // Passing its own currency gets through the filter in UpdateNotify; the price must be stored
    // by then, since the badge compares against it.
    UpdateNotify(typeShow);
    ScreenParts::SetText(txtPrice, std::to_string(price));
    isInit = true;
}

void ButtonUpgrade::UpdateNotify(USER_DATA_SIMPLE type) {
    if (type != typeShow) return;
    ScreenParts::Show(objectNotify, price < PlayerPrefManager::GetDataUserSimple(typeShow, 0));
}

void ButtonUpgrade::SetStateButton(bool canUpgrade) {
    ScreenParts::Show(go_CanUpgrade, canUpgrade);
    ScreenParts::Show(go_MaxUpgrade, !canUpgrade);
    if (engine::ui::Image* face = image.get()) {
        face->setRaycastTarget(canUpgrade);
        face->setColor(canUpgrade ? engine::Color::white() : kGrey);
    }
}

void ButtonUpgrade::start() { listening_.on(PlayerPrefManager::UpdateData, this, &ButtonUpgrade::UpdateNotify); }

