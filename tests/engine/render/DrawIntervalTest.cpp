/*
 * Steps a whole runtime on a null backend and counts the frames that reach it, to pin how the
 * drawing interval, a screenshot request and an interval of zero behave. The count runs on through
 * the test: 3 after twelve steps, 4 after the screenshot, 7 at the end.
 */
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

TEST(DrawInterval, DrawsOneFrameInNAndStillTakesAScreenshotOnItsFrame) {
    engine::Runtime runtime;
    auto owned = std::make_unique<engine::NullRenderBackend>();
    // Taken before the move, because the render system owns the backend from then on.
    engine::NullRenderBackend& backend = *owned;
    engine::RenderSystem& render = runtime.system<engine::RenderSystem>();
    render.setBackend(std::move(owned));
    render.setDrawInterval(4);
    for (int i = 0; i < 12; ++i) runtime.step();
    EXPECT_EQ(backend.frames(), 3);

    const auto path = std::filesystem::temp_directory_path() / ("zh-interval-" + std::to_string(::getpid()) + ".png");
    bool called = false;
    render.requestScreenshot(path.string(), 1, [&](bool) { called = true; });
    runtime.step();
    EXPECT_TRUE(called) << "a screenshot waits for no drawing interval";
    EXPECT_EQ(backend.frames(), 4);
    std::filesystem::remove(path);

    render.setDrawInterval(0);
    for (int i = 0; i < 3; ++i) runtime.step();
    EXPECT_EQ(backend.frames(), 7) << "an interval below 1 draws every frame";
}

} // namespace
