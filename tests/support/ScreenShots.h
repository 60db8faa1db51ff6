/*
 * Runs the game in a real SDL window at each parameter size and saves frames as PNG files. SetUp
 * makes the world first, then the window, and gives that one window to both the render backend and
 * the platform before the app root and backdrop are built. A test then lets time pass with seconds
 * and takes its picture with shoot, which itself steps the world.
 */
#pragma once

#include "support/FreshWorld.h"
#include "support/WindowFixture.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/save/DataController.h"
#include "foundation/save/FoundationTemplates.h"
#include "foundation/save/UserProfileController.h"

#include <filesystem>
#include <optional>
#include <string>

namespace screen_shots {

// A fresh game with its app root in a window of the test's size (800x450, 1280x720, 2400x1080)
// over a plain backdrop, for screens pictured as a player sees them.
class ScreenShots : public sdl_test::WindowFixture, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override {
        sdl_test::WindowFixture::SetUp();
        // GTEST_SKIP in the base only leaves the base's SetUp, so the skip has to be checked again
        // here before a window is opened.
        if (IsSkipped()) return;
        world.emplace();
        engine::Sprites::clear();
        engine::ui::Theme::reload();
        width = static_cast<int>(GetParam().x);
        height = static_cast<int>(GetParam().y);
        auto window = engine::SdlWindow::open({"screens", width, height, false});
        ASSERT_TRUE(window);
        auto backend = engine::SdlRenderBackend::create(window);
        ASSERT_TRUE(backend);
        world->runtime->system<engine::RenderSystem>().setBackend(std::move(backend));
        world->runtime->setBackend(std::make_unique<engine::SdlPlatform>(window));
        RegisterFoundationTemplates();
        DataController::Build(engine::Object::create("DataController"));
        engine::ui::Canvas& back = engine::ui::createCanvas("Backdrop");
        // The low order keeps the backdrop behind canvases with a higher one.
        back.setSortingOrder(-100);
        engine::ui::createImage("Sky", back.object(), {}, {0.36f, 0.6f, 0.5f, 1.f}).rectTransform().stretchToParent();
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp; resetting an empty world does
        // nothing.
        world.reset();
        engine::Templates::clear();
        engine::Sprites::clear();
    }
    void seconds(float s) {
        // Time is rounded up to whole steps: seconds(0.12f) runs frames at 0, 0.05 and 0.1, so
        // 0.15 seconds pass.
        for (float t = 0.f; t < s; t += 0.05f) world->runtime->stepFrame(0.05);
    }
    // The picture of the next frame, in the working folder's `folder`.
    std::filesystem::path shoot(const std::string& folder, const std::string& name) {
        std::filesystem::create_directories(folder);
        // The size in the name keeps the runs apart: "menu" at 800x450 is written to
        // menu_800x450.png.
        const std::filesystem::path file = std::filesystem::current_path() / folder /
                                           (name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        bool saved = false;
        // The callback writes to a local by reference, so it has to run within the step below. If
        // it has not run by then, saved is still false and the expectation fails.
        world->runtime->system<engine::RenderSystem>().requestScreenshot(file.string(), 1, [&](bool ok) { saved = ok; });
        world->step();
        EXPECT_TRUE(saved) << file;
        return file;
    }
    UserProfileController& profile() { return DataController::Instance()->UserProfile(); }

    std::optional<testing_support::FreshWorld> world;
    int width = 0;
    int height = 0;
};

// Test name suffixes may hold only letters, digits and underscores, hence "800x450" without the
// decimals of the float sizes.
inline std::string SizeName(const ::testing::TestParamInfo<engine::Vec2>& tp) {
    return std::to_string(static_cast<int>(tp.param.x)) + "x" + std::to_string(static_cast<int>(tp.param.y));
}

inline const auto kSizes =
    ::testing::Values(engine::Vec2{800.f, 450.f}, engine::Vec2{1280.f, 720.f}, engine::Vec2{2400.f, 1080.f});

} // namespace screen_shots
