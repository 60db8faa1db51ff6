/*
 * Compares the game's constants with literals written out here: display texts and keys, unlock
 * levels, energy, gold and gem figures, and the tables that convert one enum to another. The text
 * and threshold tests run over tables of rows, so one wrong entry does not hide the others. The
 * conversion test also fixes what a lookup of a missing key does, which is to log an error and
 * return an empty value.
 */
#include "engine/core/Log.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/core/enums/GameString.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The label is printed on failure. The two texts are compared by content and length, so a lost
// trailing blank counts as a difference.
struct TextRow {
    const char* what;
    std::string_view actual;
    std::string_view expected;
};

// Texts that are easy to mistype: trailing blanks, odd spellings, look-alike values, and the
// notification texts written out byte by byte.
TEST(GameTextTest, TextsAreExactlyTheGamesOwn) {
    // A hex escape in a C++ literal runs on for as long as hex digits follow, so the blank after
    // each byte group also ends the escape. Placeholders such as {0} are part of the stored text
    // and are compared unfilled. Some names and values differ by one: SKILL_8 maps to "skill7" and
    // SKILL_9 to "skill8", and index 1 of the zone names holds "Zone 2". Aligning them would fail
    // these rows.
    const TextRow table[] = {
        {"fuel title", GameString::NOTI_FUEL_TITLE,
         "\xF0\x9F\x94\xA5 \xF0\x9F\x94\xA5 \xF0\x9F\x94\xA5 ENOUGH ENERGY TO FIGHT "},
        {"fuel content", GameString::NOTI_FUEL_CONTENT,
         "You have {0} energy. Let's FIGHT \xE2\x9A\x94 \xE2\x9A\x94 \xE2\x9A\x94 "},
        {"new day title", GameString::NOTI_NEW_DAY_TITLE,
         "\xF0\x9F\x8E\x81 \xF0\x9F\x8E\x81 \xF0\x9F\x8E\x81 New day - New Reward"},
        {"free chest title", GameString::NOTI_FREE_CHEST_TITLE,
         "\xF0\x9F\x92\x8E \xF0\x9F\x92\x8D \xF0\x9F\x92\xB0 Free Chest with many rewards"},
        {"craft title", GameString::NOTI_CRAFT_TITLE, "Completed Craft \xF0\x9F\x94\xA8 \xF0\x9F\x94\xAA"},
        {"energy title", GameString::NOT_ENOUGH_ENEGRY_TITLE, "NOT ENOUGH ENEGRY"},
        {"quiet key", GameString::QUIET_MODE, "quite_mod"},
        {"fight", GameString::FIGHT, "FIGHT!"},
        {"loading", GameString::LOADING, "Loading..."},
        {"craft format", GameString::CRAFT_TIME_FORMAT, "TIME CRAFT: <COLOR=ORANGE>{0}</COLOR>"},
        {"to space", GameString::STRING_TO_SPACE, " - "},
        {"bullet tag", GameConst::GameTag::BULLET, "EnemyBullet"},
        {"skill 8 animation", GameConst::SkillAni::SKILL_8, "skill7"},
        {"skill 9 animation", GameConst::SkillAni::SKILL_9, "skill8"},
        {"hero 2 dash", GameConst::SoundKey::HERO_2_DASH, "dash_char1"},
        {"endless scene", GameConst::GameScene::SCENE_NAME_ENDLESS, "GamePlayEndless"},
        {"menu music", GameConst::MusicKey::MAIN_MENU, "music_bg"},
        {"chest pre-open", GameConst::Chest::ANI_CHEST_PRE_OPEN, "pre-open"},
        {"zone 2", GameConst::NAME_ZONE[1], "Zone 2 - Graveyard"},
        {"confirm box", GameConfig::GamePath::CONFIRM_BOX, "Prefabs/Panel/ConfirmBox"},
        {"energy skin bonus", GameEnumConverts::CONVERT_REWARD_BUY_SKIN_TO_DES[REWARD_BUY_SKIN::ENEGRY],
         "-{0}%enegry needed to play"},
    };
    for (const auto& row : table) EXPECT_EQ(row.actual, row.expected) << row.what;
}

// A difficulty is open when the level is at least its threshold. The two levels in a row are
// neighbours, so together they fix the number: for HARD, 2 < need and 3 >= need leave just 3.
TEST(GameConstTest, DifficultyOpensAtItsNormalLevel) {
    struct Row {
        LEVEL_DIFFICULT difficulty;
        int closedAt;
        int openAt;
    };
    const Row table[] = {
        {LEVEL_DIFFICULT::HARD, 2, 3},
        {LEVEL_DIFFICULT::HELL, 4, 5},
        {LEVEL_DIFFICULT::EPIC, 9, 10},
    };
    for (const auto& row : table) {
        const int need = GameConst::LEVEL_UNLOCK[row.difficulty];
        EXPECT_LT(row.closedAt, need) << toString(row.difficulty);
        EXPECT_GE(row.openAt, need) << toString(row.difficulty);
    }
    // A threshold of 0 means that no level has to be reached first.
    EXPECT_EQ(GameConst::LEVEL_UNLOCK[LEVEL_DIFFICULT::NORMAL], 0);
}

