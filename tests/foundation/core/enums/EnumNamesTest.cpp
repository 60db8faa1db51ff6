/*
 * Checks the name tables behind the game's enums through toString, parseEnum and isDefined. A
 * typed test walks the whole table of each listed enum, which catches duplicates and names that do
 * not read back. Plain tests then pin chosen numbers and spellings to literals, which the round
 * trip cannot do because it compares a table with itself. The last one covers values and texts
 * that are not in the tables.
 */
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/events/EventEnums.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"
#include "foundation/core/enums/UiEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

namespace {

// Every named enum: each name reads back as its value, and names and values are unique.
template <typename E>
class EnumRoundTrip : public ::testing::Test {};

using NamedEnums = ::testing::Types<USER_DATA_SIMPLE, CHARACTER_CLASS, EQUIPMENT_TYPE, ITEM_TYPE, RARITY, STONE_TYPE,
                                    REWARD, REWARD_BUY_SKIN, TYPE_UPGRADE, CURRENCY, ID_CHEST, LEVEL_DIFFICULT, GameMode,
                                    TYPE_TAKE_DAMAGE, TypeAttackNormal, TypeAttackHero, ButtonSkill, SKILL_TYPE,
                                    MOVE_TYPE, TYPE_QUEST, TYPE_DAILY_QUEST, TYPE_DAILY_SHOP, UICanvasOrder,
                                    IndexExtraUIObject, EventID, ID_EVENT_NOTIFY>;
// An enum added to the type list gets the whole round trip without further code, provided that it
// has an EnumNames table.
TYPED_TEST_SUITE(EnumRoundTrip, NamedEnums);

TYPED_TEST(EnumRoundTrip, NamesAndValuesAreUniqueAndReadBack) {
    using E = TypeParam;
    std::set<std::string> names;
    // Values are widened to long long through the underlying type, so negative ones such as -1 for
    // EQUIPMENT_TYPE::NONE keep their sign.
    std::set<long long> values;
    for (const auto& [value, name] : EnumNames<E>::entries) {
        // insert reports false in second when the element was already there, so a repeated name or
        // value fails at its own entry.
        EXPECT_TRUE(names.insert(std::string(name)).second) << name;
        EXPECT_TRUE(values.insert(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value))).second) << name;
        EXPECT_EQ(toString(value), name);
        // parseEnum returns an optional, and an empty one never equals a value, so an unreadable
        // name fails here without being dereferenced.
        EXPECT_EQ(parseEnum<E>(name), value) << name;
        EXPECT_TRUE(isDefined(value));
    }
    EXPECT_EQ(parseEnum<E>(""), std::nullopt);
}

// A value's actual name and number beside the expected text, written as "number:name".
struct Spelling {
    std::string name;
    long long value;
    std::string expected;
};

// Takes name and number from the enum at run time: MAX_FUEL gives "MAX_FUEL" and 8, to be compared
// with "8:MAX_FUEL". Renaming or renumbering the enumerator therefore shows up as a mismatch.
template <typename E>
Spelling spell(E value, const char* expected) {
    return {toString(value), static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)), expected};
}

