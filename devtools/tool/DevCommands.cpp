/*
 * Carries out the layout, difficult, stone, chest and scene commands, with results on out and
 * faults on err. The level calculators share one path: the files are read, their levels copied
 * into a TestStoneLevel, calculated there, then compared and put back by ApplyLevels. Layout and
 * scene instead build a scene in an engine runtime, which RunFrames can then drive. A return of 2
 * means arguments that cannot be used, 1 means files or data that failed, and otherwise it is 0
 * or, after frames have run, the application's exit status.
 */
#include "devtools/tool/DevCommands.h"

#include "devtools/chest/ChestController.h"
#include "devtools/data/LevelFile.h"
#include "devtools/layout/EditorEnemyConfig.h"
#include "devtools/layout/EditorWaveConfig.h"
#include "devtools/layout/LayoutScene.h"
#include "devtools/layout/LayoutView.h"
#include "devtools/layout/LevelEditorController.h"
#include "devtools/scenes/DevScenes.h"
#include "devtools/stone/TestStoneLevel.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/sdl/SdlApp.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/data/DataReader.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/RecordRead.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace devtools {
namespace {

using Kind = engine::CommandLine::Kind;

// One table serves all the commands. The kind has to fit the way an option is read below: flags
// with has(), texts with value() and counts with intValue(), where value() on a count only tests
// whether it was given.
constexpr engine::CommandLine::Option kOptions[] = {
    {"--assets", Kind::Text, "DIR", "the assets folder to work on (default: the game's)"},
    {"--view", Kind::Flag, "", "layout: opens the layout in the window (Left/Right: waves)"},
    {"--new-wave", Kind::Flag, "", "layout: adds a wave 16 units after the last one"},
    {"--add-enemy", Kind::Count, "ID", "layout: adds an enemy of that id to --wave"},
    {"--set-enemy", Kind::Count, "K", "layout: changes the K-th enemy (from 1) of --wave"},
    {"--wave", Kind::Count, "N", "layout: the wave (from 1) to edit or to show first"},
    {"--enemy-id", Kind::Count, "ID", "layout --set-enemy: the enemy's new id"},
    {"--level", Kind::Count, "L", "layout: the enemy's level"},
    {"--delay", Kind::Text, "S", "layout: seconds on the wave clock at which the enemy comes"},
    {"--x", Kind::Text, "X", "layout: the enemy's x in its wave"},
    {"--y", Kind::Text, "Y", "layout: the enemy's y in its wave"},
    {"--scale", Kind::Text, "F", "layout: the enemy's size and health factor"},
    {"--out", Kind::Text, "FILE", "layout: where an edited level is written (may be the level itself)"},
    {"--table", Kind::Text, "FILE", "stone: the stone rows, a JSON file with \"listNormal\""},
    {"--difficult", Kind::Text, "D", "stone: the difficulty to fill (NORMAL, HARD, HELL, EPIC)"},
    {"--levels", Kind::Text, "A-B", "stone: the level numbers the rows fill, in order (default: all)"},
    {"--write", Kind::Flag, "", "difficult, stone: writes the changed levels (default: only lists)"},
    {"--old", Kind::Flag, "", "chest: the earlier draw, with its steps"},
    {"--seed", Kind::Count, "N", "chest: the random seed (default: the clock)"},
    {"--times", Kind::Count, "N", "chest: draws this many times (default 1)"},
    {"--window", Kind::Text, "WxH", "layout --view, scene: window size (default 1280x720)"},
    {"--fullscreen", Kind::Flag, "", "layout --view, scene: fills the screen"},
    {"--headless", Kind::Flag, "", "layout --view, scene: runs without a window"},
    {"--frames", Kind::Count, "N", "layout --view, scene: runs N frames and exits"},
    {"--screenshot", Kind::Text, "PNG", "layout --view, scene: with --frames N, saves the last frame"},
};

// The last line is left open: DevUsage adds the scene names and the line break to it.
constexpr const char* kCommands =
    "\ncommands:\n"
    "  layout LEVEL      the level's waves and enemies (LEVEL: a number, or a level file);\n"
    "                    --view shows them, --new-wave/--add-enemy/--set-enemy edit them into --out\n"
    "  difficult         every level's coins and difficulty bonuses; lists the differences\n"
    "  stone             the stone ranges of one difficulty from --table rows\n"
    "  chest ID          draws the chest and logs its stones\n"
    "  scene NAME        opens a dev scene:";

std::optional<float> ParseFloat(const std::string& text) {
    float value = 0.f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1.5" passes, while "1.5s" stops at the "s" and is
    // refused, as are an empty text and a leading space or plus sign.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A float option: absent, a value, or a fault reported to err.
struct FloatOption {
    // True with no value means the option was not given, so callers test ok for a fault and value
    // for presence.
    bool ok = true;
    std::optional<float> value;
};

FloatOption ReadFloat(const DevRequest& request, std::string_view name, std::ostream& err) {
    const auto text = request.options.value(name);
    if (!text) return {};
    if (auto value = ParseFloat(*text)) return {true, value};
    err << name << " needs a number, got '" << *text << "'\n";
    return {false, std::nullopt};
}

// Sets the assets folder for the whole engine, then loads. The caller owns the database and has to
// keep it while using pointers into it, as RunChest does with its chest.
std::unique_ptr<GameDatabase> LoadDatabase(const DevRequest& request) {
    engine::Paths::setAssetsDir(request.assets.string());
    return GameDatabase::LoadRaw(GameDatabase::PATH);
}

// Every level file, read; nothing after reporting a file that cannot be read or holds values
// the game's reader refuses (their defaults must not be written back).
std::optional<std::vector<LevelFile>> ReadLevels(const std::vector<fs::path>& paths, std::ostream& err) {
    std::vector<LevelFile> files;
    // Stops at the first file that fails, but lists all the problems of that file, so they can be
    // mended in one go.
    for (const fs::path& path : paths) {
        std::string error;
        auto file = LevelFile::Read(path, error);
        if (!file) {
            err << error << "\n";
            return std::nullopt;
        }
        if (!file->Problems().empty()) {
            for (const auto& problem : file->Problems()) err << problem.Text() << "\n";
            err << path.string() << ": mend these values first; nothing was changed\n";
            return std::nullopt;
        }
        files.push_back(std::move(*file));
    }
    // An empty list counts as a failure too, so a caller that gets a result has at least one file.
    if (files.empty()) err << "no level files found\n";
    if (files.empty()) return std::nullopt;
    return files;
}

std::string Range(engine::Vec2 v) { return engine::Log::concat("(", v.x, ", ", v.y, ")"); }

std::string DropText(const StoneDropConfig& d) {
    return engine::Log::concat(Range(d.rangeStone), " stones of ", Range(d.rangeTypeStone), " kinds, shares ",
                               d.percentCommon, "/", d.percentRare, "/", d.percentSuperRare, "/", d.percentEpic);
}

// The figures of one difficulty that differ, as "field old -> new".
std::vector<std::string> Differences(const LevelDifficultData& was, const LevelDifficultData& now) {
    std::vector<std::string> out;
    const auto compare = [&out](const char* name, const auto& a, const auto& b) {
        if (a != b) out.push_back(engine::Log::concat(name, " ", a, " -> ", b));
    };
    compare("coinReward", was.coinReward, now.coinReward);
    compare("levelBonus", was.levelBonus, now.levelBonus);
    compare("speedAttackBonus", was.speedAttackBonus, now.speedAttackBonus);
    compare("speedMoveBonus", was.speedMoveBonus, now.speedMoveBonus);
    // The drop settings are compared as text: one comparison covers the six figures DropText
    // prints, and the same strings go into the line.
    compare("stoneDropConfig", DropText(was.stoneDropConfig), DropText(now.stoneDropConfig));
    compare("stoneReward", DropText(was.stoneReward), DropText(now.stoneReward));
    return out;
}

// Puts the calculated levels into their files, lists every figure that changes and, when
// asked, writes the files that changed (and only those).
int ApplyLevels(std::vector<LevelFile>& files, const std::vector<LevelConfig>& levels, bool write, std::ostream& out,
                std::ostream& err) {
    // levels[k] must belong to files[k]. Both callers see to it by making the levels with LevelsOf
    // from the same files and changing only their contents.
    int changed = 0;
    for (std::size_t k = 0; k < files.size(); ++k) {
        // A copy, taken before SetDifficulty changes the file's level, so that the lines below
        // show the old figures.
        const LevelConfig before = files[k].Level();
        for (const LevelDifficultData& data : levels[k].levelDifficult) {
            const LevelDifficultData* was = before.GetLevelDifficultData(data.difficult);
            // A difficulty the file does not hold is neither listed nor put into it.
            if (!was) continue;
            for (const std::string& line : Differences(*was, data)) {
                out << files[k].Path().filename().string() << " " << enumName(data.difficult) << " " << line << "\n";
            }
            files[k].SetDifficulty(data);
        }
        // The file itself says whether it changed; the lines printed above do not decide what is
        // written.
        if (!files[k].Changed()) continue;
        // Counted before the test of write, so that a run without --write can still tell how many
        // files would change.
        ++changed;
        if (!write) continue;
        std::string error;
        if (!files[k].Write(files[k].Path(), error)) {
            err << error << "\n";
            // A failed write ends the run here: files written earlier in the loop stay written,
            // and later ones are not reached.
            return 1;
        }
        out << "wrote " << files[k].Path().string() << "\n";
    }
    if (changed == 0) {
        out << "every level already holds these figures\n";
    } else if (!write) {
        out << changed << " level files would change; --write writes them\n";
    }
    return 0;
}

// The levels are copies in the order of the files, so a calculation that is refused halfway leaves
// the files' own levels alone.
std::vector<LevelConfig> LevelsOf(const std::vector<LevelFile>& files) {
    std::vector<LevelConfig> out;
    for (const LevelFile& file : files) out.push_back(file.Level());
    return out;
}

// Runs the window (or headless frames) the options ask for, over scenes already built.
int RunFrames(engine::Runtime& runtime, const DevRequest& request) {
    // With --frames N the run ends after N frames; otherwise run() decides when it ends.
    if (auto frames = request.options.intValue("--frames")) {
        runtime.runFrames(*frames);
    } else {
        runtime.run();
    }
    return engine::Application::exitStatus();
}

void PrintLayout(const LevelEditorController& layout, const LevelFile& file, std::ostream& out) {
    const auto waves = layout.Waves();
    out << "Level " << layout.level << " (" << file.Path().filename().string() << "): " << waves.size()
        << " waves, total time " << layout.totalTime << " s\n";
    for (const EditorWaveConfig* wave : waves) {
        const engine::Vec3 at = wave->transform().localPosition();
        out << "  " << wave->object().name() << " at (" << at.x << ", " << at.y << "), borders " << wave->borderL
            << " .. " << wave->borderR << ", delay " << wave->delay << " s, health x" << wave->healthScale << ": "
            << wave->numberEnemy << " enemies, last at " << wave->time << " s\n";
        // Starts again for every wave and is raised before printing, so the numbers run from 1 and
        // are the ones --set-enemy takes.
        int k = 0;
        for (const EditorEnemyConfig* enemy : wave->EnemyMarkers()) {
            const EnemyData data = enemy->GetEnemyData();
            out << "    " << ++k << ". " << enemy->label << " (id " << data.id << ", level " << data.level << ") at ("
                << data.pos.x << ", " << data.pos.y << "), delay " << data.timeOut << " s, scale " << data.scale << "\n";
        }
    }
}

// The edits the options ask for; false after reporting a fault.
bool EditLayout(LevelEditorController& layout, const GameDatabase& db, const DevRequest& request, std::ostream& err) {
    const auto& o = request.options;
    // The wave is added before Waves() is read, so the same call can fill it: on a level of three
    // waves, --new-wave --wave 4 --add-enemy puts the enemy into the new one.
    if (o.has("--new-wave")) layout.CreateWave();
    const auto addId = o.intValue("--add-enemy");
    const auto setIndex = o.intValue("--set-enemy");
    if (!addId && !setIndex) return true;
    const auto waves = layout.Waves();
    // A missing --wave becomes 0, which the range test refuses, so an enemy edit has to name its
    // wave.
    const int waveNumber = o.intValue("--wave").value_or(0);
    if (waveNumber < 1 || waveNumber > static_cast<int>(waves.size())) {
        err << "--wave needs a wave from 1 to " << waves.size() << "\n";
        return false;
    }
    EditorWaveConfig& wave = *waves[static_cast<std::size_t>(waveNumber - 1)];
    // All four are read before any is tested, so several bad numbers are reported together.
    const FloatOption delay = ReadFloat(request, "--delay", err), x = ReadFloat(request, "--x", err),
                      y = ReadFloat(request, "--y", err), scale = ReadFloat(request, "--scale", err);
    if (!delay.ok || !x.ok || !y.ok || !scale.ok) return false;
    // Overwrites only what was given on the command line. An added enemy keeps EnemyData's
    // defaults for the rest, and a changed one keeps its present values.
    const auto fill = [&](EnemyData& data) {
        if (auto level = o.intValue("--level")) data.level = *level;
        if (delay.value) data.timeOut = *delay.value;
        if (x.value) data.pos.x = *x.value;
        if (y.value) data.pos.y = *y.value;
        if (scale.value) data.scale = *scale.value;
    };
    if (addId) {
        // The id is looked up before AddEnemy, so an unknown one leaves the wave without a new
        // marker.
        if (!db.enemyConfigManager.FindEnemyConfig(*addId)) {
            err << "no enemy with id " << *addId << "\n";
            return false;
        }
        EnemyData data;
        data.id = *addId;
        fill(data);
        layout.AddEnemy(wave, data, db.editorEnemyManager, db.enemyConfigManager);
    }
    if (setIndex) {
        // The markers are fetched after a possible add, so an enemy added by the same call is
        // within reach: in a wave of three, --add-enemy with --set-enemy 4 changes the new one.
        const auto enemies = wave.EnemyMarkers();
        if (*setIndex < 1 || *setIndex > static_cast<int>(enemies.size())) {
            err << "--set-enemy needs an enemy from 1 to " << enemies.size() << " of " << wave.object().name() << "\n";
            return false;
        }
        EditorEnemyConfig& marker = *enemies[static_cast<std::size_t>(*setIndex - 1)];
        EnemyData data = marker.GetEnemyData();
        if (auto id = o.intValue("--enemy-id")) data.id = *id;
        fill(data);
        marker.SetEnemyData(data);
        // The marker's object is moved along with its data, so that its place in the wave agrees
        // with data.pos.
        marker.transform().setLocalPosition(data.pos);
    }
    return true;
}

} // namespace

std::span<const engine::CommandLine::Option> DevOptions() { return kOptions; }

std::string DevUsage() {
    std::string usage = engine::CommandLine::usage("zorvex_devtools COMMAND [SUBJECT]", kOptions) + kCommands;
    for (std::string_view name : DevSceneNames()) usage += " " + std::string(name);
    return usage + "\n";
}

int RunLayout(const DevRequest& request, std::ostream& out, std::ostream& err) {
    if (request.subject.empty()) {
        err << "layout needs a level: a number or a level file\n";
        return 2;
    }
    const auto& o = request.options;
    const bool edits = o.has("--new-wave") || o.value("--add-enemy") || o.value("--set-enemy");
    // Tested before the level is read, so an edit with nowhere to go ends without loading
    // anything.
    if (edits && !o.value("--out")) {
        err << "an edited layout is written only where --out names\n";
        return 2;
    }
    std::string error;
    auto file = LevelFile::Read(LevelPath(request.subject, request.assets), error);
    if (!file) {
        err << error << "\n";
        return 1;
    }
    // Problems stop only an edit, because writing would store the defaults that replaced the
    // refused values. A level with problems can still be listed and viewed.
    if (edits && !file->Problems().empty()) {
        for (const auto& problem : file->Problems()) err << problem.Text() << "\n";
        err << "mend these values first; nothing was written\n";
        return 1;
    }
    const auto db = LoadDatabase(request);
    engine::Runtime runtime;
    const bool view = o.has("--view");
    // Only a view sets up the SDL application; a plain listing or edit builds the same scene,
    // reads it and never runs a frame.
    if (view) engine::SdlApp::configure(runtime, o);
    // --wave counts from 1 and the scene from 0: --wave 3 gives 2, and without the option the
    // first wave, 0, is shown.
    LevelEditorController& layout = BuildLayoutScene(file->Level(), db->editorEnemyManager, db->enemyConfigManager,
                                                     o.intValue("--wave").value_or(1) - 1);
    // EditLayout may fail after some edits are already in the scene. Returning here, before
    // SetWaves and Write, keeps them out of the file.
    if (!EditLayout(layout, *db, request, err)) return 2;
    // Comes after the edits and before PrintLayout, which reads totalTime and the waves' times as
    // they stand.
    layout.ShowTime();
    PrintLayout(layout, *file, out);
    // Written before any frame runs, so the result does not depend on how the window is closed.
    if (edits) {
        file->SetWaves(layout.GetWaves());
        const fs::path target = *o.value("--out");
        if (!file->Write(target, error)) {
            err << error << "\n";
            return 1;
        }
        out << "wrote " << target.string() << "\n";
    }
    if (!view) return 0;
    // The view is told its present focus once more, now that the edits are in the scene.
    if (auto* shown = engine::findFirstObjectOfType<LayoutView>()) shown->Focus(shown->focus);
    return RunFrames(runtime, request);
}

int RunDifficult(const DevRequest& request, std::ostream& out, std::ostream& err) {
    auto files = ReadLevels(LevelPaths(request.assets), err);
    if (!files) return 1;
    TestStoneLevel tool;
    // The tool works on copies, so ApplyLevels can still compare the results with the figures in
    // the files.
    tool.level = LevelsOf(*files);
    if (auto error = tool.CalculateDifficult()) {
        err << *error << "\n";
        return 1;
    }
    return ApplyLevels(*files, tool.level, request.options.has("--write"), out, err);
}

int RunStone(const DevRequest& request, std::ostream& out, std::ostream& err) {
    const auto& o = request.options;
    const auto tablePath = o.value("--table");
    const auto difficultName = o.value("--difficult");
    if (!tablePath || !difficultName) {
        err << "stone needs --table FILE and --difficult NORMAL, HARD, HELL or EPIC\n";
        return 2;
    }
    const auto difficult = parseEnum<LEVEL_DIFFICULT>(*difficultName);
    if (!difficult) {
        err << "--difficult needs NORMAL, HARD, HELL or EPIC, got '" << *difficultName << "'\n";
        return 2;
    }
    // Without --levels the upper bound is 1 << 30, or 1073741824, far above ordinary level
    // numbers, so the filter below lets them through.
    int first = 1, last = 1 << 30;
    if (auto text = o.value("--levels")) {
        const auto dash = text->find('-');
        // A text without a dash leaves both ends empty and so meets the same refusal as a bad
        // number. "5-10" gives 5 and 10, "7-7" picks a single level, and "7" and "10-5" are
        // refused.
        const auto a = dash == std::string::npos ? std::nullopt : engine::CommandLine::parseCount(text->substr(0, dash));
        const auto b = dash == std::string::npos ? std::nullopt : engine::CommandLine::parseCount(text->substr(dash + 1));
        if (!a || !b || *a > *b) {
            err << "--levels needs A-B with A <= B, got '" << *text << "'\n";
            return 2;
        }
        first = *a;
        last = *b;
    }

    std::ifstream in(*tablePath, std::ios::binary);
    // The false turns off exceptions: malformed JSON comes back as a discarded value, which is not
    // an object. The test below thus catches an unreadable file and a malformed one alike, and the
    // stream tells which message fits.
    const auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        err << *tablePath << ": " << (in ? "not a JSON object" : "cannot be read") << "\n";
        return 1;
    }
    TestStoneLevel tool;
    tool.difficult = *difficult;
    DataProblems problems;
    {
        DataFileReader source(*tablePath, problems);
        RecordReader root(source, "", json);
        // Rows are appended in the order of the file, which matters because CalculateStone pairs
        // them with the levels by index.
        root.ReadList("listNormal", [&tool](RecordReader& item, std::size_t) {
            RecordRead::ReadFields(item, tool.stoneConfig.emplace_back());
        });
    }
    // A row with a refused value would fill a level with defaults, so the whole table is turned
    // down before a level file is opened.
    if (!problems.empty()) {
        for (const auto& problem : problems) err << problem.Text() << "\n";
        err << "mend the stone table first; nothing was changed\n";
        return 1;
    }

