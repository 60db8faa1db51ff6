/*
 * Runs a tutorial as a loop of steps. IEShowTut clears the screen and waits, ShowObjectOnTut
 * finds, lifts and points at the step's control, and OnClickButton presses that control and starts
 * IEShowTut again. indexTut moves on as soon as a step is shown, so currentObj is what remembers
 * the control for the tap. The loop ends by switching the object off, after the last step or when
 * a control is not found, and onDisable then undoes the lift and releases the back key.
 */
#include "lobby/tutorial/TUT_CanvasTut.h"

#include "engine/anim/Animator.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/tutorial/TUT_NPCPopup.h"
#include "lobby/tutorial/TUT_ObjectTut.h"
#include "lobby/tutorial/TutorialTargets.h"

#include <cstddef>

void TUT_CanvasTut::awake() {
    // The lobby's canvases are screen overlays, so the overlay is one too, sorted above them.
    if (engine::ui::Canvas* c = canvas.get()) {
        c->setWorldCamera(engine::Camera::main());
        c->setSortingLayerName(kLayer);
    }
}

// Held from creation, not from the first frame: the back key is read before the new overlay's
// first update.
void TUT_CanvasTut::onEnable() { hold_.Hold(); }

void TUT_CanvasTut::start() {
    ScreenParts::Wire(button, this, &TUT_CanvasTut::OnClickButton);
    startRoutine(IEShowTut());
}

// Both ways of ending come through here, so the control gets its own sorting back and the hold is
// released even when a step is cut short.
void TUT_CanvasTut::onDisable() {
    Drop();
    hold_.Release();
}

engine::Routine TUT_CanvasTut::IEShowTut() {
    // The catcher stays off through the delay, so a tap between two steps presses nothing.
    if (engine::ui::Button* catcher = button.get()) catcher->setInteractable(false);
    if (TUT_NPCPopup* guide = popupNPC.get()) guide->object().setActive(false);
    if (engine::Animator* pointer = hand.get()) pointer->object().setActive(false);
    co_await engine::Wait::seconds(kStepDelay);
    ShowObjectOnTut();
}

// The overlay's own list goes first, and an empty slot in it gives null without a search. Past
// that list, the step's control is marked and then looked up among the scene's marks by tutorial
// number and step. If several marks match, the last one found is used.
TUT_ObjectTut* TUT_CanvasTut::FindTarget() const {
    const auto step = static_cast<std::size_t>(indexTut);
    if (step < objectTut.size()) return objectTut[step].get();
    if (step < stepTargets.size()) TutorialTargets::Mark(stepTargets[step], tutNumber, indexTut);
    TUT_ObjectTut* found = nullptr;
    for (TUT_ObjectTut* mark : engine::findObjectsOfType<TUT_ObjectTut>()) {
        if (mark->index == indexTut && mark->idTUT == tutNumber) found = mark;
    }
    return found;
}

void TUT_CanvasTut::ShowObjectOnTut() {
    // With the default indexPass of 1, step 0 saves nothing; once it is tapped, the call for step
    // 1 stores tutNumber + 1, and later calls store the same value again. This stands before the
    // maxTut test so that a tutorial with a single step is saved too: its second call has indexTut
    // 1 and ends right after.
    if (indexTut >= indexPass) PlayerPrefManager::SetIndexTUT(tutNumber + 1);
    if (indexTut >= maxTut) {
        End();
        return;
    }
    // A step without a target ends the overlay: keeping the last one would press that control
    // again (a second purchase or upgrade).
    currentObj = FindTarget();
    TUT_ObjectTut* target = currentObj.get();
    if (!target) {
        engine::Log::warning("tutorial ", tutNumber, ": step ", indexTut, " finds no control; the overlay ends");
        object().setActive(false);
        return;
    }
    target->object().setActive(true);
    Lift(*target);

    if (engine::Animator* pointer = hand.get()) {
        pointer->object().setActive(true);
        pointer->setBool("Moving", false);
        pointer->setBool("Click", true);
        // A scale of -1 on an axis mirrors the hand, so a mark with isRight and not isTop gives
        // (-1, 1, 1).
        pointer->transform().setLocalScale({target->isRight ? -1.f : 1.f, target->isTop ? -1.f : 1.f, 1.f});
    }
    // The control may have just been switched on, so its layout is brought up to date before it is
    // measured. The catcher takes taps only after it is in place.
    PlaceCatcher(true);
    if (engine::ui::Button* catcher = button.get()) catcher->setInteractable(true);

    // Both lists may be shorter than the tutorial: a step without an entry puts the panel at the
    // bottom, and one without text hides the guide.
    const auto step = static_cast<std::size_t>(indexTut);
    if (engine::ui::VerticalLayoutGroup* column = verticalLayout.get()) {
        const bool top = step < isPanelOnTop.size() && isPanelOnTop[step];
        column->setChildAlignment(top ? engine::TextAlign::UpperRight : engine::TextAlign::LowerRight);
    }
    const std::string text = step < stringTut.size() ? stringTut[step] : std::string();
    if (TUT_NPCPopup* guide = popupNPC.get()) {
        guide->object().setActive(!text.empty());
        // A negative time sets no timer, so the line stays until the next step hides it.
        if (!text.empty()) guide->ShowPopup(text, true, -1.f);
    }
    // From here on indexTut names the next step, while currentObj still holds the one on screen.
    ++indexTut;
}

