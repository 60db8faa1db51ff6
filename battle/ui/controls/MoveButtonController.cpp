/*
 * Turns presses, releases, slides and locks into the two move events. The held state and the lock
 * are kept apart, and update combines them each frame to decide which event goes out, if any.
 */
#include "battle/ui/controls/MoveButtonController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

void MoveButtonController::onPointerEnter(engine::ui::PointerEventData& event) {
    if (active) PointerHolds(event.pointerId);
}

void MoveButtonController::onPointerExit(engine::ui::PointerEventData& event) {
    if (active) PointerLeaves(event.pointerId);
}

void MoveButtonController::InitFirst(ScenePlayController* scene) {
    AbsSkillButtonController::InitFirst(scene);
    SetIconScale({1.f, 1.f, 1.f});
}

void MoveButtonController::OnButtonDown() {
    isMoving_ = true;
    SetIconScale(BUTTON_SCALE_UP);
    // A press under a lock still marks the button as held, so update can start the movement once
    // the lock goes.
    if (!ignoreTouch) Post(down_);
}

void MoveButtonController::OnButtonUp() {
    SetIconScale({1.f, 1.f, 1.f});
    isMoving_ = false;
    Post(up_);
}

void MoveButtonController::SetUpIgnore(bool state) {
    ignoreTouch = state;
    // While the button is held and locked update posts nothing, so this single event is what ends
    // the movement.
    if (state) Post(up_);
}

void MoveButtonController::update() {
    if (!isMoving_) {
        Post(up_);
    } else if (!ignoreTouch) {
        Post(down_);
    }
}

void MoveButtonController::SetIconScale(engine::Vec3 scale) {
    if (engine::Object* icon = buttonIcon.get()) icon->transform().setLocalScale(scale);
}