// Values whose numbers or (mis)spellings other code and the save format depend on.
TEST(EnumSpellingTest, NumbersAndNamesAreTheGamesOwn) {
    // The expected strings are literals on purpose. Deriving them from the enum would make every
    // row agree with itself.
    const Spelling table[] = {
        spell(USER_DATA_SIMPLE::MAX_FUEL, "8:MAX_FUEL"),
        spell(EQUIPMENT_TYPE::NONE, "-1:NONE"),
        spell(EQUIPMENT_TYPE::AMULET, "5:AMULET"),
        spell(STONE_TYPE::PURPLE, "5:PURPLE"),
        spell(REWARD::FUEL, "10:FUEL"),
        spell(REWARD_BUY_SKIN::ENEGRY, "2:ENEGRY"),
        spell(ID_CHEST::COMMOND_CHEST, "2:COMMOND_CHEST"),
        spell(ButtonSkill::JUMP_BUTON, "4:JUMP_BUTON"),
        spell(ButtonSkill::ITEM_DEFENSE, "11:ITEM_DEFENSE"),
        spell(TypeAttackHero::SKILL_10, "14:SKILL_10"),
        spell(TypeAttackHero::REVIVE, "15:REVIVE"),
        spell(TYPE_QUEST::COLLECT_GOLD, "1:COLLECT_GOLD"),
        spell(TYPE_DAILY_QUEST::UPGRADE_BOOTS, "11:UPGRADE_BOOTS"),
        spell(TYPE_DAILY_QUEST::CRAFT_COMMOND_EQUIPMENT, "15:CRAFT_COMMOND_EQUIPMENT"),
        spell(TYPE_DAILY_QUEST::PLAY_LEVEL_IN_EPIC_MODE, "33:PLAY_LEVEL_IN_EPIC_MODE"),
        spell(TYPE_DAILY_QUEST::PLAY_LEVEL_IN_HELL_MODE, "34:PLAY_LEVEL_IN_HELL_MODE"),
        spell(TYPE_DAILY_QUEST::DEFEAT_COMMOND_BOSS, "36:DEFEAT_COMMOND_BOSS"),
        spell(TYPE_DAILY_QUEST::DEFEAT_HELL_BOSS, "39:DEFEAT_HELL_BOSS"),
        spell(IndexExtraUIObject::FUEL_PACK, "15:FUEL_PACK"),
        spell(IndexExtraUIObject::CHALLENGE, "17:CHALLENGE"),
        spell(UICanvasOrder::HIGH_LIGHT_TUT, "70:HIGH_LIGHT_TUT"),
        spell(EventID::None, "0:None"),
        spell(EventID::DASH_DOWN, "7:DASH_DOWN"),
        spell(EventID::ON_AUTO_EQUIP, "31:ON_AUTO_EQUIP"),
        spell(ID_EVENT_NOTIFY::SKIN, "5:SKIN"),
    };
    for (const auto& row : table) {
        // Joining both parts into one string makes a failure show the number and the name
        // together.
        EXPECT_EQ(std::to_string(row.value) + ":" + row.name, row.expected);
    }
}

TEST(EnumSpellingTest, DailyQuestKindsRunFromZeroToThirtyNineWithoutGaps) {
    const auto& entries = EnumNames<TYPE_DAILY_QUEST>::entries;
    // The size is asserted first, since the loop alone would accept a table that stops early.
    ASSERT_EQ(entries.size(), 40u);
    // Each entry's position must equal its value, so entry 33 has to be the quest numbered 33.
    // Inserting a kind in the middle, or listing the entries in another order, breaks this.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(static_cast<int>(entries[i].first), static_cast<int>(i));
}

TEST(EnumSpellingTest, UnnamedValuesPrintAsNumbersAndNamesAreCaseSensitive) {
    EXPECT_EQ(toString(static_cast<RARITY>(7)), "7");
    // Unused numbers can lie inside the range: 6 has no name although DASH_DOWN is 7. Code that
    // loops over raw numbers has to check isDefined.
    EXPECT_EQ(toString(static_cast<EventID>(6)), "6");
    EXPECT_FALSE(isDefined(static_cast<IndexExtraUIObject>(12)));
    EXPECT_EQ(parseEnum<RARITY>("rare"), std::nullopt);
    // The text has to match exactly. Neither letter case nor a trailing blank is forgiven, so
    // callers must trim and normalise beforehand.
    EXPECT_EQ(parseEnum<RARITY>("RARE "), std::nullopt);
    EXPECT_EQ(parseEnum<LEVEL_DIFFICULT>("HELL"), LEVEL_DIFFICULT::HELL);
}

} // namespace
