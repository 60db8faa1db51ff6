/*
 * Tracks the enabled cameras and converts points between world, viewport and screen pixels. Screen
 * conversions go through the viewport ones, which alone apply the camera's position, z rotation
 * and size. Each conversion reads the transform and screen size afresh, so a result holds only
 * until either changes.
 */
#include "engine/render/Camera.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Live cameras in enable order; entries are removed on disable, so no handle can dangle.
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::onEnable() { liveCameras().push_back(this); }

void Camera::onDisable() { std::erase(liveCameras(), this); }

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : liveCameras()) {
        if (c->object().compareTag("MainCamera")) return c;
        // Strictly less, so of cameras with equal depth the one enabled first wins.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// Size 5 on a screen 1000 pixels high gives 0.01.
float Camera::unitsPerPixel() const { return 2.f * orthographicSize / static_cast<float>(Screen::height()); }

// The camera's z rotation (screen shake) turns the view: world offsets are seen rotated
// the other way.
Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 eye = transform().position();
    float r = transform().rotationZ() * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    float dx = world.x - eye.x, dy = world.y - eye.y;
    // Turns the offset by -r: at 90 degrees the world offset (1, 0) becomes (0, -1) in the view.
    float vx = dx * c + dy * s;
    float vy = -dx * s + dy * c;
    return {vx / (2.f * halfWidth()) + 0.5f, vy / (2.f * orthographicSize) + 0.5f, world.z - eye.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    Vec3 eye = transform().position();
    float r = transform().rotationZ() * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    float vx = (viewport.x - 0.5f) * 2.f * halfWidth();
    float vy = (viewport.y - 0.5f) * 2.f * orthographicSize;
    // Turns by +r, undoing worldToViewportPoint, and adds eye.z back because viewport z is an
    // offset from the eye.
    return {eye.x + vx * c - vy * s, eye.y + vx * s + vy * c, eye.z + viewport.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(
        {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z});
}

} // namespace engine
