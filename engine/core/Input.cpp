/*
 * Turns queued input events into state that stays fixed for a whole frame. The backend calls only
 * append to queued_; beginFrame() drops last frame's one-frame flags, takes over the queue and
 * replays it in order into the pointers, key sets and wheel sum. The static getters read that
 * result from the current runtime's Input, so an event queued during a frame shows up at the next
 * beginFrame().
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {
namespace {

int screenWidth = 1280;
int screenHeight = 720;

} // namespace

Input& Input::instance() { return Runtime::current().input(); }

void Input::pointerDown(int id, Vec2 position) { queued_.push_back({InputEventType::PointerDown, id, position}); }
void Input::pointerMove(int id, Vec2 position) { queued_.push_back({InputEventType::PointerMove, id, position}); }
void Input::pointerUp(int id, Vec2 position) { queued_.push_back({InputEventType::PointerUp, id, position}); }
void Input::keyDown(Key key) { queued_.push_back({InputEventType::KeyDown, 0, {}, key}); }
void Input::keyUp(Key key) { queued_.push_back({InputEventType::KeyUp, 0, {}, key}); }
void Input::wheel(float amount, Vec2 position) {
    // Key::Back only fills the slot before the amount; beginFrame() does not read the key of a
    // wheel event.
    queued_.push_back({InputEventType::Wheel, 0, position, Key::Back, amount});
}

// Finds the pointer or adds it. The reference holds only until pointers_ next grows or shrinks.
Pointer& Input::touch(int id) {
    for (auto& p : pointers_) {
        if (p.id == id) return p;
    }
    pointers_.push_back(Pointer{id});
    return pointers_.back();
}

void Input::beginFrame() {
    // Pointers lifted last frame leave now; the others start the frame fresh.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
    for (auto& p : pointers_) {
        p.pressedThisFrame = p.releasedThisFrame = false;
        p.delta = {};
    }
    pressed_.clear();
    released_.clear();
    wheel_ = 0.f;
    frameEvents_ = std::move(queued_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new events
    // are queued.
    queued_.clear();
    for (const auto& e : frameEvents_) {
        switch (e.type) {
        case InputEventType::PointerDown: {
            Pointer& p = touch(e.pointer);
            // A pointer that was up starts with no delta, so the jump from its last position to
            // the new press does not read as a drag.
            p.delta = p.down ? e.position - p.position : Vec2{};
            p.position = e.position;
            p.down = true;
            p.pressedThisFrame = true;
            break;
        }
        case InputEventType::PointerMove: {
            auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.id == e.pointer; });
            if (it == pointers_.end()) break; // hovering is not touching
            // Deltas add up over the frame: moves from x 10 to 15 and then to 18 leave a delta of
            // 8.
            it->delta += e.position - it->position;
            it->position = e.position;
            break;
        }
        case InputEventType::PointerUp: {
            auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.id == e.pointer; });
            if (it == pointers_.end()) break;
            it->delta += e.position - it->position;
            it->position = e.position;
            // The entry stays in the list for the rest of this frame so that the release can be
            // seen. A press and release in one frame leaves both flags set and down false.
            it->down = false;
            it->releasedThisFrame = true;
            break;
        }
        case InputEventType::KeyDown:
            // insert() reports false for a key already held, so repeated key-down events do not
            // count as new presses.
            if (held_.insert(e.key).second) pressed_.insert(e.key);
            break;
        case InputEventType::KeyUp:
            // A key tapped within one frame ends up in both pressed_ and released_ but not in
            // held_, so getKeyDown() is true while getKey() is false.
            if (held_.erase(e.key) > 0) released_.insert(e.key);
            break;
        case InputEventType::Wheel:
            wheel_ += e.wheel;
            break;
        }
    }
}

void Input::clear() {
    queued_.clear();
    frameEvents_.clear();
    pointers_.clear();
    held_.clear();
    pressed_.clear();
    released_.clear();
    wheel_ = 0.f;
}

bool Input::getKey(Key key) { return instance().held_.count(key) > 0; }
bool Input::getKeyDown(Key key) { return instance().pressed_.count(key) > 0; }
bool Input::getKeyUp(Key key) { return instance().released_.count(key) > 0; }
const std::vector<Pointer>& Input::pointers() { return instance().pointers_; }
const Pointer* Input::pointer(int id) {
    for (const auto& p : instance().pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}
const std::vector<InputEvent>& Input::events() { return instance().frameEvents_; }
float Input::wheelDelta() { return instance().wheel_; }
float Input::getAxis(std::string_view axisName) {
    if (axisName != "Horizontal") return 0.f;
    return (getKey(Key::Right) ? 1.f : 0.f) - (getKey(Key::Left) ? 1.f : 0.f);
}

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::setSize(int width, int height) {
    // At least one pixel is kept, so a size of zero or less cannot make a division by width or
    // height fail.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

} // namespace engine
