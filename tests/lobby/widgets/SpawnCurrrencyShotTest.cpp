#include "support/FreshWorld.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/sdl/SdlImageFile.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/save/DataController.h"
#include "foundation/save/FoundationTemplates.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbyTemplates.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The app root in a window on a dark background, with a gold coin shape for "icon_gold": the
// icons of a fly-in are the only gold pixels.
class FlyInShot : public sdl_test::WindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        sdl_test::WindowFixture::SetUp();
        if (IsSkipped()) return;
        world.emplace();
        auto window = engine::SdlWindow::open({});
        ASSERT_TRUE(window);
        auto backend = engine::SdlRenderBackend::create(window);
        ASSERT_TRUE(backend);
        world->runtime->system<engine::RenderSystem>().setBackend(std::move(backend));
        world->runtime->setBackend(std::make_unique<engine::SdlPlatform>(window));
        engine::Object& eye = engine::Object::create("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<engine::Camera>();
        camera->backgroundColor = {0.f, 0.f, 0.2f, 1.f};
        engine::Sprite coin;
        coin.name = "icon_gold";
        coin.shape.kind = engine::SpriteShape::Kind::Circle;
        coin.shape.fill = {1.f, 0.84f, 0.f, 1.f};
        engine::Sprites::add(coin);
        RegisterFoundationTemplates();
        RegisterLobbyTemplates();
        RegisterLobbyServices();
        engine::Templates::instantiate(GameConfig::GamePath::DATA_CONTROLLER);
        root = DataController::Instance();
        ASSERT_NE(root, nullptr);
        if (GetParam()) root->UpdateCameraCanvasGlobal(camera);
        frames(1);
    }
    void TearDown() override {
        world.reset();
        engine::Sprites::clear();
        IDailyQuestSink::Register(nullptr);
        engine::Templates::clear();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world->runtime->stepFrame(1.0 / 60.0);
    }

    struct Lit {
        int pixels = 0;
        int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    };
    // The gold pixels of the next frame, in screen pixels from the top left.
    Lit shoot() {
        const std::string file = (world->folder() / "shot.png").string();
        bool saved = false;
        world->runtime->system<engine::RenderSystem>().requestScreenshot(file, 1, [&](bool ok) { saved = ok; });
        frames(1);
        EXPECT_TRUE(saved);
        Lit lit;
        auto image = engine::readImageFile(file);
        EXPECT_TRUE(image);
        if (!image) return lit;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const auto* p = image->at(x, y);
                if (p[0] < 200 || p[1] < 170 || p[2] > 100) continue;
                ++lit.pixels;
                lit.minX = std::min(lit.minX, x);
                lit.maxX = std::max(lit.maxX, x);
                lit.minY = std::min(lit.minY, y);
                lit.maxY = std::max(lit.maxY, y);
            }
        }
        return lit;
    }

    std::optional<testing_support::FreshWorld> world;
    engine::Camera* camera = nullptr;
    DataController* root = nullptr;
};

// A paused game (as behind a reward panel in battle): the icons still burst, fly and land.
// The camera shows 10 units of height on 720 pixels, so the start (-4, -2) is at (352, 504)
// from the top left and the end (4, 3) at (928, 144).
TEST_P(FlyInShot, TheIconsShowOnTheirWayAndAreGoneOnceLanded) {
    EXPECT_EQ(shoot().pixels, 0) << "nothing gold before the fly-in";
    engine::Time::setTimeScale(0.f);
    root->SpawnCurrency(REWARD::GOLD, "icon_gold", "", {-4.f, -2.f, 0.f}, {4.f, 3.f, 0.f}, 5);
    frames(52);  // the first icons are most of the way to the counter, the last still burst
    const Lit onTheWay = shoot();
    EXPECT_GT(onTheWay.pixels, 2 * 30 * 30) << "at least two coins of 48 pixels across";
    EXPECT_GT(onTheWay.maxX - onTheWay.minX, 150) << "spread out along the way";
    EXPECT_GT(onTheWay.minX, 352 - 140) << "nothing left of the burst around the start";
    EXPECT_LT(onTheWay.minY, 504 - 140) << "some icon has left the start for the counter";
    EXPECT_LT(onTheWay.maxX, 928 + 60);
    frames(90);
    EXPECT_EQ(shoot().pixels, 0) << "every icon has landed and gone";
}

INSTANTIATE_TEST_SUITE_P(Canvas, FlyInShot, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& tp) {
                             return std::string(tp.param ? "WithTheSceneCamera" : "Overlay");
                         });

} // namespace
