/*
 * Draws real frames through the SDL render backend and compares single pixels of a saved
 * screenshot with worked-out colours. The fixture writes its images, shapes and skeleton to a
 * temporary assets folder, clears the caches, and then builds the runtime, window, backend and
 * camera. A test places objects or adds draw commands of its own, calls shoot to render one frame
 * to a PNG, and samples it. Sample points use the same pixels as draw commands, with y upward from
 * the bottom of the screen.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UIFactory.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::Object;
using engine::Vec3;

namespace {

using testing_support::Picture;
using testing_support::Rgb;

::testing::AssertionResult close(Rgb actual, Rgb expected, int tolerance = 12) {
    // The channels are compared one by one, so an error in one cannot be made up by another. The
    // default of 12 out of 255 leaves room for rounding and blending.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ") for ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

// A PNG whose left half is blue and right half yellow.
void writeTwoTonePng(const fs::path& path, int width = 20, int height = 20) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // The right half takes what the division leaves over, so an odd width has no unpainted column:
    // 21 splits into 10 and 11.
    SDL_Rect left{0, 0, width / 2, height}, right{width / 2, 0, width - width / 2, height};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 255, 255, 0, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

class SdlRender : public sdl_test::WindowFixture {
protected:
    void SetUp() override {
        sdl_test::WindowFixture::SetUp();
        // The skip in the base SetUp does not stop this function. TearDown still runs afterwards
        // and has to cope with a runtime and a root that were not set.
        if (IsSkipped()) return;
        root = fs::temp_directory_path() / ("zh_sdl_render_" + std::to_string(::getpid()));
        fs::create_directories(root / "Sprites");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(root / "Sprites" / "shapes.json")
            << R"({"red_box": {"kind": "rect", "fill": "#FF0000", "size": [100, 100]},
                  "ring": {"kind": "circle", "fill": "#00FF00", "outline": "#FFFFFF", "outlineWidth": 8,
                           "size": [100, 100], "label": "7", "labelColor": "#000000"}})";
        writeTwoTonePng(root / "Sprites" / "two_tone.png");
        // As large as a battle's scrolling background row.
        writeTwoTonePng(root / "Sprites" / "wide_two_tone.png", 2000, 274);
        // One grey square bone of a unit, centred on the skeleton's origin.
        fs::create_directories(root / "Skeletons");
        std::ofstream(root / "Skeletons" / "square.json")
            << R"({"bones": [{"name": "root"},
                             {"name": "body", "parent": "root", "x": -0.5, "length": 1, "width": 1, "color": "#808080"}],
                  "animations": {"idle": {"duration": 1}}})";
        // The folder is set before the caches are emptied and before the first lookup; entries
        // cached by another test would otherwise stand in for the files written above.
        engine::Paths::setAssetsDir(root.string());
        engine::Sprites::clear();
        engine::SkeletonDataCache::clear();
        runtime.emplace();
        auto window = engine::SdlWindow::open({});
        ASSERT_TRUE(window);
        auto backend = engine::SdlRenderBackend::create(window);
        ASSERT_TRUE(backend);
        runtime->system<engine::RenderSystem>().setBackend(std::move(backend));
        runtime->setBackend(std::make_unique<engine::SdlPlatform>(window));
        // The pixel positions in the tests are worked out for this size, so another one must stop
        // the test here and not as a row of wrong colours.
        ASSERT_EQ(engine::Screen::width(), 1280);
        ASSERT_EQ(engine::Screen::height(), 720);
        Object& eye = Object::create("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<engine::Camera>();
        // A blue of 0.2 is 51 out of 255: the (0, 0, 51) that the tests expect wherever nothing is
        // drawn.
        camera->backgroundColor = {0.f, 0.f, 0.2f, 1.f};
    }
    void TearDown() override {
        // The runtime and its objects go first, so the caches are emptied when the scene no longer
        // uses them.
        runtime.reset();
        engine::Sprites::clear();
        engine::SkeletonDataCache::clear();
        engine::Paths::reset();
        // With an error code, remove_all does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The one name serves both the object and the sprite it shows.
    Object& sprite(const char* name, Vec3 at) {
        Object& o = Object::create(name);
        o.transform().setPosition(at);
        o.addComponent<engine::SpriteRenderer>(name);
        return o;
    }

    // The request is carried out during the step that follows, and the callback writes to a local
    // of this function, so it has to run before shoot returns. Another call in the same test
    // overwrites the same file, so a picture must be read before the next shot.
    fs::path shoot() {
        fs::path file = root / "shot.png";
        bool saved = false;
        runtime->system<engine::RenderSystem>().requestScreenshot(file.string(), 1, [&](bool ok) { saved = ok; });
        runtime->step();
        EXPECT_TRUE(saved);
        return file;
    }

    fs::path root;
    std::optional<engine::Runtime> runtime;
    engine::Camera* camera = nullptr;
};

// One world unit is 72 pixels and the screen centre (640, 360).
TEST_F(SdlRender, DrawsShapesPngsAndText) {
    sprite("red_box", {-4, 0, 0});
    sprite("ring", {-4, 3, 0});
    Object& png = sprite("two_tone", {0, 0, 0});
    png.transform().setLocalScale({5, 5, 1}); // 20 px at 100 per unit: one unit when scaled by 5
    Object& scrolled = sprite("two_tone", {0, -3, 0});
    scrolled.transform().setLocalScale({5, 5, 1});
    // The offset is a fraction of the image: drawing starts at its middle, in the yellow half, and
    // wraps round to the blue one.
    scrolled.getComponent<engine::SpriteRenderer>()->materialOffset = {0.5f, 0.f};
    Object& mirrored = sprite("two_tone", {3, -3, 0});
    mirrored.transform().setLocalScale({-5, 5, 1});
    Object& label = Object::create("text");
    label.transform().setPosition({4, 0, 0});
    auto& text = label.addComponent<engine::TextMesh>();
    text.text = "HELLO";
    text.fontSize = 10;
    text.color = {1, 1, 1, 1};

    Picture picture(shoot());
    ASSERT_TRUE(picture.valid());
    ASSERT_EQ(picture.width(), 1280);
    Rgb background{0, 0, 51};
    // A position becomes a pixel by 72 per unit from the centre: x = -4 gives 640 - 288 = 352, x =
    // 3 gives 856, and y = 3 and -3 give 576 and 144. The boxes are 72 pixels wide, so 40 from the
    // centre is outside.
    EXPECT_TRUE(close(picture.at(100, 100), background));
    EXPECT_TRUE(close(picture.at(352, 360), {255, 0, 0})) << "shape centre";
    EXPECT_TRUE(close(picture.at(352 + 40, 360), background)) << "just outside the 72 px box";
    EXPECT_TRUE(close(picture.at(352 + 22, 576), {0, 255, 0})) << "circle fill beside its label";
    // The outline is 8 of the shape's 100 pixels, about 5.8 on screen, so it runs from about 30 to
    // 36 pixels from the centre, and 33 falls in its middle. The wider tolerance allows for
    // smoothed edges.
    EXPECT_TRUE(close(picture.at(352 - 33, 576), {255, 255, 255}, 40)) << "circle outline";
    EXPECT_TRUE(close(picture.at(620, 360), {0, 0, 255})) << "png, left half";
    EXPECT_TRUE(close(picture.at(660, 360), {255, 255, 0})) << "png, right half";
    EXPECT_TRUE(close(picture.at(620, 144), {255, 255, 0})) << "offset by half: wrapped";
    EXPECT_TRUE(close(picture.at(660, 144), {0, 0, 255})) << "offset by half: wrapped";
    EXPECT_TRUE(close(picture.at(856 - 20, 144), {255, 255, 0})) << "mirrored";
    EXPECT_TRUE(close(picture.at(856 + 20, 144), {0, 0, 255})) << "mirrored";

    // Glyph shapes depend on the font, so bright pixels are counted in a box around the anchor at
    // (928, 360) and none is checked by position. Red tells text from background, which has no
    // red.
    int lit = 0;
    for (int y = 330; y < 390; ++y) {
        for (int x = 840; x < 1016; ++x) lit += picture.at(x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 300) << "text drawn around its anchor";
}

TEST_F(SdlRender, ClipGreyAndAdditive) {
    // Commands added by a contributor are in screen pixels, so the camera plays no part in where
    // they land.
    int id = runtime->system<engine::RenderSystem>().addContributor([](engine::DrawList& list) {
        engine::DrawCommand clipped;
        clipped.pass = 1;
        clipped.center = {200, 200};
        clipped.size = {200, 200};
        clipped.color = {1, 1, 1, 1};
        clipped.clipped = true;
        // The clip is given by its two corners. The square spans x = 100 to 300 and the clip ends
        // at 200, so 150 is drawn and 250 is cut away.
        clipped.clip = {{100, 100}, {200, 300}};
        list.add(clipped);
        engine::DrawCommand grey;
        grey.pass = 1;
        grey.sprite = engine::Sprites::get("red_box");
        grey.center = {600, 200};
        grey.size = {100, 100};
        grey.grey = true;
        list.add(grey);
        // Starts as a copy of the grey command, so the grey flag has to be switched off again or
        // the red would be lost before the green is added.
        engine::DrawCommand flash = grey;
        flash.grey = false;
        flash.center = {900, 200};
        flash.additive = {0, 1, 0, 1};
        list.add(flash);
    });
    Picture picture(shoot());
    runtime->system<engine::RenderSystem>().removeContributor(id);
    ASSERT_TRUE(picture.valid());
    EXPECT_TRUE(close(picture.at(150, 200), {255, 255, 255})) << "inside the clip";
    EXPECT_TRUE(close(picture.at(250, 200), {0, 0, 51})) << "clipped away";
    // Red counts for 0.299 of the brightness: 0.299 × 255 = 76 in the three channels.
    EXPECT_TRUE(close(picture.at(600, 200), {76, 76, 76})) << "grey red";
    EXPECT_TRUE(close(picture.at(900, 200), {255, 255, 0})) << "red plus green";
}

// A background row three tiles wide, scaled down from its image and reaching far past the
// screen's left edge, drawn in one command: each tile shows its whole image, inside the clip
// only. The software renderer's textured triangles once read far outside the image here.
TEST_F(SdlRender, AWideTiledRowPastTheScreenEdgeDrawsItsVisibleTiles) {
    // uvStart shifts the whole row by a fraction of a tile; the three expected colours belong, in
    // order, to the three sample positions.
    struct Case {
        const char* name;
        float uvStart;
        bool mirrored;
        bool clipped;
        // Colours at x = 50, 400 and 1000 on the row's middle line.
        Rgb expected[3];
    };
    const Rgb blue{0, 0, 255}, yellow{255, 255, 0}, background{0, 0, 51};
    // The row spans x = -1324.8 .. 2995.2 in tiles of 1440 pixels.
    const Case cases[] = {
        {"whole tiles", 0.f, false, false, {yellow, blue, yellow}},
        {"scrolled, starting near a tile's end", 0.98f, false, false, {yellow, blue, yellow}},
        {"mirrored about its middle", 0.f, true, false, {blue, yellow, blue}},
        {"clipped to the left 300 pixels", 0.f, false, true, {yellow, background, background}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int id = runtime->system<engine::RenderSystem>().addContributor([&](engine::DrawList& list) {
            engine::DrawCommand row;
            row.pass = 1;
            row.sprite = engine::Sprites::get("wide_two_tone");
            row.center = {835.2f, 490.32f};
            row.size = {4320.f, 197.28f};
            row.uvMin = {c.uvStart, 0.f};
            // A span of 3 across the image's width repeats it three times, so a tile is 4320 / 3 =
            // 1440 pixels wide and its halves are 720.
            row.uvMax = {c.uvStart + 3.f, 1.f};
            row.color = {1, 1, 1, 1};
            row.flipX = c.mirrored;
            row.clipped = c.clipped;
            row.clip = {{0, 0}, {300, 720}};
            list.add(row);
        });
        Picture picture(shoot());
        // Removed before the next case adds its own row, which would otherwise be drawn together
        // with this one. It also comes before the ASSERT, which may leave the test early.
        runtime->system<engine::RenderSystem>().removeContributor(id);
        ASSERT_TRUE(picture.valid());
        // Unshifted, x = 50 lies 1374.8 pixels into the first tile, in its yellow half; 400 lies
        // 284.8 into the second, in the blue half; 1000 lies 884.8 into it, in the yellow.
        // Mirrored, the distances count from the right end at 2995.2, and the three colours swap.
        const int xs[3] = {50, 400, 1000};
        // A 0.98 start moves the tiles 28.8 pixels left: the samples keep their colours.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(close(picture.at(xs[i], 490), c.expected[i])) << "x = " << xs[i];
        // The row's top edge is at 490.32 + 98.64, about 589.
        EXPECT_TRUE(close(picture.at(400, 650), background)) << "above the row";
    }
}

TEST_F(SdlRender, MeasuresTextWithTheFont) {
    auto& backend = runtime->system<engine::RenderSystem>().backend();
    engine::Vec2 one = backend.measureText("Hello", 24.f);
    // One and a half times the width of "Hello" holds one word but not two, so the line must break
    // at the space. Exact sizes depend on the font, which is why the checks compare measurements
    // with each other or with the font size.
    engine::Vec2 two = backend.measureText("Hello Hello", 24.f, one.x * 1.5f);
    EXPECT_GT(one.x, 24.f);
    EXPECT_GT(one.y, 24.f);
    EXPECT_NEAR(two.y, 2 * one.y, 1.f) << "wrapped onto two lines";
}

// Tints of skeletons as the shader takes them: the multiply colour with its alpha, then the
// additive colour (black adds nothing); the UI skeleton draws them like the world's.
TEST_F(SdlRender, SkeletonsTakeMultiplyAndAdditiveTints) {
    struct Case {
        const char* name;
        engine::Color multiply;
        engine::Color additive;
        Rgb expected;
    };
    // The bone's grey is 128. Half alpha leaves 64 of it and adds half of the background's blue:
    // 64 + 25.5, about 89. Additive red brings 128 + 255, which stops at 255, while the other
    // channels keep their 128.
    const Case cases[] = {
        {"untinted", engine::Color::white(), engine::Color::clear(), {128, 128, 128}},
        {"multiply red", {1, 0, 0, 1}, engine::Color::clear(), {128, 0, 0}},
        {"half alpha over the background", {1, 1, 1, 0.5f}, engine::Color::clear(), {64, 64, 89}},
        {"additive red", engine::Color::white(), {1, 0, 0, 1}, {255, 128, 128}},
        {"additive black adds nothing", engine::Color::white(), engine::Color::black(), {128, 128, 128}},
        {"multiply blue plus additive red", {0, 0, 1, 1}, {1, 0, 0, 1}, {255, 0, 128}},
    };
    // The squares stand 2 units, or 144 pixels, apart and are 72 wide, so the sample 40 pixels
    // from a centre falls in the gap and not on a neighbour.
    float x = -6.f;
    for (const Case& c : cases) {
        Object& o = Object::create(c.name);
        o.transform().setPosition({x, 2, 0});
        auto& skeleton = o.addComponent<engine::SkeletonAnimation>("square", "idle").skeleton();
        skeleton.setColor(c.multiply);
        skeleton.setAdditive(c.additive);
        x += 2.f;
    }
    auto& canvas = engine::ui::createCanvas("Canvas");
    // At 1280x720 a canvas unit of the 1920x1080 reference is 2/3 px: the square is 67 px.
    engine::ui::RectTransform& rect = engine::ui::createUIObject("Preview", canvas.object(), {200.f, 200.f});
    // 300 canvas units down are 200 pixels, which puts the centre at 360 - 200 = 160, where the
    // last check samples it.
    rect.setAnchoredPosition({0.f, -300.f});
    auto& preview = rect.object().addComponent<engine::ui::SkeletonGraphic>("square", "idle");
    preview.skeleton().setColor({0, 1, 0, 1});
    preview.skeleton().setAdditive({0, 0, 1, 1});

    Picture picture(shoot());
    ASSERT_TRUE(picture.valid());
    // Walks the same positions again, so start and step must match the loop that placed the
    // skeletons.
    x = -6.f;
    for (const Case& c : cases) {
        const int px = 640 + static_cast<int>(x * 72.f);
        EXPECT_TRUE(close(picture.at(px, 360 + 144), c.expected)) << c.name;
        EXPECT_TRUE(close(picture.at(px + 40, 360 + 144), {0, 0, 51})) << c.name << ": outside the 72 px square";
        x += 2.f;
    }
    EXPECT_TRUE(close(picture.at(640, 160), {0, 128, 255})) << "UI skeleton: green multiply plus blue additive";
}

} // namespace
