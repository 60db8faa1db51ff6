/*
 * Checks the patterns that scatter bullets at random and those that fire a picture read from a
 * text file. The random tests assert ranges and counts instead of exact angles, except where a
 * range of 0 removes the chance. The paint tests write small pictures into a temporary assets
 * folder, fire them and compare the angles in firing order. Both groups add shots through the same
 * helper and share one log, so bullets from several shots in a test end up together.
 */
#include "BulletScene.h"

#include "battle/bullets/VlyPaintLockOnShot.h"
#include "battle/bullets/VlyPaintShot.h"
#include "battle/bullets/VlyRandomShot.h"
#include "battle/bullets/VlyRandomSpiralMultiShot.h"
#include "battle/bullets/VlyRandomSpiralShot.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using bullet_test::BulletScene;
using bullet_test::Recorded;

class RandomShots : public BulletScene {
protected:
    template <typename P>
    Recorded<P>& add() {
        auto& shot = engine::Object::create("shot").addComponent<Recorded<P>>(log);
        shot.m_bulletPrefab = bullet_test::kBullet;
        return shot;
    }
    // Stops when the shot ends, or after 1000 frames so that a shot that never ends cannot hang
    // the test.
    void runOut(const VlyBaseShot& shot) {
        for (int i = 0; i < 1000 && shot.shooting(); ++i) frames(1);
    }
};

TEST_F(RandomShots, EvenSpreadSharesTheBulletsOverTheFourQuarters) {
    // Seeding makes each round repeatable, and 20 different seeds make it unlikely that an even
    // split is just luck.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        log.clear();
        auto& shot = add<VlyRandomShot>();
        shot.m_bulletNum = 8;
        shot.Shoot();
        runOut(shot);
        ASSERT_EQ(log.size(), 8u);
        std::array<int, 4> perQuarter{};
        for (const auto& f : log) {
            ASSERT_GE(f.angle, 0.f);
            ASSERT_LE(f.angle, 360.f);
            // An angle of exactly 360 divides to 4, one past the array, so it is counted in the
            // last quarter.
            ++perQuarter[static_cast<std::size_t>(std::min(3, static_cast<int>(f.angle / 90.f)))];
            EXPECT_GE(f.speed, 1.f);
            EXPECT_LE(f.speed, 3.f);
        }
        // 8 bullets over 4 quarters gives 2 in each, whatever the seed.
        EXPECT_EQ(perQuarter, (std::array<int, 4>{2, 2, 2, 2})) << "seed " << seed;
        EXPECT_EQ(shot.fired, 8) << "after every bullet but the last, and at the end";
    }
}

TEST_F(RandomShots, FewerThanFourBulletsSpreadOverTheWholeRange) {
    auto& shot = add<VlyRandomShot>();
    shot.m_bulletNum = 3;
    shot.m_randomCenterAngle = 90.f;
    shot.m_randomRangeSize = 20.f;
    shot.Shoot();
    runOut(shot);
    ASSERT_EQ(log.size(), 3u);
    for (const auto& f : log) {
        // A range is the full width round the centre: 20 round 90 runs from 80 to 100.
        EXPECT_GE(f.angle, 80.f);
        EXPECT_LE(f.angle, 100.f);
    }
    EXPECT_FALSE(shot.shooting());
    shot.Shoot();
    runOut(shot);
    EXPECT_EQ(log.size(), 6u) << "the shot fires again";
}

// 6 bullets give one whole bullet per quarter with 2 left over, and those 2 land above 360. With a
// maximum delay of 0 all of them leave within Shoot, so no frames are run.
TEST_F(RandomShots, NumbersBeyondWholeQuartersFallPastTheUpperEnd) {
    auto& shot = add<VlyRandomShot>();
    shot.m_bulletNum = 6;
    shot.m_randomDelayMax = 0.f;
    shot.Shoot();
    ASSERT_EQ(log.size(), 6u);
    const int beyond = static_cast<int>(std::count_if(log.begin(), log.end(), [](const auto& f) { return f.angle > 360.f; }));
    EXPECT_EQ(beyond, 2);
}

