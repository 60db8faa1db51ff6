/*
 * Checks that a loaded database holds what the game itself relies on, beyond its records being
 * well formed. ContentCheck runs six checks in turn over the same read-only database, and each
 * appends its findings to one shared problem list. A finding does not end the run, so one call
 * reports the gaps of all six. Many rules walk the EnumNames entries of an enum, so a value added
 * there also widens what the data must provide. The checks do not build on each other; their order
 * settles only the order of the problems.
 */
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/data/CheckSupport.h"
#include "foundation/data/DataCheck.h"
#include "foundation/data/GameDatabase.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Paths.h"

#include <filesystem>
#include <set>

namespace {

using CheckSupport::Add;

template <NamedEnum E>
std::string Name(E value) {
    // Copied into a std::string so that the messages below can join it with +.
    return std::string(enumName(value));
}

void CheckHeroContent(const GameDatabase& db, DataProblems& out) {
    const auto& heroes = db.characterConfigManager;
    const int defaultHero = GameConst::PlayerConst::ID_HERO_DEFAULT;
    // A missing default hero is reported against the table and the check goes on, since the steps
    // below need only its id, not its record.
    if (!heroes.GetCharacterConfig(defaultHero)) {
        Add(out, heroes.sourceFile, "", "listCharacter", "no hero " + std::to_string(defaultHero) + ", the first run's hero");
    }
    // The first run selects two skills per hero, and a hero without a stored selection
    // fights with skills 1 and 2.
    for (std::size_t i = 0; i < heroes.listCharacter.size(); ++i) {
        const Character& hero = heroes.listCharacter[i];
        const auto skills = db.skillConfigManager.GetListSkillByCharacterID(hero.ID);
        // LevelUnlock 0 counts as free just like 1. Skills unlocking at 1, 1 and 3 give 2 and
        // pass; 1, 2 and 3 give 1 and are reported.
        const auto free = std::count_if(skills.begin(), skills.end(), [](const Skill* s) { return s->LevelUnlock <= 1; });
        if (free < 2) {
            Add(out, heroes.sourceFile, heroes.Label(i), "",
                "needs two skills with LevelUnlock 1 for its first two slots");
        }
    }
    // Two free skills are not enough for the default hero: the default selection names ids 1 and
    // 2, so exactly these must exist, belong to that hero and be free. The null test comes first
    // because the other two read the skill.
    for (int id : {1, 2}) {
        const Skill* skill = db.skillConfigManager.GetSkillConfig(id);
        if (!skill || skill->CharacterID != defaultHero || skill->LevelUnlock > 1) {
            Add(out, db.skillConfigManager.sourceFile, "", "listSkill",
                "skill " + std::to_string(id) + " must be a level-1 skill of hero " + std::to_string(defaultHero) +
                    " (the default selection)");
        }
    }
}

void CheckItemContent(const GameDatabase& db, DataProblems& out) {
    // Every rarity is paired with every stone type, equipment slot and shop offer type, so each
    // gap gets a problem of its own that names both halves of the pair.
    for (RARITY rarity : {RARITY::COMMON, RARITY::RARE, RARITY::SUPER_RARE, RARITY::EPIC}) {
        for (const auto& [type, typeName] : EnumNames<STONE_TYPE>::entries) {
            // NONE is passed over before the lookup, as no stone has to exist for it.
            if (type == STONE_TYPE::NONE || db.stoneManager.GetStoneByTypeAndRarity(type, rarity)) continue;
            Add(out, db.stoneManager.sourceFile, "", "listStone", "no " + Name(rarity) + " " + std::string(typeName) + " stone");
        }
        for (const auto& [type, typeName] : EnumNames<EQUIPMENT_TYPE>::entries) {
            if (type == EQUIPMENT_TYPE::NONE) continue;
            const auto& all = db.equipConfigManager.listEquipment;
            // One piece of the slot and rarity is enough. The slot copy is there because a lambda
            // could not capture a structured binding by name before C++20.
            const bool found = std::any_of(all.begin(), all.end(), [&, slot = type](const Equipment& e) { return e.Type == slot && e.Rarity == rarity; });
            if (!found) Add(out, db.equipConfigManager.sourceFile, "", "listEquipment", "no " + Name(rarity) + " " + std::string(typeName));
        }
        // No value is skipped here: one more TYPE_DAILY_SHOP entry calls for four more offers, one
        // per rarity.
        for (const auto& [type, typeName] : EnumNames<TYPE_DAILY_SHOP>::entries) {
            if (db.dailyShopManager.GetDailyShopByTypeAndRarity(type, rarity)) continue;
            Add(out, db.dailyShopManager.sourceFile, "", "listDailyShop", "no " + std::string(typeName) + " offer of rarity " + Name(rarity));
        }
    }
    // The enum's number is the record ID being looked up, so renumbering the enum or the table
    // alone makes chests turn up missing here.
    for (const auto& [id, name] : EnumNames<ID_CHEST>::entries) {
        if (!db.chestConfigManager.GetChestByID(static_cast<int>(id))) {
            Add(out, db.chestConfigManager.sourceFile, "", "listChest", "no chest " + std::string(name));
        }
    }
    for (const auto& [type, name] : EnumNames<ITEM_TYPE>::entries) {
        const auto& packs = db.shopItemManager.listShopItem;
        // Several packs of one potion are fine; only a potion without a pack is reported. With an
        // empty list none_of is true, so every potion is.
        if (std::none_of(packs.begin(), packs.end(), [item = type](const ShopItem& s) { return s.itemType == item; })) {
            Add(out, db.shopItemManager.sourceFile, "", "listShopItem", "no pack of " + std::string(name) + " potions");
        }
    }
}

void CheckLevelContent(const GameDatabase& db, DataProblems& out) {
    const int count = GameConst::NUMBER_LEVEL_IN_A_ZONE * GameConst::MAX_ZONE;
    // Records that share a level number fold into one entry, so the difficulty records of a level
    // count once.
    std::set<int> present;
    for (const auto& level : db.levelConfigManager.listLevel) present.insert(level.level);
    // Walks the wanted numbers rather than the records, so each gap is named: with levels 1, 2 and
    // 4 present, 3 is reported and so is each number from 5 up to count. Numbers above count raise
    // no problem.
    for (int n = 1; n <= count; ++n) {
        if (!present.contains(n)) Add(out, db.levelConfigManager.sourceFile, "", "listLevel", "no level " + std::to_string(n));
    }
}

void CheckRewardContent(const GameDatabase& db, DataProblems& out) {
    const auto& quests = db.questManager;
    // Each TYPE_QUEST entry needs at least one achievement, so a new kind has to arrive together
    // with its record.
    for (const auto& [type, name] : EnumNames<TYPE_QUEST>::entries) {
        if (std::none_of(quests.listQuest.begin(), quests.listQuest.end(), [quest = type](const Quest& q) { return q.TypeQuest == quest; })) {
            Add(out, quests.sourceFile, "", "listQuest", "no achievement counts " + std::string(name));
        }
    }
    // Looks at each reward by itself: an achievement with two wrong rewards is reported twice
    // under the same label.
    for (std::size_t i = 0; i < quests.listQuest.size(); ++i) {
        for (const RewardItem& reward : quests.listQuest[i].rewards) {
            // The achievement panel always flies gems to the counter.
            if (reward.typeReward != REWARD::GEM) {
                Add(out, quests.sourceFile, quests.Label(i), "rewards",
                    "achievements pay gems");
            }
        }
    }

    // A day's draw takes seven quests of different groups; re-rolling one needs an eighth.
    const auto& daily = db.dailyRequestManager;
    const std::size_t groupsNeeded = GameConst::DailyQuest::MAX_DAILY_QUEST + 1;
    for (int level = 1; level <= GameConst::PlayerConst::LEVEL_HERO_MAX; ++level) {
        // Counts groups, not quests, because the draw keeps one quest per group: active quests of
        // groups 1, 1 and 2 count as two. GetDailyQuestCanActive and the draw both go by
        // CanActive, so this is also the number of candidates the draw can offer at that level.
        std::set<int> groups;
        for (const DailyQuest* quest : daily.GetDailyQuestCanActive(level)) groups.insert(quest->Group);
        if (groups.size() < groupsNeeded) {
            Add(out, daily.sourceFile, "", "listDailyQuest",
                "hero level " + std::to_string(level) + " can draw quests of " + std::to_string(groups.size()) + " groups, fewer than " +
                    std::to_string(groupsNeeded));
        }
    }
    for (std::size_t i = 0; i < daily.listDailyQuest.size(); ++i) {
        const DailyQuest& quest = daily.listDailyQuest[i];
        if (quest.RewardType != REWARD::GOLD && quest.RewardType != REWARD::GEM) {
            Add(out, daily.sourceFile, daily.Label(i), "RewardType",
                "daily quests pay gold or gems");
        }
    }

    const auto& logins = db.dailyLoginManager;
    // An empty calendar needs its own problem, since the loop below would pass over it in silence.
    if (logins.listDailyLogin.empty()) Add(out, logins.sourceFile, "", "listDailyLogin", "the login calendar has no day");
    for (std::size_t i = 0; i < logins.listDailyLogin.size(); ++i) {
        const DailyLogin& day = logins.listDailyLogin[i];
        // The next day's notification names its reward.
        if (!GameEnumConverts::CONVERT_REWARD_TO_NAME.contains(day.RewardType)) {
            Add(out, logins.sourceFile, logins.Label(i), "RewardType",
                Name(day.RewardType) + " has no name for the login notification");
        }
    }

    const auto& stars = db.starRewardManager;
    for (int zone = 1; zone <= GameConst::MAX_ZONE; ++zone) {
        for (const auto& [diff, name] : EnumNames<LEVEL_DIFFICULT>::entries) {
            // The reward type is tested only when the record exists, so each zone and difficulty
            // gives at most one problem.
            const StarReward* reward = stars.GetStarRewardByZoneAndDiff(zone, diff);
            // Used as message text for a missing record and as the record label for a wrong one,
            // such as "zone 2 HARD".
            const std::string what = "zone " + std::to_string(zone) + " " + std::string(name);
            if (!reward) {
                Add(out, stars.sourceFile, "", "lsStarReward", "no star reward for " + what);
            } else if (reward->Reward != REWARD::GOLD && reward->Reward != REWARD::GEM) {
                Add(out, stars.sourceFile, what, "Reward", "star rewards pay gold or gems");
            }
        }
    }
}

void CheckResourceContent(const GameDatabase& db, DataProblems& out) {
    const DataResource& d = db.dataResource;
    const std::string& file = d.sourceFile;
    const std::size_t rewards = EnumNames<REWARD>::entries.size();
    const std::size_t zones = GameConst::MAX_ZONE;
    // Each row holds a list's name, its size and the least size it needs; a longer list passes.
    // Needs taken from an enum grow with it: TYPE_PRIZE_BUTTON has five entries, so prizeButton
    // and colorButton need 5. The literal 2 and 4 must be changed by hand.
    const std::pair<const char*, std::pair<std::size_t, std::size_t>> lists[] = {
        {"lsRewardIcon", {d.lsRewardIcon.size(), rewards}},
        {"listFxIconReward", {d.listFxIconReward.size(), rewards}},
        {"lsCurrency", {d.lsCurrency.size(), 2}},
        {"listBgSelectLevel", {d.listBgSelectLevel.size(), zones}},
        {"listBossAvatar", {d.listBossAvatar.size(), zones}},
        {"prizeButton", {d.prizeButton.size(), EnumNames<TYPE_PRIZE_BUTTON>::entries.size()}},
        {"colorButton", {d.colorButton.size(), EnumNames<TYPE_PRIZE_BUTTON>::entries.size()}},
        {"spriteEquipDefaults", {d.spriteEquipDefaults.size(), EnumNames<EQUIPMENT_TYPE>::entries.size() - 1}},
        {"spriteRarityFrames", {d.spriteRarityFrames.size(), 4}},
        {"spriteRarityStar", {d.spriteRarityStar.size(), 4}},
        {"colorRarities", {d.colorRarities.size(), 4}},
        {"colorTextRarity", {d.colorTextRarity.size(), 4}},
        {"stringRarityStone", {d.stringRarityStone.size(), 4}},
    };
    for (const auto& [field, sizes] : lists) {
        if (sizes.first < sizes.second) {
            Add(out, file, "", field, "has " + std::to_string(sizes.first) + " entries; needs " + std::to_string(sizes.second));
        }
    }
    // The size needed above leaves NONE out, but a NONE key would still add to the count and could
    // hide a missing slot, so it is refused separately.
    if (d.spriteEquipDefaults.contains(EQUIPMENT_TYPE::NONE)) Add(out, file, "", "spriteEquipDefaults", "NONE is no slot");
}

} // namespace

