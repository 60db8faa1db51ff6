/*
 * Gives rendering tests a runtime with a tagged main camera, and helpers to step a frame, register
 * a simple sprite and compare points. The setup is in the constructor, so a derived fixture's
 * SetUp already finds the runtime and camera in place. Sprites, sorting layers and screen size are
 * shared by the whole process, so they are put back both before and after a test.
 */
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprites.h"

#include <gtest/gtest.h>

#include <optional>

namespace render_test {

// A headless runtime with a 1280x720 screen and a camera at the origin showing 10 units
// of height, so one world unit is 72 pixels.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        engine::Screen::setSize(1280, 720);
        engine::Sprites::clear();
        engine::SortingLayers::reset();
        runtime.emplace();
        engine::Object& eye = engine::Object::create("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<engine::Camera>();
    }
    ~RenderFixture() override {
        // The runtime goes first, while the sprites and layers its objects may use are still
        // registered.
        runtime.reset();
        engine::Sprites::clear();
        engine::SortingLayers::reset();
        engine::Paths::reset();
        engine::Screen::setSize(1280, 720);
    }

    engine::RenderSystem& render() { return runtime->system<engine::RenderSystem>(); }
    const engine::DrawList& frame() {
        // A whole frame runs before the list is read, so each call also moves the game on one
        // step.
        runtime->step();
        return render().drawList();
    }
    // A 1x1-unit white square (100 px at 100 px per unit).
    static std::shared_ptr<const engine::Sprite> square(const char* name = "square", engine::Vec2 pivot = {0.5f, 0.5f}) {
        engine::Sprite s;
        s.name = name;
        s.pivot = pivot;
        return engine::Sprites::add(s);
    }

    std::optional<engine::Runtime> runtime;
    engine::Camera* camera = nullptr;
};

// Each axis is checked on its own and the limit itself passes: with a tolerance of 0.5, an offset
// of (0.5, 0.5) is near although the distance is about 0.71. A NaN coordinate fails.
inline ::testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

} // namespace render_test
