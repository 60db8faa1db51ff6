#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace engine {

enum class Key {
    Back, // Escape on the desktop, the device's back key on phones
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    J,
    K,
    L,
    U,
    I,
    O,
    P,
    Num1,
    Num2,
    Num3,
    F1,
};

// One finger, or the mouse as pointer 0. Positions are screen pixels, origin bottom-left.
struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 delta{};
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wheel };

struct InputEvent {
    InputEventType type;
    int pointer = 0;
    Vec2 position{};
    Key key = Key::Back;
    float wheel = 0.f;
};

// Per-frame input. Backends (the window, or tests through the headless runtime) queue
// events; the runtime applies them at the start of each frame, in order. A mouse that
// moves without a button held is not a touch: it does not create a pointer.
class Input final {
public:
    static Input& instance();

    // Queueing (backends and tests).
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    void keyDown(Key key);
    void keyUp(Key key);
    void wheel(float amount, Vec2 position);
    void clickAt(Vec2 position, int id = 0) {
        pointerDown(id, position);
        pointerUp(id, position);
    }

    // State for this frame.
    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static bool getKeyUp(Key key);
    static const std::vector<Pointer>& pointers();
    static const Pointer* pointer(int id);
    // This frame's events in arrival order (the UI routes them one by one).
    static const std::vector<InputEvent>& events();
    static float wheelDelta();
    // A named axis from -1 to 1. "Horizontal" is the Right key minus the Left key, without
    // smoothing; the engine has no other axis, so any other name reads 0.
    static float getAxis(std::string_view axisName);

    void beginFrame();
    void clear();

private:
    Pointer& touch(int id);

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frameEvents_;
    std::vector<Pointer> pointers_;
    std::set<Key> held_;
    std::set<Key> pressed_;
    std::set<Key> released_;
    float wheel_ = 0.f;
};

// The drawable area in pixels; the window backend keeps it current on resize.
class Screen final {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
};

} // namespace engine
