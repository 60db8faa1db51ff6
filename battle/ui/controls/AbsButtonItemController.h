#pragma once

#include "battle/ui/controls/AbsSkillButtonController.h"
#include "battle/ui/controls/CountDown.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

namespace engine::ui {
class Text;
}

// A potion button: shows the player's stock, posts its potion's event on an accepted press and
// cools down for 30 s. The potion itself (its effect, the stock in the profile) listens to the
// event. An empty stock hides the button for the battle.
class AbsButtonItemController : public AbsSkillButtonController {
public:
    static constexpr float kCoolDownSeconds = 30.f;

    CountDown countDown;
    engine::Ref<engine::ui::Text> txtAmount;
    int amountCurrent = 0;

    void InitFirst(ScenePlayController* scene) override;
    void Init() override;
    void UpdateFrame() override;
    void OnButtonDown() override;

    // The stock from the profile.
    virtual void InitAmount();
    virtual void StartCountDown() { countDown.Start(); }
    virtual void EndCountDown() { countDown.End(); }
    virtual void HandlerAmount();

    ITEM_TYPE itemType() const { return type_; }
    bool IsCoolingDown() const { return countDown.canCountDown; }

protected:
    AbsButtonItemController(ITEM_TYPE type, EventID posts) : type_(type), posts_(posts) {}

private:
    void ShowAmount();
    ITEM_TYPE type_;
    EventID posts_;
};

class ItemHpButtonController final : public AbsButtonItemController {
public:
    ItemHpButtonController() : AbsButtonItemController(ITEM_TYPE::HP, EventID::ITEM_HP) {}
};
class ItemAttackController final : public AbsButtonItemController {
public:
    ItemAttackController() : AbsButtonItemController(ITEM_TYPE::ATTACK, EventID::ITEM_ATTACK) {}
};
class ItemDefenseController final : public AbsButtonItemController {
public:
    ItemDefenseController() : AbsButtonItemController(ITEM_TYPE::DEFENSE, EventID::ITEM_DEFENSE) {}
};
