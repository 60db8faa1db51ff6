/*
 * Builds level layouts out of waves and enemy markers and checks that they turn into level data
 * and back without loss. A layout object holds wave objects, and a wave holds its markers as
 * children. Load fills that tree from a level, GetWaves reads it back, and LevelFile takes the
 * result with SetWaves and can then say whether the file would change. The gizmo test swaps the
 * real drawing for a recorder.
 */
#include "devtools/data/LevelFile.h"
#include "devtools/layout/EditorEnemyConfig.h"
#include "devtools/layout/EditorWaveConfig.h"
#include "devtools/layout/GizmoDraw.h"
#include "devtools/layout/LevelEditorController.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "foundation/data/EnemyConfigManager.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using devtools::EditorWaveConfig;
using devtools::LevelEditorController;
using devtools::LevelFile;

namespace {

// The marker component, not the shipped marker record of the same name.
using Marker = devtools::EditorEnemyConfig;

class LevelLayout : public ::testing::Test {
protected:
    // The component belongs to its object, so the reference is good only until that object is
    // destroyed.
    LevelEditorController& NewLayout() { return engine::Object::create("Layout").addComponent<LevelEditorController>(); }
    // Parents the new object to the wave, which is how the wave comes to count it as its own. Only
    // the delay is set; the rest keeps its defaults.
    Marker& AddMarker(EditorWaveConfig& wave, float delay) {
        auto& marker = engine::Object::create("Enemy", &wave.object()).addComponent<Marker>();
        marker.delay = delay;
        return marker;
    }

    // Declared first, so it exists before the tables and before a test creates objects, and is
    // destroyed last.
    engine::Runtime runtime;
    // Neither table is filled in this fixture. The round trips have to work without names or
    // templates, and the one test that needs the shipped tables loads them itself.
    EnemyConfigManager enemies;
    EditorEnemyManager templates;
};

TEST_F(LevelLayout, CreateWaveNamesAndSpacesTheWaves) {
    LevelEditorController& layout = NewLayout();
    for (int i = 0; i < 3; ++i) layout.CreateWave();
    const auto waves = layout.Waves();
    ASSERT_EQ(waves.size(), 3u);
    const char* names[] = {"Wave1", "Wave2", "Wave3"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(waves[i]->object().name(), names[i]);
        // Waves stand 16 units apart, counted from zero: Wave1 at 0, Wave2 at 16, Wave3 at 32.
        EXPECT_EQ(waves[i]->transform().localPosition(), (engine::Vec3{16.f * static_cast<float>(i), 0.f, 0.f}));
        EXPECT_EQ(waves[i]->object().parent(), &layout.object());
    }
}

TEST_F(LevelLayout, ShowTimeAddsTheLatestDelaysAndNeverLowersThem) {
    LevelEditorController& layout = NewLayout();
    EditorWaveConfig& first = layout.CreateWave();
    EditorWaveConfig& second = layout.CreateWave();
    AddMarker(first, 4.f);
    Marker& late = AddMarker(first, 12.f);
    AddMarker(second, 20.f);
    // An inactive marker is left out of the count, so the second wave reports one enemy although
    // it has two children.
    AddMarker(second, 3.f).object().setActive(false);
    layout.ShowTime();
    // The latest delay of each wave counts, not the sum of its delays: 12 from the first and 20
    // from the second make 32.
    EXPECT_FLOAT_EQ(layout.totalTime, 32.f);
    EXPECT_EQ(first.numberEnemy, 2);
    EXPECT_EQ(second.numberEnemy, 1);
    // The latest delay left in the first wave is now 4, yet its time stays at 12. The total is
    // worked out afresh on each call, so it is 32 again and not 64.
    late.delay = 2.f;
    layout.ShowTime();
    EXPECT_FLOAT_EQ(first.time, 12.f);
    EXPECT_FLOAT_EQ(layout.totalTime, 32.f);
}

TEST_F(LevelLayout, EnemyDataGoesThroughAMarker) {
    LevelEditorController& layout = NewLayout();
    EditorWaveConfig& wave = layout.CreateWave();
    Marker& marker = AddMarker(wave, 0.f);
    marker.transform().setLocalPosition({3.f, -1.f, 0.f});
    // The position (9, 9, 0) differs from the marker's own on purpose, to show which of the two
    // comes back out.
    marker.SetEnemyData(EnemyData{7, 4, 2.5f, {9.f, 9.f, 0.f}, 1.5f});
    EXPECT_EQ(marker.transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1.5f}));
    const EnemyData data = marker.GetEnemyData();
    EXPECT_EQ(data.id, 7);
    EXPECT_EQ(data.level, 4);
    EXPECT_FLOAT_EQ(data.timeOut, 2.5f);
    EXPECT_FLOAT_EQ(data.scale, 1.5f);
    // The marker keeps its place: the data's position is not taken.
    EXPECT_EQ(data.pos, (engine::Vec3{3.f, -1.f, 0.f}));
}