// The skeletons the lobby plays: each skin's and each chest's "aniDataAsset" names a skeleton
// file (read only when shown, so a missing one would show the placeholder skeleton).
void CheckSkeletonContent(const GameDatabase& db, DataProblems& out) {
    // Tests only that the file exists under the assets folder, without reading it. Problems carry
    // the skin's or chest's Name as their record, not a table label.
    const auto check = [&out](const std::string& file, const std::string& record, const std::string& name) {
        if (!std::filesystem::exists(std::filesystem::path(engine::Paths::assetsDir()) / engine::SkeletonDataCache::path(name))) {
            Add(out, file, record, "aniDataAsset", "no skeleton \"" + name + "\"");
        }
    };
    for (const Skin& skin : db.skinConfigManager.listSkin) check(db.skinConfigManager.sourceFile, skin.Name, skin.aniDataAsset);
    for (const Chest& chest : db.chestConfigManager.listChest) {
        check(db.chestConfigManager.sourceFile, chest.Name, chest.aniDataAsset);
    }
}

// The list starts empty, so problems met while loading the database are not in it. An empty result
// means that no rule here was broken.
DataProblems ContentCheck(const GameDatabase& db) {
    DataProblems out;
    CheckSkeletonContent(db, out);
    CheckHeroContent(db, out);
    CheckItemContent(db, out);
    CheckLevelContent(db, out);
    CheckRewardContent(db, out);
    CheckResourceContent(db, out);
    return out;
}
