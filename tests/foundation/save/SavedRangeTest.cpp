/*
 * Damages one stored value at a time and checks what the next start makes of it. Each case carries
 * an edit, an expectation and the key that must turn up in the log; the single parameterised test
 * starts the game, closes it, applies the edit and starts again. Depending on the case the bad
 * value is replaced by a default, pulled to the nearest bound, or kept and merely reported. The
 * expectations look at the profile's memory, at PlayerPrefManager, or at both, since the two are
 * read separately.
 */
#include "engine/core/Log.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using PP = PlayerPrefManager;

namespace {

// The save is outside input: a value the game would not write (an unknown id, a level beyond
// its table, a value of the wrong shape) reads as a value the game can play with, and the
// start says so in a warning that names the key.
struct SavedValueCase {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters and
    // digits.
    const char* name;
    // Runs while the game is closed, directly on the store.
    std::function<void(engine::Prefs&)> edit;
    // Runs after the second start. It may also read PlayerPrefManager, as the cases that ignore
    // their argument do.
    std::function<void(const DataPlayer&)> expect;
    const char* key;  // as the warning names it
};

// The fixture supplies start(), close() and profile(); the parameter supplies one damaged value.
class SavedValue : public save_test::AppRootFixture, public ::testing::WithParamInterface<SavedValueCase> {};

// The first start completes the first run, so the edit lands in a save that has been set up and
// not in an empty store.
TEST_P(SavedValue, ReadsAsAPlayableValueWithAWarningNamingItsKey) {
    start();
    close();
    // Must come after close() and before the next start(), so that the profile is built from the
    // edited value.
    GetParam().edit(engine::Prefs::instance());
    // Opened after the first start, so its messages cannot satisfy the check. The lines are
    // examined after expect(), so a warning logged by one of its reads counts too.
    engine::LogCapture log;
    start();
    GetParam().expect(profile().dataPlayer());
    bool named = false;
    for (const auto& line : log.lines()) {
        // A level other than Info will do. The key is matched as a substring, so "level_hero_1"
        // would also be found inside a longer key that begins with it.
        named = named || (line.level != engine::LogLevel::Info && line.text.find(GetParam().key) != std::string::npos);
    }
    EXPECT_TRUE(named) << "no warning names \"" << GetParam().key << "\"";
    // The damaged value must not make the save look new, which would run the first-run set-up
    // again over it.
    EXPECT_FALSE(PP::IsFirstTimePlayGame());
}

using D = const DataPlayer&;
// These three keys are each used for the edit and for the name expected in the warning, so they
// are spelled once.
constexpr const char* kHero = "keyDataSimpleUserID_HERO_CURRENT";
constexpr const char* kLoginDay = "keyDataSimpleUserLAST_DAY_REWARD_INDEX";
constexpr const char* kLoginRound = "keyDataSimpleUserNUMBER_ROUND_LOGIN";

// Hero 1 is the first of the shipped heroes; equipment 1 is a helmet, 5 a ring.
INSTANTIATE_TEST_SUITE_P(
    Values, SavedValue,
    ::testing::Values(
        SavedValueCase{"UnknownHero", [](engine::Prefs& p) { p.setInt(kHero, 99); },
                       [](D d) { EXPECT_EQ(d.idHeroCurrent, 1); }, kHero},
        SavedValueCase{"NegativeHero", [](engine::Prefs& p) { p.setInt(kHero, -1); },
                       [](D d) { EXPECT_EQ(d.idHeroCurrent, 1); }, kHero},
        SavedValueCase{"HeroAsWords", [](engine::Prefs& p) { p.setString(kHero, "archer"); },
                       [](D d) { EXPECT_EQ(d.idHeroCurrent, 1); }, kHero},
        SavedValueCase{"HeroDeleted", [](engine::Prefs& p) { p.deleteKey(kHero); },
                       [](D d) { EXPECT_EQ(d.idHeroCurrent, 1); }, kHero},
        SavedValueCase{"HeroLevelHuge", [](engine::Prefs& p) { p.setInt("level_hero_2", 2147483647); },
                       [](D d) {
                           // The largest int comes back as 100, the top hero level, from the
                           // profile and from the store's getter alike. Checking both matters
                           // because code may ask either of them.
                           EXPECT_EQ(d.levelHeroes.get(2), 100);
                           EXPECT_EQ(PP::GetLevelHero(2), 100);
                       },
                       "level_hero_2"},
        SavedValueCase{"HeroLevelNegative", [](engine::Prefs& p) { p.setInt("level_hero_1", -5); },
                       [](D d) {
                           // Below the range the value goes to the lowest level: -5 reads as 1.
                           EXPECT_EQ(d.levelHeroes.get(1), 1);
                           EXPECT_EQ(PP::GetLevelHero(1), 1);
                       },
                       "level_hero_1"},
        SavedValueCase{"EquipmentLevelPastItsTable", [](engine::Prefs& p) { p.setInt("level_equipment_1", 21); },
                       [](D d) {
                           // 21 is just one past the last level, 20, so this case catches a bound
                           // that is off by one.
                           EXPECT_EQ(d.levelEquips.get(1), 20);
                           EXPECT_EQ(PP::GetLevelEquipment(1), 20);
                       },
                       "level_equipment_1"},
        SavedValueCase{"SkillLevelZero", [](engine::Prefs& p) { p.setInt("level_skill_3", 0); },
                       [](D d) {
                           // Levels count from 1, so 0 is already out of range and reads as 1.
                           EXPECT_EQ(d.levelSkill.get(3), 1);
                           EXPECT_EQ(PP::GetLevelSkill(3), 1);
                       },
                       "level_skill_3"},
        SavedValueCase{"SkillLevelHuge", [](engine::Prefs& p) { p.setInt("level_skill_1", 1000000); },
                       [](D d) {
                           EXPECT_EQ(d.levelSkill.get(1), 20);
                           EXPECT_EQ(PP::GetLevelSkill(1), 20);
                       },
                       "level_skill_1"},
        SavedValueCase{"HighestLevelNegative", [](engine::Prefs& p) { p.setInt("current_level_HARD", -3); },
                       [](D d) { EXPECT_EQ(d.levelMaxPlayed.get(LEVEL_DIFFICULT::HARD), 1); }, "current_level_HARD"},
        SavedValueCase{"HighestLevelHuge", [](engine::Prefs& p) { p.setInt("current_level_NORMAL", 5000); },
                       [](D d) { EXPECT_EQ(d.levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL), 41); }, "current_level_NORMAL"},
        SavedValueCase{"DifficultyOfNone", [](engine::Prefs& p) { p.setInt("current_difficult", 7); },
                       [](D) { EXPECT_EQ(PP::CurrentSelectDifficult(), LEVEL_DIFFICULT::NORMAL); }, "current_difficult"},
        SavedValueCase{"SkillListAsABareNumber", [](engine::Prefs& p) { p.setInt("skill_hero_1", 2); },
                       [](D) { EXPECT_EQ(PP::GetSelectedSkill(1), (std::vector<int>{2})); }, "skill_hero_1"},
        SavedValueCase{"SkillListAsAFloat", [](engine::Prefs& p) { p.setFloat("skill_hero_1", 1.5f); },
                       [](D) { EXPECT_EQ(PP::GetSelectedSkill(1), (std::vector<int>{1, 2})); }, "skill_hero_1"},
        SavedValueCase{"EquipmentOfAnotherSlot",
                       [](engine::Prefs& p) {
                           // The ring is unlocked first so that its slot is the one thing wrong
                           // with it. The profile still holds 5 for HELMET; the odd choice is
                           // reported, not replaced. The two cases that follow behave alike: item
                           // 1 that is not owned and the unknown id 4000 stay in the profile.
                           p.setInt("unlock_equipment_5", 1);
                           p.setInt("equipment_hero_1_HELMET", 5);
                       },
                       [](D d) { EXPECT_EQ(d.equipSelect.get(1).get(EQUIPMENT_TYPE::HELMET), 5); },
                       "equipment_hero_1_HELMET"},
        SavedValueCase{"EquipmentNotOwned", [](engine::Prefs& p) { p.setInt("equipment_hero_2_HELMET", 1); },
                       [](D d) { EXPECT_EQ(d.equipSelect.get(2).get(EQUIPMENT_TYPE::HELMET), 1); },
                       "equipment_hero_2_HELMET"},
        SavedValueCase{"EquipmentOfNoRecord", [](engine::Prefs& p) { p.setInt("equipment_hero_3_RING", 4000); },
                       [](D d) { EXPECT_EQ(d.equipSelect.get(3).get(EQUIPMENT_TYPE::RING), 4000); },
                       "equipment_hero_3_RING"},
        // The shipped calendar has seven days: positions 0 to 6.
        SavedValueCase{"LoginDayPastTheCalendar", [](engine::Prefs& p) { p.setInt(kLoginDay, 7); },
                       [](D d) { EXPECT_EQ(d.indexDayRewardIndex, 0); }, kLoginDay},
        SavedValueCase{"LoginDayNegative", [](engine::Prefs& p) { p.setInt(kLoginDay, -1); },
                       [](D d) { EXPECT_EQ(d.indexDayRewardIndex, 0); }, kLoginDay},
        SavedValueCase{"LoginRoundHuge",
                       [](engine::Prefs& p) {
                           // A valid day is stored beside the bad round to show that the two are
                           // judged separately: the round falls back and day 3 stays.
                           p.setInt(kLoginDay, 3);
                           p.setInt(kLoginRound, 2147483647);
                       },
                       [](D d) {
                           // An oversized round starts again at 0 instead of being held at an
                           // upper bound, unlike the levels above.
                           EXPECT_EQ(d.numberRoundLogin, 0);
                           EXPECT_EQ(d.indexDayRewardIndex, 3);
                           // Kept as saved until a claim writes it.
                           EXPECT_EQ(engine::Prefs::instance().getInt(kLoginRound, 0), 2147483647);
                       },
                       kLoginRound},
        SavedValueCase{"LoginRoundNegative", [](engine::Prefs& p) { p.setInt(kLoginRound, -4); },
                       [](D d) { EXPECT_EQ(d.numberRoundLogin, 0); }, kLoginRound}),
    [](const ::testing::TestParamInfo<SavedValueCase>& tp) { return std::string(tp.param.name); });

} // namespace