TEST_F(RandomShots, WithoutTheEvenSpreadEveryBulletUsesTheWholeRange) {
    auto& shot = add<VlyRandomShot>();
    shot.m_bulletNum = 30;
    shot.m_evenlyDistribute = false;
    shot.m_randomRangeSize = 60.f;
    // A negative minimum makes the delay range unusable, which means no waiting at all: the 30
    // bullets are out before a frame has passed.
    shot.m_randomDelayMin = -1.f;
    shot.Shoot();
    ASSERT_EQ(log.size(), 30u) << "no delay without a usable range";
    for (const auto& f : log) {
        // The range of 60 lies round the default centre of 180, hence 150 to 210.
        EXPECT_GE(f.angle, 150.f);
        EXPECT_LE(f.angle, 210.f);
    }
}

TEST_F(RandomShots, RandomSpiralScattersRoundItsTurningCentre) {
    auto& shot = add<VlyRandomSpiralShot>();
    shot.m_bulletNum = 10;
    shot.Shoot();
    runOut(shot);
    ASSERT_EQ(log.size(), 10u);
    for (std::size_t i = 0; i < log.size(); ++i) {
        // The centre moves on 5 degrees per bullet and each bullet may stray 15 to either side.
        // The last one, i = 9, has its centre at 225 and must lie between 210 and 240.
        const float center = 180.f + 5.f * static_cast<float>(i);
        EXPECT_GE(log[i].angle, center - 15.f) << i;
        EXPECT_LE(log[i].angle, center + 15.f) << i;
        EXPECT_GE(log[i].speed, 1.f);
        EXPECT_LE(log[i].speed, 3.f);
    }
}

TEST_F(RandomShots, RandomSpiralMultiGoesRoundItsArms) {
    auto& shot = add<VlyRandomSpiralMultiShot>();
    shot.m_bulletNum = 8;
    // Without scatter the angles are exact, so the order of the arms can be checked.
    shot.m_randomRangeSize = 0.f;
    shot.m_startAngle = 0.f;
    shot.Shoot();
    runOut(shot);
    ASSERT_EQ(log.size(), 8u);
    // Four arms 90 apart are each served once, then the whole set turns by 5 for the next round.
    const float expected[] = {0, 90, 180, 270, 5, 95, 185, 275};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(log[i].angle, expected[i], 1e-3f) << i;
    EXPECT_EQ(shot.fired, 2) << "one wait after the first round, then the end";
}

// Each of the three shots has one unusable setting: a speed of 0, a negative speed, or no arms.
// Each must warn exactly once and fire nothing.
TEST_F(RandomShots, RefuseWithoutSpeedsOrArms) {
    engine::LogCapture capture;
    auto& random = add<VlyRandomShot>();
    random.m_randomSpeedMin = 0.f;
    random.Shoot();
    auto& spiral = add<VlyRandomSpiralShot>();
    spiral.m_randomSpeedMax = -1.f;
    spiral.Shoot();
    auto& multi = add<VlyRandomSpiralMultiShot>();
    multi.m_spiralWayNum = 0;
    multi.Shoot();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning,
                                 "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax is not set."));
    EXPECT_TRUE(capture.contains(
        engine::LogLevel::Warning,
        "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax or SpiralWayNum is not set."));
}

