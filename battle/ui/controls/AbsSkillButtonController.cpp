/*
 * Turns pointers and bound keys into single press and release calls for the derived buttons. Both
 * kinds of input meet in PointerHolds and PointerLeaves, which keep the set of ids holding the
 * button. ignoreTouch does not stop this tracking; the derived OnButtonDown has to test it.
 */
#include "battle/ui/controls/AbsSkillButtonController.h"

#include "battle/combat/IHeroController.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/controls/IHeroSkillSource.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystemUI.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/events/EventDispatcher.h"

void AbsSkillButtonController::onPointerDown(engine::ui::PointerEventData& event) {
    if (active) PointerHolds(event.pointerId);
}

void AbsSkillButtonController::onPointerUp(engine::ui::PointerEventData& event) {
    if (active) PointerLeaves(event.pointerId);
}

void AbsSkillButtonController::PointerHolds(int pointerId) {
    // Finger 0 down presses; finger 1 down adds nothing; lifting 0 leaves 1 holding, and lifting 1
    // releases.
    if (pointers_.insert(pointerId).second && pointers_.size() == 1) OnButtonDown();
}

void AbsSkillButtonController::PointerLeaves(int pointerId) {
    if (pointers_.erase(pointerId) == 1 && pointers_.empty()) OnButtonUp();
}

void AbsSkillButtonController::KeyDown(int keyFinger) {
    if (active && object().activeInHierarchy() && Reachable()) PointerHolds(keyFinger);
}

// No check of state here, so a key still releases after a panel has covered the button; an id that
// is not held changes nothing.
void AbsSkillButtonController::KeyUp(int keyFinger) { PointerLeaves(keyFinger); }

bool AbsSkillButtonController::Reachable() {
    const engine::ui::Rect r = engine::ui::rectTransformOf(object()).screenRect();
    const engine::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const engine::ui::UIRaycastHit hit = engine::Runtime::current().system<engine::ui::EventSystemUI>().raycast(centre);
    // A hit on a child, such as an icon, counts as the button itself.
    return hit && hit.object->transform().isChildOf(transform());
}

void AbsSkillButtonController::InitFirst(ScenePlayController* scene) {
    // Buttons start locked, until SetUpIgnore(false).
    ignoreTouch = true;
    sceneController = scene;
}

void AbsSkillButtonController::CanShowButton(bool show) { object().setActive(show); }

void AbsSkillButtonController::SetUpIgnore(bool state) {
    ignoreTouch = state;
    if (!state) return;
    // A finger held through the lock must press again once it is lifted.
    pointers_.clear();
    // With the set emptied, lifting that finger later causes no second release.
    OnButtonUp();
}

IHeroSkillSource* AbsSkillButtonController::HeroSource() const {
    ScenePlayController* scene = sceneController.get();
    if (!scene) return nullptr;
    return dynamic_cast<IHeroSkillSource*>(scene->heroController.get());
}

void AbsSkillButtonController::Post(EventID id) { EventDispatcher::Instance().PostEvent(id); }
