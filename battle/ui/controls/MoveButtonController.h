#pragma once

#include "battle/ui/controls/AbsSkillButtonController.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A move button: posts its DOWN event in every frame while held and unlocked, its UP event in
// every frame while not held. A finger sliding onto it presses it, sliding off releases it.
// Locking posts UP once and keeps the held state, so a finger still on the button moves the
// hero again from the first frame after the unlock.
class MoveButtonController : public AbsSkillButtonController,
                             public engine::ui::IPointerEnterHandler,
                             public engine::ui::IPointerExitHandler {
public:
    // The icon object, scaled up while held.
    engine::Ref<engine::Object> buttonIcon;

    void onPointerEnter(engine::ui::PointerEventData& event) override;
    void onPointerExit(engine::ui::PointerEventData& event) override;

    void InitFirst(ScenePlayController* scene) override;
    void OnButtonDown() override;
    void OnButtonUp() override;
    void SetUpIgnore(bool state) override;
    void update() override;

protected:
    MoveButtonController(EventID down, EventID up) : down_(down), up_(up) {}
    bool isMoving_ = false;

private:
    void SetIconScale(engine::Vec3 scale);
    EventID down_;
    EventID up_;
};

class GoLeftButtonController final : public MoveButtonController {
public:
    GoLeftButtonController() : MoveButtonController(EventID::GO_LEFT_DOWN, EventID::GO_LEFT_UP) {}
    bool isMovingLeft() const { return isMoving_; }
};

class GoRightButtonController final : public MoveButtonController {
public:
    GoRightButtonController() : MoveButtonController(EventID::GO_RIGHT_DOWN, EventID::GO_RIGHT_UP) {}
    bool isMovingRight() const { return isMoving_; }
};
