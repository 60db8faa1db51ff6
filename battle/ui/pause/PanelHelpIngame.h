#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

// The help over a paused battle: the controls and how to use each potion the player owns. It
// hides the battle screen while open and closes on the back key, before the pause panel.
class PanelHelpIngame final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buttonClose;
    engine::Ref<engine::Object> panelItemHP, panelItemAttack, panelItemArmor, panelItem;
    float lastTimeScale = 1.f;
    int numberAttack = 0;
    int numberHP = 0;
    int numberArmor = 0;

    void OnClickClose();

    void start() override;
    void onEnable() override;
    void onDisable() override;
};
