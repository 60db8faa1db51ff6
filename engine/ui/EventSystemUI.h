#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIRaycaster.h"

#include <map>
#include <vector>

namespace engine::ui {

// Routes the frame's pointer events, in order, to the UI before the updates run. Each pointer
// id is routed on its own, so one finger can drag a joystick while another taps a button. A
// pointer exists only while it touches (the desktop mouse counts while its button is held):
// enter comes with the press, exit with the release, and sliding a held finger across
// elements exits one and enters the next.
//   down     the nearest down handler above the hit, else the click handler takes the press
//   up       to the object that took the press
//   click    when the release is over the press's click handler and no drag took the press
//   drag     to the nearest drag handler above the press's hit, once the pointer has moved
//            dragThreshold pixels; the press then stops being a click elsewhere
//   scroll   the wheel, to the nearest scroll handler under the pointer
class EventSystemUI final : public EngineSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.f;

    void preUpdate() override;
    FramePhase profilePhase() const override { return FramePhase::UI; }

    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels);

    // Whether the pointer (while it touches) is over a raycast target of the UI.
    bool isPointerOverUI(int pointerId) const;
    bool isPointerOverAnyUI() const;
    UIRaycastHit raycast(Vec2 screenPoint) const;
    // A touching pointer's routing state, or null.
    const PointerEventData* pointerData(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<Object>> hovered;
    };

    void press(int id, Vec2 position);
    void move(PointerState& state, Vec2 position);
    void release(int id, Vec2 position);
    void scroll(const InputEvent& event);
    void processDrag(PointerState& state);
    void updateHover(PointerState& state, Object* target);
    Ref<Object> hitObject(Vec2 position);

    std::map<int, PointerState> pointers_;
    float dragThreshold_ = kDefaultDragThreshold;
};

} // namespace engine::ui
