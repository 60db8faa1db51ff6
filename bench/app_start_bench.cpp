/*
 * Times the app's start-up twice over, once with no preference store on disk and once with one
 * filled through the game's own setters. A temporary folder stands in for the player's data
 * folder, and the full store is written there once and kept as a saved copy. Before each timed
 * start the clock is paused while the open store is dropped, its files are replaced and a new
 * runtime is made, so a start does not inherit the store left by the one before.
 */
#include "engine/audio/AudioClips.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using PP = PlayerPrefManager;

namespace {

// The modes a full save covers: with 40 starred levels in each, that makes 160 star records.
constexpr LEVEL_DIFFICULT kModes[] = {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL,
                                      LEVEL_DIFFICULT::EPIC};

// A data folder of its own for the run; the log stays quiet so that it does not time itself.
class BenchFolder final {
public:
    // The process id in the name keeps runs at the same time apart, and a folder left under the
    // same id is emptied first. The data folder is set here, before the benchmark touches the
    // preferences.
    BenchFolder() : folder_(fs::temp_directory_path() / ("zh-start-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Paths::setDataDir(folder_.string());
        engine::Log::setStderrEnabled(false);
    }
    // Puts back the global state the constructor changed. The preferences are dropped before their
    // folder is deleted, and the deletion takes an error code because an exception must not leave
    // a destructor.
    ~BenchFolder() {
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        engine::Log::setStderrEnabled(true);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // A copy would delete the same folder and reset the global paths a second time.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    fs::path store() const { return folder_ / "prefs.sqlite"; }
    // The full store's master copy, under a name that removeStore does not touch.
    fs::path saved() const { return folder_ / "full.sqlite"; }

    void removeStore() const {
        // SQLite may keep a write-ahead log and its index beside the database; left behind, they
        // would be paired with a store they do not belong to. Removing a file that is not there is
        // no error.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store().string() + suffix);
    }

private:
    fs::path folder_;
};

// A player far into the game: every key of the save written, for every record of the data.
void writeEveryKey() {
    const GameDatabase& db = GameDatabase::Instance();
    for (const auto& [kind, name] : EnumNames<USER_DATA_SIMPLE>::entries) PP::SetDataUserSimple(kind, 100);
    // Has to follow the loop above, which writes 100 to the kinds it lists.
    PP::SetDataUserSimple(USER_DATA_SIMPLE::IS_UNLIMITED_ENERGY, 0);
    for (ITEM_TYPE item : {ITEM_TYPE::HP, ITEM_TYPE::ATTACK, ITEM_TYPE::DEFENSE}) PP::AddItem(item, 9);
    for (const Stone& stone : db.stoneManager.GetAllStone()) PP::SetStone(stone.ID, 12);
    for (const Character& hero : db.characterConfigManager.GetAllCharacter()) {
        PP::SetLevelHero(hero.ID, 25);
        PP::SetSkinHero(hero.ID, hero.IdSkinDefault);
        PP::SetSelectedSkill(hero.ID, std::vector<int>{1, 2, 3, 4});
        for (EQUIPMENT_TYPE slot : kEquipmentSlots) PP::SetSelectedEquipment(hero.ID, slot, 1);
    }
    for (const Equipment& equip : db.equipConfigManager.GetAllEquipments()) {
        PP::SetLevelEquipment(equip.ID, 7);
        PP::UnlockEquipment(equip.ID);
        PP::SetTimeStartCraft(equip.ID, engine::Clocks::tamperFree().now());
    }
    for (const Skill& skill : db.skillConfigManager.GetAllSkill()) {
        PP::SetLevelSkill(skill.ID, 3);
        PP::UnlockSkill(skill.ID);
    }
    for (const Skin& skin : db.skinConfigManager.GetAllSkill()) {
        PP::UnlockSkin(skin.ID);
        PP::AddAmountAdsGetSkin(skin.ID, 1);
    }
    for (LEVEL_DIFFICULT mode : kModes) {
        // One past the 40 levels that get their three stars below.
        PP::SetMaxLevelPlayed(mode, 41);
        for (int level = 1; level <= 40; ++level) PP::SetStar(level, mode, std::vector<int>{1, 1, 1});
        for (int zone = 0; zone < 4; ++zone) {
            for (int index = 0; index < 3; ++index) PP::SetGotReward(zone, mode, index, true);
        }
    }
    for (const auto& [type, name] : EnumNames<TYPE_DAILY_QUEST>::entries) PP::SetAmountDailyQuest(type, 5);
    for (const DailyQuest& quest : db.dailyRequestManager.GetListDailyQuest()) PP::SetClaimedDailyQuest(quest.ID, true);
    PP::SetIdDailyQuest(std::vector<int>{1, 5, 9, 13, 17, 21, 25});
    for (const auto& [type, name] : EnumNames<TYPE_QUEST>::entries) {
        PP::SetAmountQuest(type, 1000);
        PP::SetNumberClaimQuest(type, 2);
    }
    for (TYPE_DAILY_SHOP shop : {TYPE_DAILY_SHOP::STONE, TYPE_DAILY_SHOP::EQUIPMENT}) {
        for (RARITY rarity : {RARITY::COMMON, RARITY::RARE, RARITY::SUPER_RARE, RARITY::EPIC}) {
            PP::SetDailyShopData(shop, rarity, 1);
            PP::SetStatePurchared(shop, rarity, true);
        }
    }
    PP::SetVersionInstallGame("1.0");
    PP::MarkAsNotFirstTime();
    PP::SetDaySessionPrevious(engine::Clocks::tamperFree().now());
    PP::SetToDayClaimReward(true);
    PP::SetToDayRefreshQuestDaily(true);
    PP::SetIndexTUT(9);
    PP::SetNewVersion(2);
}

// From nothing in memory to a ready profile: the store opened, the database and the sound
// table loaded, the app root's start-up run. Only the store file differs between the cases.
void coldStart(benchmark::State& state, bool fullStore) {
    BenchFolder folder;
    if (fullStore) {
        writeEveryKey();
        // The instance is dropped before the copy, which takes the main file alone and leaves any
        // side files behind.
        engine::Prefs::resetInstance();
        fs::copy_file(folder.store(), folder.saved());
    }
    std::size_t keys = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The instance goes first, so that the files are not replaced under an open store. For the
        // fresh case nothing is copied back, and the start finds no store file.
        engine::Prefs::resetInstance();
        folder.removeStore();
        if (fullStore) fs::copy_file(folder.saved(), folder.store());
        engine::AudioClips::clear();
        auto runtime = std::make_unique<engine::Runtime>();
        state.ResumeTiming();

        DataController::Build(engine::Object::create("DataController"));
        const DataController* root = DataController::Instance();
        // Reading a value out of the profile puts the loaded data to use, so the compiler cannot
        // discard the work.
        benchmark::DoNotOptimize(root->UserProfile().dataPlayer().coin);
        if (!root->isInit()) state.SkipWithError("the app root did not start");

        state.PauseTiming();
        // Teardown and the key lookup stay off the clock; the runtime is destroyed here so that
        // the next pass can make its own.
        runtime.reset();
        keys = engine::Prefs::instance().hasKey("keyDataSimpleUserCOIN") ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["full"] = fullStore ? 1 : 0;
    benchmark::DoNotOptimize(keys);
}

void BM_AppStartFreshStore(benchmark::State& state) { coldStart(state, false); }
void BM_AppStartFullStore(benchmark::State& state) { coldStart(state, true); }

// The count is fixed because the library otherwise picks one from the timed part alone, and the
// paused file work and teardown would come on top of each pass.
BENCHMARK(BM_AppStartFreshStore)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_AppStartFullStore)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
