#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/helpers/Singleton.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}
class AbsController;
class PanelBossInfoInGame;
class PanelCombo;
class PanelComplete;
class PanelContinue;
class PanelFinishEndless;
class PanelGameOver;
class PanelHelpIngame;
class PanelLevelDetail;
class PanelPause;
class PanelRewardEndgame;
class PanelScrollIngame;
class PanelWarning;

// The root of the battle screen: holds every panel of the battle's interface, so the level
// flow, the hero and the enemies reach them in one place; opens the pause panel on the back key
// when nothing above takes it, and flashes the damage overlay. Built by the template "Prefabs/UI/GUIManager".
class GUIManager final : public Singleton<GUIManager> {
public:
    static constexpr float kDamageFlashSeconds = 0.2f;

    // The on-screen controls' canvas; hidden when a battle ends in defeat.
    engine::Ref<engine::Object> canvasController;
    // The pointer that tells the player to walk on to the next wave.
    engine::Ref<engine::Object> objectNextWave;
    engine::Ref<PanelCombo> panelCombo;
    engine::Ref<PanelLevelDetail> panelLevelDetail;
    // The large centre notice ("CLEAR", "FIGHT!"); its parent is what shows.
    engine::Ref<engine::ui::Text> textLevelNotification;
    engine::Ref<PanelScrollIngame> panelScroll;
    engine::Ref<PanelComplete> panelComplete;
    engine::Ref<PanelContinue> panelContinue;
    engine::Ref<PanelGameOver> panelGameOver;
    engine::Ref<PanelPause> panelPause;
    // Full-screen red overlay: the damage flash and the low-health warning.
    engine::Ref<engine::Object> panelTakeDamage;
    engine::Ref<PanelWarning> panelWarning;
    engine::Ref<PanelRewardEndgame> panelRewardEndgame;
    // The battle shop's object (the lobby's shop view follows ShopTab) and the energy shop;
    // a battle without them logs the request.
    engine::Ref<engine::Object> shopController;
    engine::Ref<AbsController> fuelController;
    engine::Ref<PanelBossInfoInGame> bossInfoInGame;
    engine::Ref<PanelHelpIngame> panelHelpIngame;
    engine::Ref<PanelFinishEndless> panelFinishEndless;

    void ShowPause();
    // A 0.2 s flash of the overlay on game time; nothing while the overlay already shows.
    void EffectTakeDamage();
    void ShopIAP(TAP_SHOP tapShop);
    // False while an end panel (victory, revive, game over, card pick, endless result) shows.
    bool CanOpenPausePanel() const;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine FlashDamage();
};
