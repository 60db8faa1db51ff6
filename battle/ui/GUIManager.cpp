/*
 * Switches the battle's panels and the damage overlay on and off. Pausing, the shop and the flash
 * each come down to activating an object held in a Ref, and each Ref is tested first because the
 * screen may lack that part. The back key goes through CanOpenPausePanel, while ShowPause opens
 * the panel without that check.
 */
#include "battle/ui/GUIManager.h"

#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "battle/ui/hud/PanelBossInfoInGame.h"
#include "battle/ui/pause/PanelHelpIngame.h"
#include "battle/ui/pause/PanelPause.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/core/ui/ShopTab.h"

namespace {

template <typename T>
bool showing(const engine::Ref<T>& panel) {
    const T* p = panel.get();
    // Tests the whole hierarchy, so a panel that is active itself under a hidden parent does not
    // count as showing.
    return p && p->object().activeInHierarchy();
}

} // namespace

void GUIManager::awake() { AssignInstance(*this); }

void GUIManager::start() {
    if (PanelBossInfoInGame* boss = bossInfoInGame.get()) boss->InitFirst();
}

void GUIManager::ShowPause() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (PanelPause* pause = panelPause.get()) pause->object().setActive(true);
}

void GUIManager::EffectTakeDamage() {
    engine::Object* overlay = panelTakeDamage.get();
    // An overlay that is already on is left alone, so a second hit within the 0.2 s neither starts
    // another routine nor extends the flash.
    if (!overlay || overlay->activeSelf()) return;
    startRoutine(FlashDamage());
}

engine::Routine GUIManager::FlashDamage() {
    if (engine::Object* overlay = panelTakeDamage.get()) overlay->setActive(true);
    co_await engine::Wait::seconds(kDamageFlashSeconds);
    // Read again after the wait, since the overlay may have been destroyed meanwhile.
    if (engine::Object* overlay = panelTakeDamage.get()) overlay->setActive(false);
}

void GUIManager::ShopIAP(TAP_SHOP tapShop) {
    // The tab is chosen before the shop is activated, so it is already set when the shop appears.
    ShopTab::SetTapShop(tapShop);
    if (engine::Object* shop = shopController.get()) {
        shop->setActive(true);
    } else {
        engine::Log::warning("the battle has no shop to open");
    }
}

bool GUIManager::CanOpenPausePanel() const {
    return !showing(panelComplete) && !showing(panelContinue) && !showing(panelGameOver) &&
           !showing(panelRewardEndgame) && !showing(panelFinishEndless);
}

// The help and pause panels take the key themselves while they show; under them it opens the
// pause panel (without the button sound), and over an end panel it is taken and does nothing.
void GUIManager::onEnable() {
    BackKey::Listen(*this, BackKey::Layer::Scene, [this] {
        if (CanOpenPausePanel()) {
            if (PanelPause* pause = panelPause.get()) pause->object().setActive(true);
        }
        return true;
    });
}

// Pairs with the Listen in onEnable, whose callback captures this object.
void GUIManager::onDisable() { BackKey::Forget(*this); }
