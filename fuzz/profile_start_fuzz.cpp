// The player's save as the game reads it at start: the input stores typed values (ints, floats,
// texts) under the keys the start reads, in a real store file; the app root starts over it and
// the battle spawns its hero. The start must complete, every warning or error it logs must name
// (in quotes) the key it is about, and the battle's hero must be there, alive, and able to fall.
// One battle scene serves every input, each with a new app root and a new hero, so that a run of
// 10^5 inputs takes minutes, not hours.
#include "app/RegisterGame.h"
#include "battle/combat/IHeroController.h"
#include "battle/scene/ScenePlayController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "fuzz/FuzzSupport.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/HeroParameter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

template <typename E>
void EachName(const std::string& pattern, std::vector<std::string>& out) {
    for (const auto& [value, name] : EnumNames<E>::entries) out.push_back(formatText(pattern, value));
}

// Every key the start reads: the profile's, the app root's days, the energy counter's.
std::vector<std::string> ProfileKeys(const GameDatabase& db) {
    std::vector<std::string> keys;
    EachName<USER_DATA_SIMPLE>("keyDataSimpleUser{0}", keys);
    EachName<ITEM_TYPE>("item_amount{0}", keys);
    EachName<LEVEL_DIFFICULT>("current_level_{0}", keys);
    EachName<TYPE_QUEST>("quest_amount{0}", keys);
    for (const Stone& stone : db.stoneManager.GetAllStone()) keys.push_back(formatText("stone_{0}", stone.ID));
    for (const Character& hero : db.characterConfigManager.GetAllCharacter()) {
        for (const char* pattern : {"level_hero_{0}", "skin_current_{0}", "skill_hero_{0}"}) {
            keys.push_back(formatText(pattern, hero.ID));
        }
        for (const auto& [slot, name] : EnumNames<EQUIPMENT_TYPE>::entries) {
            if (slot != EQUIPMENT_TYPE::NONE) keys.push_back(formatText("equipment_hero_{0}_{1}", hero.ID, slot));
        }
    }
    for (const Equipment& piece : db.equipConfigManager.GetAllEquipments()) {
        keys.push_back(formatText("level_equipment_{0}", piece.ID));
        keys.push_back(formatText("unlock_equipment_{0}", piece.ID));
    }
    for (const Skill& skill : db.skillConfigManager.GetAllSkill()) {
        keys.push_back(formatText("level_skill_{0}", skill.ID));
        keys.push_back(formatText("unlock_skill_{0}", skill.ID));
    }
    for (const Skin& skin : db.skinConfigManager.GetAllSkill()) keys.push_back(formatText("keyUnlockSkin_{0}", skin.ID));
    for (const char* key : {"current_difficult", "KeyFirstTimePlayGame", "KeyFirstTimeInitData", "free_coin", "free_fuel",
                            "free_chest", "keyDayPreviouSession", "keyTempDayPreviousSession", "keyDayInstallGame",
                            "KEY_REGEN_ENERGY", "KEY_CHECK_IS_COUNTER", "did_claim_reward_today", "daily_quest",
                            "Music Volume", "SFX Volume", "music_mute", "quite_mod"}) {
        keys.emplace_back(key);
    }
    return keys;
}

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "profile start: %s: %s\n", what, detail.c_str());
    std::abort();
}

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    std::uint8_t byte() { return more() ? data_[at_++] : 0; }
    template <typename T>
    T raw() {
        T value{};
        unsigned char bytes[sizeof(T)] = {};
        for (auto& b : bytes) b = byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    // Either bytes as they come, or the characters stored numbers, lists and dates are made of.
    std::string text(bool numeric) {
        static constexpr char kNumeric[] = "0123456789:-.+e ";
        std::string out(byte() % 24, '\0');
        for (char& c : out) c = numeric ? kNumeric[byte() % (sizeof kNumeric - 1)] : static_cast<char>(byte());
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct Game {
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> keys;
};

// The game lives for the whole process: libFuzzer leaves through exit(), and a runtime torn
// down among the other statics' destructors would meet some already gone.
Game& TheGame() {
    static Game& game = *[] {
        auto made = std::make_unique<Game>();
        Game& g = *made;
        fuzz::scratch();
        engine::Paths::setAssetsDir(ZH_SOURCE_ASSETS_DIR);
        // The store is closed and opened again every input; in memory-backed files its syncs
        // cost nothing, where the disk would wait for each.
        if (std::filesystem::is_directory("/dev/shm")) {
            const auto shm = std::filesystem::path("/dev/shm") / ("zh-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(shm);
            engine::Paths::setDataDir(shm.string());
        }
        engine::RuntimeOptions options;
        options.randomSeed = 7;
        g.runtime = std::make_unique<engine::Runtime>(options);
        RegisterGame();
        g.keys = ProfileKeys(GameDatabase::Instance());
        g.runtime->scenes().loadNow("Start");
        Context::levelSelect = 1;
        Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
        g.runtime->scenes().loadNow(std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME));
        return made.release();
    }();
    return game;
}

// Stores the input's values in a fresh store file and closes it, as a save on disk is found.
void WriteSave(Game& game, Reader& in) {
    engine::Prefs& prefs = engine::Prefs::instance();
    prefs.deleteAll();
    while (in.more()) {
        const std::string& key = game.keys[in.byte() % game.keys.size()];
        switch (in.byte() % 4) {
        case 0: prefs.setInt(key, in.raw<int>()); break;
        case 1: prefs.setFloat(key, in.raw<float>()); break;
        default: prefs.setString(key, in.text(in.byte() % 2 == 0)); break;
        }
    }
    engine::Prefs::resetInstance();
}

// A warning may name a key the input left out (a missing current hero), so any key the start
// reads will do.
void CheckLogNamesKeys(const engine::LogCapture& log, const std::vector<std::string>& keys) {
    for (const auto& line : log.lines()) {
        if (line.level == engine::LogLevel::Info) continue;
        bool named = false;
        for (const std::string& key : keys) named = named || line.text.find("\"" + key + "\"") != std::string::npos;
        if (!named) Fail("a warning names no key of the save", line.text);
    }
}

// The old hero leaves before it takes another step, and the new one is spawned as the battle
// spawns its hero at the start.
void CheckBattle(const GameDatabase& db) {
    ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
    if (!scene) Fail("no battle scene", "");
    scene->InitHero();
    auto* hero = dynamic_cast<AbsHeroController*>(scene->heroController.get());
    if (!hero) Fail("the battle has no hero", "");
    if (!db.characterConfigManager.GetCharacterConfig(hero->idHero)) Fail("the battle's hero is none", std::to_string(hero->idHero));
    if (hero->HpMax() <= 0 || hero->heroParameter->Hp <= 0) Fail("the hero starts without health", std::to_string(hero->HpMax()));
    // More than any health and defense a bounded save gives.
    hero->TakeDamage(1'000'000'000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    if (hero->heroParameter->Hp != 0) Fail("the hero does not fall", std::to_string(hero->heroParameter->Hp));
}

void RemovePrevious(Game& game) {
    if (ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find()) {
        if (IHeroController* hero = scene->heroController.get()) {
            hero->object().setActive(false);
            engine::Object::destroy(&hero->object());
        }
    }
    if (DataController* root = DataController::Instance()) engine::Object::destroy(&root->object());
    game.runtime->stepFrame(1.0 / 60.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& game = TheGame();
    RemovePrevious(game);
    Reader in(data, size);
    WriteSave(game, in);
    {
        engine::LogCapture log;
        engine::Templates::instantiate(GameConfig::GamePath::DATA_CONTROLLER);
        DataController* root = DataController::Instance();
        if (!root || !root->UserProfile().isInit()) Fail("the start did not complete", "");
        CheckLogNamesKeys(log, game.keys);
    }
    CheckBattle(GameDatabase::Instance());
    // The store's writer thread ends with the store. Left running into the next input, a thread
    // still starting holds memory in transit (its stack bounds, a first commit) that the
    // fuzzer's per-input leak check reports as lost.
    engine::Prefs::resetInstance();
    return 0;
}
