#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class ButtonUpgrade;
class PanelDetailSkillController;
class PanelSwapSkillController;

// The skill detail popup's widgets: icon, name, description, level, the four stat rows with
// their growth per level, the upgrade block and the unlock block.
class PanelDetailSkillViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imageSkill;
    engine::Ref<engine::ui::Text> txtNameSkill, txtDetailSkill, txtLevelSkill, txtPriceUnlock, txtLevelUnlockSkill;
    engine::Ref<engine::ui::Text> txtDamage, txtDamageUp, txtDamagePerSecend, txtDamagePerSecendUp, txtDuration,
        txtDurationUp, txtCoolDown;
    engine::Ref<engine::Object> go_Damage, go_DamagePerSecond, go_Duration, go_CoolDown;
    engine::Ref<ButtonUpgrade> btnUpgrade;
    engine::Ref<engine::ui::Button> buttonSwap, btnClose, btnUnlock;
    engine::Ref<engine::Object> go_Unlock, go_Upgrade;
    // Shown on each upgrade; it hides itself once played.
    engine::Ref<engine::Object> effectUpgrade;
    engine::Ref<PanelDetailSkillController> detailSkillController;
    engine::Ref<PanelSwapSkillController> swapSkillController;

    void InitFirst(PanelDetailSkillController& controller);
    void OnClickSwap();
    // "+{0}" with the growth, shown only above 0.
    static void SetGrowth(const engine::Ref<engine::ui::Text>& text, float value);
    // The unlock button takes taps and is yellow, or takes none and is grey.
    void SetStateUnlockButton(bool canUnlock);
    void ShowEffectUpgrade();
};
