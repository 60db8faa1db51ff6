#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/PlayerPrefsX.h"
#include "foundation/save/UserProfileController.h"

#include <algorithm>
#include <vector>

using PP = PlayerPrefManager;

namespace {

constexpr ITEM_TYPE kItems[] = {ITEM_TYPE::HP, ITEM_TYPE::ATTACK, ITEM_TYPE::DEFENSE};
constexpr LEVEL_DIFFICULT kModes[] = {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL,
                                      LEVEL_DIFFICULT::EPIC};

// Saved amounts go into sums and differences (energy missing below the cap, a reward added);
// a hand-edited one beyond this magnitude would overflow them, so it reads as its default.
constexpr int kMaxSavedAmount = 1'000'000'000;

int bounded(int value, int fallback, const std::string& key) {
    if (value >= -kMaxSavedAmount && value <= kMaxSavedAmount) return value;
    engine::Log::warning("save: \"", key, "\" holds ", value, ", beyond +-", kMaxSavedAmount, "; reading it as ", fallback);
    return fallback;
}

int simpleAmount(USER_DATA_SIMPLE kind, int fallback) {
    return bounded(PP::GetDataUserSimple(kind, fallback), fallback, formatText(PP::keyDataUserSimple, kind));
}

// The login calendar's place: a position of the calendar (0 to its days - 1) and the rounds done.
// Day numbers are shown as Day + days x rounds, so the rounds stop well short of overflowing
// that. A value beyond them reads as the first day of the first round; the key keeps it until
// the next claim writes.
constexpr int kMaxLoginRound = 1'000'000;

int loginValue(USER_DATA_SIMPLE kind, int last) {
    const int stored = PP::GetDataUserSimple(kind, 0);
    if (stored >= 0 && stored <= last) return stored;
    engine::Log::warning("save: \"", formatText(PP::keyDataUserSimple, kind), "\" holds ", stored, ", outside 0 to ", last,
                         "; reading 0");
    return 0;
}

// Levels 1 to 40 across the zones, and 41 once the last is won.
constexpr int kHighestLevelMax = GameConst::MAX_ZONE * GameConst::NUMBER_LEVEL_IN_A_ZONE + 1;

// A saved level beyond its table's range reads as the nearest bound, as the save's accessors
// read it for the battle; the load says so, once a start.
int savedLevel(std::string_view keyText, const auto& id, int max) {
    const std::string key = formatText(keyText, id);
    const int stored = PlayerPrefsX::GetInt(key, 1);
    const int level = PP::LevelWithin(stored, max);
    if (level != stored) engine::Log::warning("save: \"", key, "\" holds ", stored, ", outside 1 to ", max, "; reading ", level);
    return level;
}

// Worn equipment the battle cannot use as worn: an id of no record, a piece of another slot or
// one the player does not own. It stays worn, as saved; the warning names the key.
void checkWorn(const GameDatabase& db, const DataPlayer& d, int idHero, EQUIPMENT_TYPE slot, int idEquip) {
    if (idEquip == -1) return;
    const std::string key = formatText("equipment_hero_{0}_{1}", idHero, slot);
    const Equipment* piece = db.equipConfigManager.GetEquipmentByID(idEquip);
    if (!piece) {
        engine::Log::warning("save: \"", key, "\" holds ", idEquip, ", which is no equipment");
    } else if (piece->Type != slot) {
        engine::Log::warning("save: \"", key, "\" holds ", idEquip, ", a piece of the ", toString(piece->Type), " slot");
    } else if (!d.stateEquip.get(idEquip, false)) {
        engine::Log::warning("save: \"", key, "\" holds ", idEquip, ", which the player does not own");
    }
}

// The current hero must be one of the database's: a saved id of no hero (or none at all)
// would start battles without a hero. The first hero plays instead; the save keeps its value
// until the player chooses.
int currentHero(const GameDatabase& db, int saved) {
    const auto& heroes = db.characterConfigManager.GetAllCharacter();
    if (heroes.empty() || db.characterConfigManager.GetCharacterConfig(saved)) return saved;
    const std::string key = formatText(PP::keyDataUserSimple, USER_DATA_SIMPLE::ID_HERO_CURRENT);
    const std::string found = engine::Prefs::instance().hasKey(key) ? "holds " + std::to_string(saved) + ", which is no hero"
                                                                    : "is missing";
    engine::Log::warning("save: \"", key, "\" ", found, "; hero ", heroes.front().ID, " plays instead");
    return heroes.front().ID;
}

// The first run's set-up picks the default hero and each hero's starting skills; over tables
// that did not load it would mark the first run done with nothing set up, for good.
bool firstRunDataLoaded(const GameDatabase& db) {
    if (!db.characterConfigManager.GetAllCharacter().empty() && !db.skillConfigManager.GetAllSkill().empty()) return true;
    engine::Log::error("save: the game's data did not load (no heroes or no skills); the first-run set-up waits "
                       "for a start with the game's data");
    return false;
}

} // namespace

