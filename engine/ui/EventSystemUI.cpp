/*
 * Turns the frame's input events into handler calls on UI objects, keeping one record per touching
 * pointer in pointers_ from its press to its release. A routed event first rebuilds the layouts
 * and raycasts its position. Press and move then update hover before any down or drag handler
 * runs, while release sends its hover exits last and the wheel leaves hover alone. Objects are
 * kept as Ref across handler calls and read again afterwards, since a handler may destroy the
 * object or change the tree.
 */
#include "engine/ui/EventSystemUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Lists from and its ancestors, innermost first, leaving out stop; a null stop runs to the root.
// The list is complete before a handler is called, so a handler that reparents objects does not
// change who is visited.
std::vector<Ref<Object>> chainUpTo(Object* from, const Object* stop) {
    std::vector<Ref<Object>> chain;
    for (Object* o = from; o && o != stop; o = o->parent()) chain.emplace_back(o);
    return chain;
}

bool isSelfOrAncestor(const Object* ancestor, const Object* of) {
    for (const Object* o = of; o; o = o->parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

// Walks up from a until it meets an object that is b or above it. For A/B/C and A/D that is A; a
// null argument or separate trees give null, which chainUpTo takes as "up to the root".
Object* commonRoot(Object* a, Object* b) {
    for (Object* o = a; o; o = o->parent()) {
        if (isSelfOrAncestor(o, b)) return o;
    }
    return nullptr;
}

} // namespace

void EventSystemUI::setDragThreshold(float pixels) {
    // The threshold is squared when compared, so -10 would act like 10. Zero is allowed and lets
    // the first move start a drag.
    if (pixels < 0.f) {
        Log::warning("UI drag threshold ", pixels, " is negative; kept ", dragThreshold_);
        return;
    }
    dragThreshold_ = pixels;
}

UIRaycastHit EventSystemUI::raycast(Vec2 screenPoint) const {
    const UISystem* ui = UISystem::find();
    return ui ? raycastUI(*ui, screenPoint) : UIRaycastHit{};
}

// Answers for a touching pointer from the layout as it stands; unlike hitObject, this query does
// not rebuild it.
bool EventSystemUI::isPointerOverUI(int pointerId) const {
    const Pointer* p = Input::pointer(pointerId);
    return p && static_cast<bool>(raycast(p->position));
}

bool EventSystemUI::isPointerOverAnyUI() const {
    return std::any_of(Input::pointers().begin(), Input::pointers().end(),
                       [this](const Pointer& p) { return static_cast<bool>(raycast(p.position)); });
}

// The result points into pointers_ and dangles once that pointer's release erases its entry, so
// don't keep it across frames.
const PointerEventData* EventSystemUI::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

Ref<Object> EventSystemUI::hitObject(Vec2 position) {
    UISystem* ui = UISystem::find();
    if (!ui) return {};
    // Handlers of earlier events may have changed what the layout depends on.
    ui->rebuildLayouts();
    return raycastUI(*ui, position).object;
}

void EventSystemUI::preUpdate() {
    for (const InputEvent& e : Input::events()) {
        switch (e.type) {
        case InputEventType::PointerDown:
            press(e.pointer, e.position);
            break;
        case InputEventType::PointerMove:
            // A move without a press has no entry and is dropped, so a mouse with no button held
            // causes no hover.
            if (auto it = pointers_.find(e.pointer); it != pointers_.end()) move(it->second, e.position);
            break;
        case InputEventType::PointerUp:
            release(e.pointer, e.position);
            break;
        case InputEventType::Wheel:
            scroll(e);
            break;
        case InputEventType::KeyDown:
        case InputEventType::KeyUp:
            break;
        }
    }
}

void EventSystemUI::press(int id, Vec2 position) {
    // A second down without an up: the first press ends where it was.
    if (auto it = pointers_.find(id); it != pointers_.end()) release(id, it->second.data.position);
    // References to std::map elements survive inserting and erasing other keys, so state stays
    // valid while other pointers come and go.
    PointerState& state = pointers_[id];
    PointerEventData& d = state.data;
    d.pointerId = id;
    d.position = d.pressPosition = position;
    d.eligibleForClick = true;

    Ref<Object> hit = hitObject(position);
    d.pointerCurrentRaycast = hit;
    updateHover(state, hit.get());

    Object* pressed = executeHierarchy<IPointerDownHandler>(hit.get(), [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    // With no down handler in the chain, the click handler's object takes the press. It gets no
    // down event, but release can then match it for a click.
    if (!pressed) pressed = handlerFor<IPointerClickHandler>(hit.get());
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag = handlerFor<IDragHandler>(hit.get());
    // Sent before any movement, so the handler can still clear useDragThreshold and have the drag
    // begin on the first move.
    execute<IInitializePotentialDragHandler>(d.pointerDrag.get(),
                                             [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
}

void EventSystemUI::move(PointerState& state, Vec2 position) {
    PointerEventData& d = state.data;
    d.delta = position - d.position;
    d.position = position;
    Ref<Object> hit = hitObject(position);
    d.pointerCurrentRaycast = hit;
    updateHover(state, hit.get());
    processDrag(state);
}

void EventSystemUI::processDrag(PointerState& state) {
    PointerEventData& d = state.data;
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and starts the drag.
        bool far = (d.position - d.pressPosition).sqrLength() >= dragThreshold_ * dragThreshold_;
        if (d.useDragThreshold && !far) return;
        execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
        // Set after the begin handlers, which therefore still see dragging as false; release sends
        // the end event only once this is true.
        d.dragging = true;
    }
    // A drag taken by another object, such as a list around a button, ends the button's press with
    // an up and rules out the click. When one object takes both, its press stays and a click can
    // still follow the drag.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(d); });
}

void EventSystemUI::release(int id, Vec2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    PointerEventData& d = state.data;
    // Brings hover and drag up to the final position before the up, so a release that jumps past
    // the threshold still begins and drags before it ends.
    if (position != d.position) move(state, position);

    // Hit again, because the handlers run by move may have changed what lies under the pointer.
    Ref<Object> hit = hitObject(position);
    d.pointerCurrentRaycast = hit;
    execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    Object* clickTarget = handlerFor<IPointerClickHandler>(hit.get());
    // The up handlers have just run, so pointerPress is read afresh. The click needs the release
    // to resolve to the same object as the press, though the two hits may be different children of
    // it.
    if (d.pointerPress && d.pointerPress.get() == clickTarget && d.eligibleForClick) {
        execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    }
    if (d.pointerDrag && d.dragging) {
        execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(d); });
    }
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    // The exits use state, so they must come before the erase.
    updateHover(state, nullptr);
    pointers_.erase(id);
}

void EventSystemUI::scroll(const InputEvent& event) {
    // The wheel uses its own event data, so it works without a touching pointer and leaves a
    // running press or drag untouched.
    PointerEventData d;
    d.pointerId = event.pointer;
    d.position = event.position;
    d.scrollDelta = {0.f, event.wheel};
    Ref<Object> hit = hitObject(event.position);
    d.pointerCurrentRaycast = hit;
    executeHierarchy<IScrollHandler>(hit.get(), [&](IScrollHandler& h) { h.onScroll(d); });
}

void EventSystemUI::updateHover(PointerState& state, Object* target) {
    PointerEventData& d = state.data;
    auto exit = [&](Object* o) { execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.onPointerExit(d); }); };
    // A null pointerEnter with entries left in hovered means the entered object is gone, so its
    // remaining ancestors are exited here and the target's whole chain is entered below.
    if (!target || !d.pointerEnter) {
        // The list is moved out first, so state.hovered is already empty while the exit handlers
        // run.
        auto hovered = std::move(state.hovered);
        state.hovered.clear();
        for (auto& ref : hovered) exit(ref.get());
        if (!target) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == target) return;
    // Exit handlers may destroy the target; the Ref is read again before the enters.
    Ref<Object> keepTarget = target;
    Object* common = commonRoot(d.pointerEnter.get(), target);
    // Going from A/B/C to A/D exits C, then B, and enters D; A is common and gets neither event.
    for (auto& ref : chainUpTo(d.pointerEnter.get(), common)) {
        exit(ref.get());
        std::erase_if(state.hovered, [&](const Ref<Object>& h) { return h.get() == ref.get() || !h; });
    }
    d.pointerEnter = keepTarget;
    for (auto& ref : chainUpTo(keepTarget.get(), common)) {
        execute<IPointerEnterHandler>(ref.get(), [&](IPointerEnterHandler& h) { h.onPointerEnter(d); });
        state.hovered.push_back(ref);
    }
}

} // namespace engine::ui