// Points the assets folder at a temporary one, so the relative path returned by picture is found
// by the shots. The process id in the folder name keeps test processes running at the same time
// apart.
class PaintShots : public RandomShots {
protected:
    PaintShots() {
        folder_ = std::filesystem::temp_directory_path() / ("zh-paint-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "Paint");
        engine::Paths::setAssetsDir(folder_.string());
    }
    ~PaintShots() override {
        engine::Paths::reset();
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing, which matters
        // because an exception leaving a destructor ends the program.
        std::filesystem::remove_all(folder_, ec);
    }
    std::string picture(const std::string& name, const std::string& text) {
        // Binary mode keeps the line endings exactly as the test wrote them. The temporary stream
        // is closed at the end of the statement, so the file is complete before its path is
        // returned.
        std::ofstream(folder_ / "Paint" / name, std::ios::binary) << text;
        return "Paint/" + name;
    }
    std::vector<float> angles() const {
        std::vector<float> out;
        for (const auto& f : log) out.push_back(f.angle);
        return out;
    }

private:
    std::filesystem::path folder_;
};

TEST_F(PaintShots, LastLineFiresFirstRoundTheCentre) {
    auto& shot = add<VlyPaintShot>();
    shot.m_paintDataText = picture("three.txt", "# a comment\n*.*\n.*.\n");
    shot.Shoot();
    // Only the bottom line is out so far. Its star is the middle one of three cells, so it flies
    // at the centre, 180.
    EXPECT_EQ(angles(), (std::vector<float>{180.f}));
    runOut(shot);
    // The upper line follows after a wait. Cells are 3 degrees apart, so its outer stars fly at
    // 177 and 183.
    EXPECT_EQ(angles(), (std::vector<float>{180.f, 177.f, 183.f}));
    EXPECT_EQ(shot.fired, 2);
    EXPECT_EQ(shot.finished, 1);
}

TEST_F(PaintShots, EvenWidthSitsOneStepClockwise) {
    auto& shot = add<VlyPaintShot>();
    shot.m_paintDataText = picture("even.txt", "**");
    shot.Shoot();
    // A row of two has no middle cell. Evenly placed stars would be at 178.5 and 181.5; the
    // pattern puts both 3 degrees lower.
    EXPECT_EQ(angles(), (std::vector<float>{175.5f, 178.5f}));
}

TEST_F(PaintShots, AnyLineEndingWorksAndEmptyLinesAreDropped) {
    auto& shot = add<VlyPaintShot>();
    // Without a delay between lines the whole picture is fired inside Shoot.
    shot.m_nextLineDelay = 0.f;
    // Mixes CRLF, a lone CR and LF, with blank lines in between and at the end. Three rows remain
    // and fire from the bottom up, so the rightmost star comes first at 183.
    shot.m_paintDataText = picture("ends.txt", "*..\r\n\r\n.*.\r..*\n\n");
    shot.Shoot();
    EXPECT_EQ(angles(), (std::vector<float>{183.f, 180.f, 177.f}));
}

TEST_F(PaintShots, PictureParsesToRowsOfCellsLastLineFirst) {
    // The comment line is dropped, then the bottom row .* becomes 0, 1 and the top row *. becomes
    // 1, 0.
    EXPECT_EQ(VlyPaintShot::ParsePaintData("#x\n*.\n.*"), (VlyPaintShot::PaintData{{0, 1}, {1, 0}}));
    EXPECT_TRUE(VlyPaintShot::ParsePaintData("").empty());
}

TEST_F(PaintShots, EmptyOrCommentOnlyFileFiresNothingAndFinishes) {
    engine::LogCapture capture;
    auto& empty = add<VlyPaintShot>();
    empty.m_paintDataText = picture("empty.txt", "");
    empty.Shoot();
    auto& comments = add<VlyPaintShot>();
    comments.m_paintDataText = picture("comments.txt", "# nothing\n# here\n");
    comments.Shoot();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "Cannot load paint data because PaintDataText file is empty."));
    // A picture without rows still counts as a finished shot, so whoever waits for the finished
    // callback is not left hanging.
    EXPECT_EQ(empty.finished, 1);
    EXPECT_EQ(comments.finished, 1);
    EXPECT_FALSE(comments.shooting());
}

// Contrast with an empty file: here a required setting is absent, so each shot refuses with a
// warning.
TEST_F(PaintShots, RefusesWithoutTextOrSpeed) {
    engine::LogCapture capture;
    auto& noText = add<VlyPaintShot>();
    noText.Shoot();
    auto& noSpeed = add<VlyPaintShot>();
    noSpeed.m_paintDataText = picture("one.txt", "*");
    noSpeed.m_bulletSpeed = 0.f;
    noSpeed.Shoot();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "Cannot shot because BulletSpeed or PaintDataText is not set."));
}

TEST_F(PaintShots, NoBulletSkipsOnlyTheRestOfTheRow) {
    auto& shot = add<VlyPaintShot>();
    shot.m_paintDataText = picture("two.txt", "**\n**");
    // Without a prefab no bullet can be had. The first row is given up, but the pattern still goes
    // on to the next one.
    shot.m_bulletPrefab.clear();
    shot.Shoot();
    runOut(shot);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shot.fired, 2) << "the second row was still reached";
}

TEST_F(PaintShots, LockOnCentresThePictureOnTheTarget) {
    engine::Object& hero = engine::Object::create("hero");
    hero.setTag("Player");
    hero.transform().setPosition({-4.f, 0.f, 0.f});
    auto& shot = add<VlyPaintLockOnShot>();
    shot.m_paintDataText = picture("dot.txt", "*");
    shot.Shoot();
    // A picture of one cell is all centre, so its bullet shows the aim directly: left of the shot,
    // -270.
    EXPECT_EQ(angles(), (std::vector<float>{-270.f}));
}

} // namespace