TEST(GameConstTest, EnergyAndGoldPerLevelFollowTheirTables) {
    // These arrays are indexed by the enum's number, so renumbering the difficulties would
    // silently pick other entries.
    const auto hell = static_cast<std::size_t>(LEVEL_DIFFICULT::HELL);
    // The cost is the entry for the level plus a surcharge for the difficulty, which comes to 13
    // here.
    EXPECT_EQ(GameConst::FUEL::FUEL_MINUS[1] + GameConst::FUEL::FUEL_BETWEEN_2_MODE[hell], 13);
    const auto epic = static_cast<std::size_t>(LEVEL_DIFFICULT::EPIC);
    const int level = 7;
    // Gold is a base plus a step for each level after the first: level 7 adds six steps, and level
    // 1 would get the base alone.
    EXPECT_EQ(GameConst::BonusLevelDifficult::COIN_REWARD[epic] +
                  GameConst::BonusLevelDifficult::COIN_STEP[epic] * (level - 1),
              1980);
    // An hour of crafting left costs 21 gems: the float nearest 1/180 is a hair above it.
    EXPECT_EQ(GameConst::GEM_PER_SECOND, 1.f / 180.f);
    // The cast drops the fraction before one is added. A product just under 20 would be cut to 19
    // and give 20 gems instead of 21, so the rounding of the constant matters.
    EXPECT_EQ(static_cast<int>(3600 * GameConst::GEM_PER_SECOND) + 1, 21);
    EXPECT_FALSE(GameConst::Project::PACKAGE_NAME.empty());
}

TEST(GameEnumConvertsTest, TablesMapTheirKeysAndLogMissingOnes) {
    using namespace GameEnumConverts;
    EXPECT_EQ(CONVERT_MODE_PLAYE_TO_PLAY_LEVEL_QUEST[LEVEL_DIFFICULT::HELL], TYPE_DAILY_QUEST::PLAY_LEVEL_IN_HELL_MODE);
    EXPECT_EQ(CONVERT_MODE_PLAYE_TO_DEFEAT_BOSS_QUEST[LEVEL_DIFFICULT::EPIC], TYPE_DAILY_QUEST::DEFEAT_EPIC_BOSS);
    EXPECT_EQ(CONVERT_EQUIP_TO_DAILY_QUEST[EQUIPMENT_TYPE::BOOT], TYPE_DAILY_QUEST::UPGRADE_BOOTS);
    EXPECT_EQ(CONVERT_RARITY_TO_DAILY_QUEST[RARITY::COMMON], TYPE_DAILY_QUEST::CRAFT_COMMOND_EQUIPMENT);
    EXPECT_EQ(CONVERT_REWARD_TO_STONE[REWARD::TIER_III_STONE], RARITY::SUPER_RARE);
    EXPECT_EQ(CONVER_ATTACK_NORMAL_TO_ATTACK_COMMOND[TypeAttackNormal::ATTACK_NORMAL_3], TypeAttackHero::ATTACK_NORMAL_3);
    // Skill slots are counted from zero in the array but from one in the button names, so index 3
    // gives slot 4.
    EXPECT_EQ(CONVER_SKILL_ARRAY_TO_ID_BUTTON_SKILL[3], ButtonSkill::SLOT_SKILL_4);
    EXPECT_EQ(CONVERT_REWARD_TO_NAME[REWARD::ARMOR_UP], "Defense Potion");
    // The index is separate from the enum's own number: FUEL is 10 as a REWARD but 2 in this
    // table.
    EXPECT_EQ(CONVERT_REWARD_TO_INDEX[REWARD::FUEL], 2);

    struct Absent {
        const char* what;
        bool present;
    };
    // Presence is asked through contains, which leaves the lookup operator and its error path out
    // of this part.
    const Absent absent[] = {
        {"name of FUEL", CONVERT_REWARD_TO_NAME.contains(REWARD::FUEL)},
        {"index of KEY", CONVERT_REWARD_TO_INDEX.contains(REWARD::KEY)},
        {"quest of NONE slot", CONVERT_EQUIP_TO_DAILY_QUEST.contains(EQUIPMENT_TYPE::NONE)},
        {"stone of GOLD", CONVERT_REWARD_TO_STONE.contains(REWARD::GOLD)},
        {"skin text of NONE", CONVERT_REWARD_BUY_SKIN_TO_DES.contains(REWARD_BUY_SKIN::NONE)},
    };
    for (const auto& row : absent) EXPECT_FALSE(row.present) << row.what;

    // Capturing starts after the lookups above, so the count at the end covers the two misses
    // below and nothing else.
    engine::LogCapture log;
    EXPECT_EQ(CONVERT_REWARD_TO_NAME[REWARD::FUEL], "");
    // A miss reads as 0, which looks like an ordinary index. Callers that need to tell the two
    // apart have to ask contains first.
    EXPECT_EQ(CONVERT_REWARD_TO_INDEX[REWARD::KEY], 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

} // namespace
