/*
 * Freezes the battle and shows help in place of the battle screen while its object is active.
 * Enabling it saves the time scale, stops the clock, counts three kinds of potion to choose which
 * sections show, and hides the GUIManager's object. OnClickClose, reached from the button or the
 * back key, brings the screen and the saved scale back.
 */
#include "battle/ui/pause/PanelHelpIngame.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/ScreenHelpers.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/save/UserProfileController.h"

namespace {

void showIf(const engine::Ref<engine::Object>& section, bool show) {
    if (engine::Object* o = section.get()) o->setActive(show);
}

} // namespace

void PanelHelpIngame::start() {
    if (engine::ui::Button* b = buttonClose.get()) b->onClick.add(this, &PanelHelpIngame::OnClickClose);
}

void PanelHelpIngame::onEnable() {
    // Read before the clock is stopped; read afterwards it would be 0 whatever had been running.
    lastTimeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(0.f);
    const UserProfileController* profile = BattleScreen::Profile();
    const auto owned = [profile](ITEM_TYPE type) { return profile ? profile->dataPlayer().itemAmounts.get(type, 0) : 0; };
    numberAttack = owned(ITEM_TYPE::ATTACK);
    numberHP = owned(ITEM_TYPE::HP);
    numberArmor = owned(ITEM_TYPE::DEFENSE);
    showIf(panelItemHP, numberHP > 0);
    showIf(panelItemArmor, numberArmor > 0);
    showIf(panelItemAttack, numberAttack > 0);
    showIf(panelItem, numberHP + numberArmor + numberAttack > 0);
    GUIManager::Instance().object().setActive(false);
    BackKey::Listen(*this, BackKey::Layer::Panel, [this] {
        OnClickClose();
        return true;
    });
}

void PanelHelpIngame::onDisable() { BackKey::Forget(*this); }

void PanelHelpIngame::OnClickClose() {
    object().setActive(false);
    GUIManager& gui = GUIManager::Instance();
    gui.object().setActive(true);
    // Written last, so it overrides a scale set while the screen comes back. Opened from the pause
    // panel, the saved value is 0 and the battle stays stopped.
    engine::Time::setTimeScale(lastTimeScale);
}