const GameDatabase& UserProfileController::database() const {
    const DataController* root = dataController_.get();
    return root ? root->GameDataBase() : GameDatabase::Instance();
}

void UserProfileController::LoadData() {
    const GameDatabase& db = database();
    DataPlayer& d = dataPlayer_;
    d = DataPlayer{};
    d.coin = simpleAmount(USER_DATA_SIMPLE::COIN, 0);
    d.gem = simpleAmount(USER_DATA_SIMPLE::GEM, 0);
    d.fuel = simpleAmount(USER_DATA_SIMPLE::FUEL, GameConst::FUEL::MAX_FUEL);
    d.fuelMax = simpleAmount(USER_DATA_SIMPLE::MAX_FUEL, GameConst::FUEL::MAX_FUEL);
    d.isUnlimitedEnergy = PP::GetDataUserSimpleBool(USER_DATA_SIMPLE::IS_UNLIMITED_ENERGY, false);
    d.key = simpleAmount(USER_DATA_SIMPLE::KEY, 0);
    const int loginDays = db.dailyLoginManager.GetNumberDayDailyLogin();
    d.indexDayRewardIndex = loginValue(USER_DATA_SIMPLE::LAST_DAY_REWARD_INDEX, std::max(loginDays - 1, 0));
    d.numberRoundLogin = loginValue(USER_DATA_SIMPLE::NUMBER_ROUND_LOGIN, kMaxLoginRound);
    d.idHeroCurrent = PP::GetDataUserSimple(USER_DATA_SIMPLE::ID_HERO_CURRENT, 0);

    for (ITEM_TYPE item : kItems) d.itemAmounts[item] = bounded(PP::GetAmountItem(item), 0, formatText("item_amount{0}", item));
    for (const Stone& stone : db.stoneManager.GetAllStone()) {
        d.stones[stone.ID] = bounded(PP::GetNumberStone(stone.ID), 0, formatText(PP::keyNumberStone, stone.ID));
    }
    const auto& heroes = db.characterConfigManager.GetAllCharacter();
    for (const Character& hero : heroes) {
        d.levelHeroes[hero.ID] = savedLevel(PP::keyLevelHero, hero.ID, GameConst::PlayerConst::LEVEL_HERO_MAX);
    }
    const auto& equipments = db.equipConfigManager.GetAllEquipments();
    for (const Equipment& equip : equipments) {
        d.levelEquips[equip.ID] = savedLevel(PP::keyLevelEquipment, equip.ID, GameConst::Equipment::LEVEL_EQUIPMENT_MAX);
    }
    for (const Skill& skill : db.skillConfigManager.GetAllSkill()) {
        d.levelSkill[skill.ID] = savedLevel(PP::keyLevelSkill, skill.ID, GameConst::Skill::LEVEL_SKILL_MAX);
    }
    for (LEVEL_DIFFICULT mode : kModes) d.levelMaxPlayed[mode] = savedLevel(PP::key_level, mode, kHighestLevelMax);
    // Read by the level map later; read here as well, so that a saved one of none is said at start.
    PP::CurrentSelectDifficult();
    for (const Equipment& equip : equipments) d.stateEquip[equip.ID] = PP::IsUnlockEquipment(equip.ID);
    for (const Character& hero : heroes) {
        auto& worn = d.equipSelect[hero.ID];
        for (EQUIPMENT_TYPE slot : kEquipmentSlots) {
            worn[slot] = PP::GetSelectedEquipment(hero.ID, slot);
            checkWorn(db, d, hero.ID, slot, worn[slot]);
        }
    }
    for (const Character& hero : heroes) d.stateHero[hero.ID] = PP::GetStateHero(hero.ID);
    for (const Quest& quest : db.questManager.GetAllQuest()) d.dataQuest[quest.TypeQuest] = PP::GetAmountQuest(quest.TypeQuest);
    // A hero that never chose a skin wears its default one; the store keeps -1 until it does.
    for (const Character& hero : heroes) {
        const int stored = PP::GetSkinHero(hero.ID);
        d.skinHero[hero.ID] = stored == -1 ? hero.IdSkinDefault : stored;
    }

    // The flag alone says whether the first run is done: it is cleared only once every set-up
    // step is saved, so a run stopped halfway sets up again at the next start.
    if (PP::IsFirstTimePlayGame() && firstRunDataLoaded(db)) {
        SetUpDataFirstTime();
        PP::MarkAsNotFirstTime();
    }
    d.idHeroCurrent = currentHero(db, d.idHeroCurrent);
    SetUpDataUpdate();
}