// Records what the markers draw.
struct Recorder final : devtools::GizmoDraw {
    struct Box {
        engine::Vec3 center, size;
        engine::Color color;
    };
    std::vector<Box> boxes;
    std::vector<std::string> labels;
    void drawCube(engine::Vec3 center, engine::Vec3 size, engine::Color color) override {
        boxes.push_back({center, size, color});
    }
    // Copies the text, because the view need not stay valid after the call.
    void drawLabel(engine::Vec3, std::string_view text, engine::Color) override { labels.emplace_back(text); }
};

TEST_F(LevelLayout, AWaveDrawsItsBoxAndBorders) {
    LevelEditorController& layout = NewLayout();
    // Moving the layout away from the origin shows that the boxes are drawn at world positions and
    // not at local ones.
    layout.transform().setPosition({100.f, 0.f, 0.f});
    layout.CreateWave();
    EditorWaveConfig& wave = layout.CreateWave();
    wave.borderL = -10.f;
    wave.borderR = 11.f;
    Recorder draw;
    wave.DrawGizmos(draw);
    ASSERT_GE(draw.boxes.size(), 3u);
    const engine::Vec3 size{0.5f, 15.f, 0.f};
    // The second wave is at 100 + 16 = 116. Its borders are offsets from there: 116 - 10 = 106 on
    // the left and 116 + 11 = 127 on the right. The order matters too: the wave's own box comes
    // first, then the left border, then the right.
    const struct {
        float x;
        engine::Color color;
    } expected[] = {{116.f, {1.f, 0.92f, 0.016f, 0.5f}}, {106.f, {1.f, 0.f, 0.f, 1.f}}, {127.f, {1.f, 0.f, 0.f, 1.f}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(draw.boxes[i].center, (engine::Vec3{expected[i].x, 0.f, 0.f})) << i;
        EXPECT_EQ(draw.boxes[i].size, size) << i;
        EXPECT_EQ(draw.boxes[i].color, expected[i].color) << i;
    }
    EXPECT_EQ(draw.labels.front(), "Wave2");
}

fs::path Shipped(const char* file) { return fs::path(ZH_SOURCE_ASSETS_DIR) / "Data" / "Levels" / file; }

TEST_F(LevelLayout, EveryShippedLevelGoesThroughTheMarkersUnchanged) {
    const auto paths = devtools::LevelPaths(ZH_SOURCE_ASSETS_DIR);
    // Without a fixed count, an empty list would let the loop below pass with nothing checked.
    ASSERT_EQ(paths.size(), 40u);
    for (const fs::path& path : paths) {
        std::string error;
        auto file = LevelFile::Read(path, error);
        ASSERT_TRUE(file) << error;
        EXPECT_TRUE(file->Problems().empty()) << path;
        LevelEditorController& layout = NewLayout();
        layout.Load(file->Level(), templates, enemies);
        // Handing back the waves just read from the markers must leave the file as it was. A value
        // that the markers drop or round would show up as a change.
        file->SetWaves(layout.GetWaves());
        EXPECT_FALSE(file->Changed()) << path << " would be rewritten";
        // Takes the layout and its waves away before the next file, so that they don't pile up
        // over the 40 levels.
        engine::Object::destroy(&layout.object());
    }
}

TEST_F(LevelLayout, AnEditedLayoutIsReadBackAsWritten) {
    std::string error;
    auto file = LevelFile::Read(Shipped("Level_03.json"), error);
    ASSERT_TRUE(file) << error;
    LevelEditorController& layout = NewLayout();
    layout.Load(file->Level(), templates, enemies);
    // Taken before the new wave is added. With n waves in the file, the new one is named Wave(n +
    // 1), but gets id n and stands at x = 16 * n, as ids and places count from zero.
    const std::size_t waves = file->Level().listWave.size();
    EditorWaveConfig& added = layout.CreateWave();
    EXPECT_EQ(added.object().name(), "Wave" + std::to_string(waves + 1));
    layout.AddEnemy(added, EnemyData{2, 5, 1.25f, {-4.5f, 1.1f, 0.f}, 1.2f}, templates, enemies);
    // Changes a marker that came from the file, so the test covers an edit as well as an addition.
    Marker& moved = *layout.Waves()[0]->EnemyMarkers()[0];
    moved.transform().setLocalPosition({6.3f, -1.22f, 0.f});
    moved.delay = 0.7f;
    file->SetWaves(layout.GetWaves());

    // The process id keeps test runs that go on at the same time from writing to the same file.
    const fs::path out = fs::temp_directory_path() / ("zh-layout-" + std::to_string(::getpid()) + ".json");
    ASSERT_TRUE(file->Write(out, error)) << error;
    auto back = LevelFile::Read(out, error);
    // Removed before the assertions, so that a failing one doesn't leave the file behind.
    fs::remove(out);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->Problems().empty());
    const auto& list = back->Level().listWave;
    ASSERT_EQ(list.size(), waves + 1);
    const EnemyData& first = list[0].listEnemyData[0];
    EXPECT_FLOAT_EQ(first.pos.x, 6.3f);
    EXPECT_FLOAT_EQ(first.timeOut, 0.7f);
    const WaveData& last = list.back();
    EXPECT_EQ(last.id, static_cast<int>(waves));
    EXPECT_FLOAT_EQ(last.pos.x, 16.f * static_cast<float>(waves));
    ASSERT_EQ(last.listEnemyData.size(), 1u);
    const EnemyData& entry = last.listEnemyData[0];
    EXPECT_EQ(entry.id, 2);
    EXPECT_EQ(entry.level, 5);
    EXPECT_FLOAT_EQ(entry.timeOut, 1.25f);
    EXPECT_EQ(entry.pos, (engine::Vec3{-4.5f, 1.1f, 0.f}));
    EXPECT_FLOAT_EQ(entry.scale, 1.2f);
    // The rest of the level is as it was.
    EXPECT_EQ(back->Level().levelDifficult.size(), 4u);
    // file still holds the difficulties it was read with, so it serves as the reference for the
    // copy on disk.
    EXPECT_EQ(back->Level().levelDifficult[2].coinReward, file->Level().levelDifficult[2].coinReward);
}

TEST_F(LevelLayout, MarkersTakeTheShippedTemplatesAndEnemyNames) {
    // LoadRaw looks under the assets directory, which this fixture doesn't set, so the test sets
    // it first and resets it at the end.
    engine::Paths::setAssetsDir(ZH_SOURCE_ASSETS_DIR);
    const auto db = GameDatabase::LoadRaw(GameDatabase::PATH);
    ASSERT_NE(db->editorEnemyManager.GetEnemyConfig(5), nullptr);
    EXPECT_EQ(db->editorEnemyManager.GetEnemyConfig(999), nullptr);
    LevelEditorController& layout = NewLayout();
    EditorWaveConfig& wave = layout.CreateWave();
    Marker& marker = layout.AddEnemy(wave, EnemyData{5, 2, 1.f, {}, 1.f}, db->editorEnemyManager,
                                                db->enemyConfigManager);
    EXPECT_EQ(marker.label, db->enemyConfigManager.GetEnemyConfig(5).Name);
    EXPECT_EQ(marker.object().name(), marker.label);
    engine::Paths::reset();
}

} // namespace