    // All level files are read, even those outside --levels, so a problem in one of the others
    // also stops the command.
    auto all = ReadLevels(LevelPaths(request.assets), err);
    if (!all) return 1;
    std::vector<LevelFile> files;
    for (LevelFile& file : *all) {
        // The order is kept, and the rows go to the levels that remain: if levels 5, 6 and 7
        // exist, --levels 5-7 needs exactly three rows, the first for the first level kept.
        // CalculateStone refuses another number of rows.
        if (file.Level().level >= first && file.Level().level <= last) files.push_back(std::move(file));
    }
    tool.level = LevelsOf(files);
    if (auto error = tool.CalculateStone()) {
        err << *error << "\n";
        return 1;
    }
    return ApplyLevels(files, tool.level, o.has("--write"), out, err);
}

int RunChest(const DevRequest& request, std::ostream& out, std::ostream& err) {
    const auto id = engine::CommandLine::parseCount(request.subject);
    if (!id) {
        err << "chest needs a chest id\n";
        return 2;
    }
    const auto db = LoadDatabase(request);
    const Chest* chest = db->chestConfigManager.GetChestByID(*id);
    if (!chest) {
        err << "no chest with id " << *id << "\n";
        return 1;
    }
    const auto clock = std::chrono::system_clock::now().time_since_epoch().count();
    // The mask keeps the low 31 bits of the clock, so the cast to int cannot overflow or turn
    // negative. The seed is printed below, so that a draw can be repeated with --seed.
    const int seed = request.options.intValue("--seed").value_or(static_cast<int>(clock & 0x7fffffff));
    engine::Runtime runtime;
    // Seeded once for the whole run and not per draw, so with --times the draws go on through one
    // sequence instead of starting it again.
    engine::Random::seed(static_cast<std::uint32_t>(seed));
    ChestController trial(db->stoneManager.GetAllStone());
    trial.chestConfig = *chest;
    // Before the draws: the game draw writes to the log, which is not buffered with out.
    out << chest->Name << " (id " << chest->ID << "), seed " << seed << std::endl;
    // At least one draw is made, even with --times 0.
    const int times = std::max(1, request.options.intValue("--times").value_or(1));
    for (int i = 0; i < times; ++i) {
        if (!request.options.has("--old")) {
            // Reports through the log, so nothing is printed here; only the --old draw leaves its
            // steps in the trial's fields for the lines below.
            trial.TestOpenChest();
            continue;
        }
        trial.OpenChest();
        // Refers to the trial's own counts, so it has to be read before the next OpenChest.
        const auto& r = trial.numberStoneByRarity;
        out << "draw " << i + 1 << ": by rarity " << r[0] << "/" << r[1] << "/" << r[2] << "/" << r[3] << ", kinds from "
            << trial.numberTypeStone << " up to " << trial.maxTypeStone << ", boundaries";
        for (int node : trial.nodes) out << " " << node;
        out << "\n";
        for (const auto& kind : trial.kinds) {
            // An entry may have no stone; its rarity and amount are printed all the same.
            out << "  " << (kind.stone ? kind.stone->Name : std::string("(none left)")) << " " << enumName(kind.rarity)
                << ": " << kind.amount << "\n";
        }
    }
    return 0;
}

int RunScene(const DevRequest& request, std::ostream&, std::ostream& err) {
    const auto names = DevSceneNames();
    // The name is checked before a runtime exists, so an unknown scene ends with the list of names
    // and opens no window.
    if (std::find(names.begin(), names.end(), request.subject) == names.end()) {
        err << "scene needs one of:";
        for (std::string_view name : names) err << " " << name;
        err << "\n";
        return 2;
    }
    engine::Paths::setAssetsDir(request.assets.string());
    engine::Runtime runtime;
    engine::SdlApp::configure(runtime, request.options);
    // The scenes have to be registered before loadNow, which is given nothing but the name.
    RegisterDevScenes();
    runtime.scenes().loadNow(request.subject);
    return RunFrames(runtime, request);
}

} // namespace devtools
