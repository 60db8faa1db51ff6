#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/DataEnums.h"

#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

struct Skin;
class PanelDetailSkinController;
class PanelUnlockByEquipController;

// The skin detail popup's widgets: avatar, name, the eight bonus rows, the lock block with the
// unlock controls of the skin's condition and its how-to-get text, and the wear button.
class PanelDetailSkinViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtAmountAds, txtAmountGem, txtName;
    engine::Ref<engine::ui::Image> iAvatarSkin;
    std::map<REWARD_BUY_SKIN, engine::Ref<engine::Object>> rewardObject;
    std::map<REWARD_BUY_SKIN, engine::Ref<engine::ui::Text>> rewardText;
    std::map<CONDITION_BUY_SKIN, engine::Ref<engine::Object>> howToGet;
    engine::Ref<engine::ui::Button> btnClose, btnUnlock, btnClaim, btnCantClaim, btnSelect;
    // The price blocks on the unlock button.
    engine::Ref<engine::Object> goUnlockByGem, goUnlockByVideo;
    // Shown only for a locked skin; the unlock controls and how-to-get sit inside it.
    engine::Ref<engine::Object> golock;
    engine::Ref<engine::Object> goSelect, goSelected;
    engine::Ref<PanelUnlockByEquipController> unlockByEquipController;
    engine::Ref<PanelDetailSkinController> controller;

    void InitFirst(PanelDetailSkinController& owner);
    // Hides the equipment-collection block.
    void Init();
    // The kind's row with the bonus as a whole percent, hidden for 0.
    void SetStateEffect(REWARD_BUY_SKIN kind, float amount);
    void SetEquip(const std::vector<int>& ids);
    void SetStateSkin(bool isUnlock, bool isSelected);
    void SetObjectHowToGet(CONDITION_BUY_SKIN condition);
    // The unlock, claim and cannot-claim buttons of the skin's condition. A condition with no
    // way to unlock hides all three, so no button of an earlier skin stays.
    void SetConditionUnlock(const Skin& skin);
    void SetAmountAds(int watched, int needed);

    // The whole percent a bonus fraction shows: rounded, so that 0.53 reads 53.
    static int Percent(float amount);
};