void TUT_CanvasTut::OnClickButton() {
    engine::ui::Button* catcher = button.get();
    // Switched off before anything else, so a second tap cannot press the same control again
    // during this step.
    if (catcher) catcher->setInteractable(false);
    // The control leaves the overlay's layer before its press runs, whatever that press then opens
    // or closes.
    Drop();
    if (TUT_ObjectTut* target = currentObj.get()) {
        // Only a control that shows and takes presses is pressed: a button that is off (a chest
        // not ready, an upgrade at its maximum) is passed like a plain picture.
        engine::Object& control = target->object();
        if (auto* pressed = control.getComponent<engine::ui::Button>()) {
            pressed->press();
        } else if (auto* toggle = control.getComponent<engine::ui::Toggle>()) {
            if (toggle->isInteractable()) toggle->setIsOn(true);
        }
    }
    // The press runs the control's own listeners, which may have switched this overlay off; then
    // no further step is started.
    if (object().activeInHierarchy()) startRoutine(IEShowTut());
}

// An interactable catcher means that a step is waiting for its tap. During that time the catcher
// and the hand follow the control each frame, without rebuilding the layouts.
void TUT_CanvasTut::lateUpdate() {
    engine::ui::Button* catcher = button.get();
    if (catcher && catcher->interactable()) PlaceCatcher(false);
}

void TUT_CanvasTut::Lift(TUT_ObjectTut& target) {
    Drop();
    engine::Object& control = target.object();
    // A control with its own canvas keeps it and is not lifted. lift_ therefore refers to a canvas
    // added here, and Drop never destroys one that belongs to the control.
    if (control.getComponent<engine::ui::Canvas>()) return;
    engine::ui::Canvas& lifted = control.addComponent<engine::ui::Canvas>();
    lifted.setOverrideSorting(true);
    lifted.setSortingLayerName(kLayer);
    // Order 55 is one below kPointerOrder, which keeps the control under the catcher and the hand.
    lifted.setSortingOrder(kLiftOrder);
    lift_ = &lifted;
}

void TUT_CanvasTut::Drop() {
    engine::ui::Canvas* lifted = lift_.get();
    lift_.reset();
    if (!lifted) return;
    // Disabled first, so the raised sorting ends with this call, whenever the destruction itself
    // takes effect.
    lifted->setEnabled(false);
    engine::Object::destroy(lifted);
}

// Measures the control on screen and converts two opposite corners into the space of the catcher's
// parent, as the two may sit on different canvases. Corners at (100, -50) and (300, 50) give a
// size of 200 by 100 and a centre of (200, 0). The hand gets the same centre, so it has to be laid
// out in the same space as the catcher.
void TUT_CanvasTut::PlaceCatcher(bool layoutFirst) {
    TUT_ObjectTut* target = currentObj.get();
    engine::ui::Button* catcher = button.get();
    if (!target || !catcher) return;
    engine::ui::RectTransform* goal = engine::ui::findRectTransform(target->object());
    engine::ui::RectTransform* area = engine::ui::findRectTransform(catcher->object());
    engine::ui::RectTransform* parent = area && area->object().parent()
                                            ? engine::ui::findRectTransform(*area->object().parent())
                                            : nullptr;
    if (!goal || !parent) return;
    // Has to come before the corners are read, or they would describe the old layout.
    if (engine::ui::UISystem* ui = layoutFirst ? engine::ui::UISystem::find() : nullptr) ui->rebuildLayouts();
    const auto corners = goal->screenCorners();
    const engine::Vec2 low = parent->screenToLocal(corners[0]);
    const engine::Vec2 high = parent->screenToLocal(corners[2]);
    const engine::Vec2 centre = (low + high) * 0.5f;
    area->setSizeDelta({high.x - low.x, high.y - low.y});
    area->setAnchoredPosition(centre);
    pos = {centre.x, centre.y, 0.f};
    if (engine::Animator* pointer = hand.get()) {
        if (engine::ui::RectTransform* finger = engine::ui::findRectTransform(pointer->object())) {
            finger->setAnchoredPosition(centre);
        }
    }
}

// Static and apart from the lifecycle method start(), from which it differs by a capital;
// TUT_PanelReward calls it too.
void TUT_CanvasTut::Start(const std::string& path) {
    if (!engine::Templates::has(path)) {
        engine::Log::error("tutorial: the next piece ", path, " is not built");
        return;
    }
    engine::Templates::instantiate(path, engine::Vec3{0.f, 0.f, 0.f});
}

// During the hand-off two pieces hold the back key, the new one and this one, and switching this
// one off brings the count back to one. An empty nextTUT ends the chain, and the key is freed.
void TUT_CanvasTut::End() {
    // The next piece is made first, so the back key stays held through the hand-off.
    if (!nextTUT.empty()) Start(nextTUT);
    object().setActive(false);
}
