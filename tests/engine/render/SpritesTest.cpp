/*
 * Checks how sprites are found and described: the size read from a PNG header, the lookup by name
 * through Sprites, and the parsing of a shapes.json entry into a Sprite. The lookup tests run on a
 * fixture that builds a private assets folder, points Paths at it and empties the sprite cache; a
 * test that needs files writes them before it first asks for a sprite. The parsing tests skip the
 * files and hand JSON straight to spriteFromShapeJson from a table that gives the expected number
 * of warnings and a check of the result.
 */
#include "engine/render/Sprites.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PngHeader.h"
#include "engine/render/SpriteShapeData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using engine::Sprite;
using engine::SpriteShape;
using engine::Sprites;
using nlohmann::json;

namespace fs = std::filesystem;

namespace {

// The first 33 bytes of a PNG: signature and IHDR chunk (8-bit RGBA), CRC left zero as
// the size reader does not check it.
std::vector<unsigned char> pngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width then height, most significant byte first as PNG stores its integers: 300 becomes 00 00
    // 01 2C and 70000 becomes 00 01 11 70.
    for (std::uint32_t v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
    }
    // Bit depth 8, colour type 6, three zero method bytes and four for the CRC: 9 bytes after the
    // 16 above and the 8 of the sizes.
    for (unsigned char c : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(c);
    return b;
}

class SpritesFiles : public ::testing::Test {
protected:
    SpritesFiles() {
        // The process id and the test's name keep folders apart when several test processes run at
        // once. gtest sets current_test_info before it constructs the fixture, so the name can be
        // read here.
        root = fs::temp_directory_path() / ("zh_sprites_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // This makes root and Sprites on the way; the streams in write and writeShapes create
        // files but not folders.
        fs::create_directories(root / "Sprites" / "ui");
        engine::Paths::setAssetsDir(root.string());
        // Sprites keeps static state, so whatever an earlier test cached from its own folder has
        // to go before the first lookup here.
        Sprites::clear();
    }
    ~SpritesFiles() override {
        Sprites::clear();
        engine::Paths::reset();
        fs::remove_all(root);
    }
    // The path is relative to the assets root and not to Sprites, which lets a test put a file
    // outside the sprites folder. Binary mode keeps the bytes unchanged, and the stream closes on
    // return, so the file is complete before a lookup reads it.
    void write(const fs::path& relative, const std::vector<unsigned char>& bytes) {
        std::ofstream out(root / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void writeShapes(const std::string& text) {
        std::ofstream out(root / "Sprites" / "shapes.json");
        out << text;
    }
    fs::path root;
};

TEST(PngHeader, ReadsWidthAndHeight) {
    // 300 needs two bytes and 70000 needs three, so a reader that took too few bytes or the wrong
    // order would fail.
    auto bytes = pngHeader(300, 70000);
    auto size = engine::readPngSize(bytes);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 70000);
}

TEST(PngHeader, RefusesWhatIsNotAPng) {
    auto truncated = pngHeader(4, 4);
    // 20 bytes hold the whole width (bytes 16 to 19) but nothing of the height.
    truncated.resize(20);
    auto wrongSignature = pngHeader(4, 4);
    wrongSignature[1] = 'J';
    auto zeroWidth = pngHeader(0, 4);
    for (const auto& bytes : {truncated, wrongSignature, zeroWidth}) EXPECT_FALSE(engine::readPngSize(bytes));
    EXPECT_FALSE(engine::readPngSize(std::string("/nonexistent/file.png")));
}

TEST_F(SpritesFiles, PngSpriteTakesItsSizeFromTheFile) {
    // The file is a bare header without pixel data, so the lookup must get the size without
    // decoding an image.
    write("Sprites/ui/icon.png", pngHeader(64, 32));
    auto sprite = Sprites::get("ui/icon");
    EXPECT_FALSE(sprite->isShape());
    EXPECT_EQ(sprite->imagePath, "Sprites/ui/icon.png");
    EXPECT_EQ(sprite->pixelSize, (engine::Vec2{64, 32}));
    EXPECT_EQ(Sprites::get("ui/icon"), sprite) << "cached";
}

// The placeholder is cached like a real sprite: the second lookup returns the same one and logs
// nothing more. Handing it out does not make the name exist.
TEST_F(SpritesFiles, UnknownNameGivesOnePlaceholderAndOneWarning) {
    LogCapture log;
    auto first = Sprites::get("nothing_here");
    auto second = Sprites::get("nothing_here");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(Sprites::isPlaceholder(*first));
    EXPECT_EQ(first->shape.fill, Sprites::kPlaceholderColor);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_FALSE(Sprites::exists("nothing_here"));
}

TEST_F(SpritesFiles, NamesThatLeaveTheSpritesFolderAreRefused) {
    // The file is really there, one level above Sprites, so a lookup that just joined the name to
    // the folder would find it.
    write("secret.png", pngHeader(8, 8));
    LogCapture log;
    EXPECT_TRUE(Sprites::isPlaceholder(*Sprites::get("../secret")));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "../secret"));
}

TEST_F(SpritesFiles, ShapesComeFromShapesJson) {
    // The alpha byte 80 is 128, hence 128/255. World size is pixels divided by ppu: 50 / 50 = 1
    // and 40 / 50 = 0.8.
    writeShapes(R"({"hero": {"kind": "circle", "fill": "#FF000080", "size": [50, 40], "ppu": 50, "label": "H"}})");
    auto sprite = Sprites::get("hero");
    EXPECT_TRUE(sprite->isShape());
    EXPECT_EQ(sprite->shape.kind, SpriteShape::Kind::Circle);
    EXPECT_NEAR(sprite->shape.fill.a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(sprite->worldSize(), (engine::Vec2{1.f, 0.8f}));
    EXPECT_EQ(sprite->shape.label, "H");
    EXPECT_TRUE(Sprites::exists("hero"));
}

TEST_F(SpritesFiles, BrokenShapesJsonIsAnErrorNotACrash) {
    writeShapes("{ not json");
    LogCapture log;
    EXPECT_TRUE(Sprites::isPlaceholder(*Sprites::get("hero")));
    EXPECT_TRUE(log.contains(LogLevel::Error, "shapes.json"));
}

TEST_F(SpritesFiles, CodeRegisteredSpriteWins) {
    // File and registered sprite share a name but differ in size, 8 against 20, so the size tells
    // which one the lookup returned.
    write("Sprites/coin.png", pngHeader(8, 8));
    Sprite made;
    made.name = "coin";
    made.pixelSize = {20, 20};
    Sprites::add(made);
    EXPECT_EQ(Sprites::get("coin")->pixelSize, (engine::Vec2{20, 20}));
}

struct ShapeFieldCase {
    const char* name;
    const char* entry;
    int warnings;
    std::function<void(const Sprite&)> check;
};

class ShapeFields : public ::testing::TestWithParam<ShapeFieldCase> {};

TEST_P(ShapeFields, BadValuesWarnAndKeepDefaults) {
    LogCapture log;
    Sprite s = engine::spriteFromShapeJson("thing", json::parse(GetParam().entry));
    EXPECT_EQ(log.count(LogLevel::Warning), GetParam().warnings);
    // A warning has to name its entry, or nobody could tell which shape in a long shapes.json it
    // is about.
    for (const auto& line : log.lines()) EXPECT_NE(line.text.find("'thing'"), std::string::npos) << line.text;
    GetParam().check(s);
}

// The rows compare with this where a bad value must leave a field as it was. At namespace scope,
// the lambdas can use it without a capture.
const Sprite kDefaults;

// The row names become part of the test names, so they may hold just letters, digits and
// underscores. In the polygon row one usable point out of two cannot make a polygon, so the result
// has the four corners of its box.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeFields,
    ::testing::Values(
        ShapeFieldCase{"AllGood",
                       R"({"kind":"rounded","fill":"#102030","outline":"#FFFFFFFF","outlineWidth":3,"radius":12,
                           "size":[200,80],"ppu":200,"pivot":[0.5,0],"border":[12,12,12,12],"labelColor":"#000000"})",
                       0,
                       [](const Sprite& s) {
                           EXPECT_EQ(s.shape.kind, SpriteShape::Kind::RoundedRectangle);
                           // Hex 30 is 48. The six-digit colour carries no alpha, which therefore
                           // comes out as 1.
                           EXPECT_NEAR(s.shape.fill.b, 48.f / 255.f, 1e-6f);
                           EXPECT_EQ(s.shape.fill.a, 1.f);
                           EXPECT_EQ(s.shape.outlineWidth, 3.f);
                           EXPECT_EQ(s.shape.cornerRadius, 12.f);
                           EXPECT_EQ(s.pixelSize, (engine::Vec2{200, 80}));
                           EXPECT_EQ(s.pivot, (engine::Vec2{0.5f, 0.f}));
                           EXPECT_EQ(s.border[3], 12.f);
                       }},
        ShapeFieldCase{"UnknownKind", R"({"kind":"hexagon"})", 1,
                       [](const Sprite& s) { EXPECT_EQ(s.shape.kind, SpriteShape::Kind::Rectangle); }},
        ShapeFieldCase{"BadColours", R"({"fill":"#12345","outline":42,"labelColor":"#GG0000"})", 3,
                       [](const Sprite& s) {
                           // One warning per colour: five digits, a number in place of a string,
                           // and G, which is no hex digit.
                           EXPECT_EQ(s.shape.fill, kDefaults.shape.fill);
                           EXPECT_EQ(s.shape.outline, kDefaults.shape.outline);
                       }},
        ShapeFieldCase{"BadNumbers", R"({"outlineWidth":-1,"radius":"big","ppu":0,"size":[0,10],"pivot":[1]})", 5,
                       [](const Sprite& s) {
                           EXPECT_EQ(s.shape.outlineWidth, 0.f);
                           EXPECT_EQ(s.pixelsPerUnit, kDefaults.pixelsPerUnit);
                           // One bad component drops the whole size: the 10 is not kept beside the
                           // 0.
                           EXPECT_EQ(s.pixelSize, kDefaults.pixelSize);
                           EXPECT_EQ(s.pivot, kDefaults.pivot);
                       }},
        ShapeFieldCase{"PolygonWithoutGoodPoints", R"({"kind":"polygon","points":[[0,0],[1]]})", 2,
                       [](const Sprite& s) { EXPECT_EQ(s.shape.points.size(), 4u) << "falls back to its box"; }},
        ShapeFieldCase{"Layers",
                       R"({"kind":"circle","softness":6,"layers":[{"kind":"polygon","points":[[0,0],[1,0],[0.5,1]],
                           "box":[0.2,0.2,0.8,0.8],"fill":"#FF0000"},{"box":[0.5,0.5,0.4,1]},7]})",
                       2,
                       [](const Sprite& s) {
                           // The two warnings come from the second layer's box and from the 7,
                           // which is not an object. A bad box costs the layer its box alone,
                           // while a bad entry is left out, so two of three remain.
                           EXPECT_EQ(s.shape.softness, 6.f);
                           ASSERT_EQ(s.shape.layers.size(), 2u) << "the bad entry is skipped";
                           EXPECT_EQ(s.shape.layers[0].kind, SpriteShape::Kind::Polygon);
                           EXPECT_EQ(s.shape.layers[0].boxMin, (engine::Vec2{0.2f, 0.2f}));
                           EXPECT_EQ(s.shape.layers[1].boxMax, (engine::Vec2{1.f, 1.f})) << "a bad box keeps the whole";
                       }},
        ShapeFieldCase{"NotAnObject", R"([1,2])", 1,
                       [](const Sprite& s) { EXPECT_EQ(s.shape.kind, SpriteShape::Kind::Rectangle); }}),
    [](const ::testing::TestParamInfo<ShapeFieldCase>& tp) { return std::string(tp.param.name); });

} // namespace