void UserProfileController::SetUpDataFirstTime() {
    PP::SetVersionInstallGame(engine::Application::version());
    PP::SetDayInstallGame();
    UpdateHeroSelect(GameConst::PlayerConst::ID_HERO_DEFAULT);
    UnlockAllSkill();
    SelectSkill();
    PP::ResetTimeFreeChest();
    PP::ResetTimeFreeCoin();
    PP::ResetTimeFreeFuel();
    PP::SetTempDaySessionPrevious(engine::Clocks::tamperFree().now().addDays(-1));
}

void UserProfileController::UnlockAllSkill() {
    const GameDatabase& db = database();
    for (const Character& hero : db.characterConfigManager.GetAllCharacter()) {
        const int level = dataPlayer_.levelHeroes.get(hero.ID, 1);
        for (const Skill* skill : db.skillConfigManager.GetListSkillByCharacterID(hero.ID)) {
            if (skill->LevelUnlock <= level) PP::UnlockSkill(skill->ID);
        }
    }
}

void UserProfileController::SelectSkill() {
    for (const Character& hero : database().characterConfigManager.GetAllCharacter()) SetSkillSelectDefault(hero.ID);
}

void UserProfileController::SetSkillSelectDefault(int idHero) {
    const int level = dataPlayer_.levelHeroes.get(idHero, 1);
    const auto capacity = static_cast<std::size_t>(GameUtils::SlotCapacityForLevel(level));
    std::vector<int> selected;
    for (const Skill* skill : database().skillConfigManager.GetListSkillByCharacterID(idHero)) {
        if (skill->LevelUnlock > level) continue;
        selected.push_back(skill->ID);
        if (selected.size() >= capacity) break;
    }
    PP::SetSelectedSkill(idHero, selected);
}

// Every start: the free-gold and free-energy waits need a start time (a missing free-chest
// start reads as now), and the skins every player owns must be unlocked.
void UserProfileController::SetUpDataUpdate() {
    engine::Prefs& store = engine::Prefs::instance();
    if (!store.hasKey("free_coin")) PP::ResetTimeFreeCoin();
    if (!store.hasKey("free_fuel")) PP::ResetTimeFreeFuel();
    const GameDatabase& db = database();
    auto unlockOnce = [&store](int idSkin) {
        if (!store.hasKey("keyUnlockSkin_" + std::to_string(idSkin))) PP::UnlockSkin(idSkin);
    };
    for (const Character& hero : db.characterConfigManager.GetAllCharacter()) unlockOnce(hero.IdSkinDefault);
    for (const Skin& skin : db.skinConfigManager.GetAllSkill()) {
        if (skin.conditionBuy == CONDITION_BUY_SKIN::UNLOCKED_AT_START) unlockOnce(skin.ID);
    }
}

void UserProfileController::UnlockHeroDefault() { UpdateHeroSelect(GameConst::PlayerConst::ID_HERO_DEFAULT); }

void UserProfileController::UpdateDayLogin() {
    dataPlayer_.indexDayRewardIndex += 1;
    if (dataPlayer_.indexDayRewardIndex >= database().dailyLoginManager.GetNumberDayDailyLogin()) {
        dataPlayer_.indexDayRewardIndex = 0;
        dataPlayer_.numberRoundLogin += 1;
        PP::SetDataUserSimple(USER_DATA_SIMPLE::NUMBER_ROUND_LOGIN, dataPlayer_.numberRoundLogin);
    }
    PP::SetDataUserSimple(USER_DATA_SIMPLE::LAST_DAY_REWARD_INDEX, dataPlayer_.indexDayRewardIndex);
}
