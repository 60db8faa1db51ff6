#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

namespace {

// A window larger than the screen shrinks to fit it, keeping its shape; one that fits is kept.
TEST(WindowFit, LargeSizesShrinkToTheScreenKeepingTheirShape) {
    struct Case {
        int width, height, screenWidth, screenHeight;
        int fittedWidth, fittedHeight;
    };
    const Case cases[] = {
        {1280, 720, 1920, 1080, 1280, 720},
        {1920, 1080, 1920, 1080, 1920, 1080},
        {3840, 2160, 1920, 1080, 1920, 1080},
        {5000, 1000, 1280, 720, 1280, 256},
        {1000, 5000, 1280, 720, 144, 720},
        {16384, 16384, 1280, 720, 720, 720},
        {1280, 720, 0, 0, 1280, 720}, // no screen size known
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " on " << c.screenWidth << "x" << c.screenHeight);
        const auto [w, h] = engine::SdlWindow::fitWithin(c.width, c.height, c.screenWidth, c.screenHeight);
        EXPECT_EQ(w, c.fittedWidth);
        EXPECT_EQ(h, c.fittedHeight);
    }
}

} // namespace
