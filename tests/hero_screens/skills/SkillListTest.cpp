/*
 * Checks the hero's skill list with cells built from a template registered in code. Tests prepare
 * levels, unlocks and gold, view a hero or dispatch a menu event, then read the cells and the
 * stored battle list. The main concern is when a skill enters that list by itself: on a level that
 * opens a slot, or on an unlock while a slot is free. A counter of OnSelectedSkill relays tells
 * the two apart, since in these cases only the level path relays.
 */
#include "engine/core/Templates.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "hero_screens/skills/PanelSkillController.h"
#include "hero_screens/skills/SkillItem.h"
#include "support/SkillScreenFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr const char* kCell = "Test/SkillItem";

class SkillList : public SkillScreenFixture {
protected:
    void SetUp() override {
        SkillScreenFixture::SetUp();
        // The builder dresses one cell on the root it is handed. It is registered before the list
        // is set up, under the same name the list gets as its prefab.
        engine::Templates::add(kCell, [](engine::Object& root) {
            SkillItem& cell = root.addComponent<SkillItem>();
            auto part = [&root](const char* name) { return &engine::ui::createUIObject(name, root).object(); };
            cell.go_choose = part("Choose");
            cell.panelLock = part("Lock");
            cell.go_LevelSkill = part("Level");
            cell.objectNotify = part("Notify");
            cell.txtLevelSkill = &part("LevelText")->addComponent<engine::ui::Text>();
            cell.txtLevelUnlock = &part("UnlockText")->addComponent<engine::ui::Text>();
        });
        engine::Object& root = node(*canvas, "Skills");
        list = &root.addComponent<PanelSkillController>();
        list->skillItemPrefab = kCell;
        list->transElementParent = &node(root, "Content");
        list->InitFirst();
        // Counting starts after InitFirst, so only relays from the test's own steps are counted.
        menu->OnSelectedSkill.add(this, [this] { ++selectedRelays; });
    }
    void TearDown() override {
        menu->OnSelectedSkill.remove(this);
        SkillScreenFixture::TearDown();
    }
    // Looks at shown cells only, as a hidden one may still carry the id of an earlier hero's
    // skill. A miss fails the test but returns the first cell, since a reference has to be
    // returned.
    SkillItem& cellOf(int idSkill) {
        for (int i = 0; i < list->cells().shown(); ++i) {
            if (list->cells().at(i)->idSkill == idSkill) return *list->cells().at(i);
        }
        ADD_FAILURE() << "no cell for skill " << idSkill;
        return *list->cells().at(0);
    }

    PanelSkillController* list = nullptr;
    int selectedRelays = 0;
};

struct FillCase {
    const char* name;
    int level;
    // Nothing: the key was never stored.
    std::optional<std::vector<int>> saved;
    std::vector<int> unlocked;
    // 0: the hero reaches the level; else the skill unlocked.
    int unlock;
    std::vector<int> expected;
    // Expected OnSelectedSkill relays: 1 when a new level fills a slot, 0 when an unlock does,
    // even though the list grows then too.
    int relays;
};

// GoogleTest finds this by overload and prints the case's name on a failure instead of the
// struct's bytes.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class SlotFill : public SkillList, public ::testing::WithParamInterface<FillCase> {};

// The Guardian's skills: 8 and 9 from level 1, 10 from 5, 11 from 10, 12 (60 gems) from 15,
// 13 from 20, 14 (150 gems) from 30.
TEST_P(SlotFill, TheBattleListTakesUnlockedSkillsWhereASlotIsFree) {
    const FillCase& c = GetParam();
    setLevel(kHero, c.level);
    // A missing key is a case of its own, not the same as a stored empty list.
    if (c.saved) store(kHero, *c.saved);
    else engine::Prefs::instance().deleteKey("skill_hero_2");
    // The unlocks are saved before the dispatch, so the handler finds them when it looks for a
    // skill to add.
    for (int id : c.unlocked) PlayerPrefManager::UnlockSkill(id);
    view(kHero);
    if (c.unlock == 0) menu->OnUpdateHero.dispatch(kHero);
    else menu->OnUnlockSkill.dispatch(c.unlock);
    EXPECT_EQ(stored(kHero), c.expected);
    EXPECT_EQ(selectedRelays, c.relays);
    // Every cell's slot mark follows the list, the unlocked skill's too.
    for (int i = 0; i < list->cells().shown(); ++i) {
        const SkillItem& cell = *list->cells().at(i);
        const bool inList = std::find(c.expected.begin(), c.expected.end(), cell.idSkill) != c.expected.end();
        EXPECT_EQ(shown(cell.go_choose.get()), inList && c.level >= cell.skill->LevelUnlock) << "skill " << cell.idSkill;
    }
}

// A hero has two slots, a third from level 10 and a fourth from 20. At level 10 the list 8, 9 has
// room for one, so 10 joins. At level 20 the list 8, 9, 10 takes 11, the first unlocked skill not
// yet in it, and 13 stays out because the list is full. Level 11 opens no slot, so nothing is
// added although the third is free. At level 5 even a fresh unlock finds both slots taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotFill,
    ::testing::Values(FillCase{"LevelTenWithAThirdSkill", 10, std::vector<int>{8, 9}, {10}, 0, {8, 9, 10}, 1},
                      FillCase{"LevelTenWithNone", 10, std::vector<int>{8, 9}, {}, 0, {8, 9}, 0},
                      FillCase{"LevelElevenFillsNothing", 11, std::vector<int>{8, 9}, {10}, 0, {8, 9}, 0},
                      FillCase{"LevelTwentyFillsTheFourth", 20, std::vector<int>{8, 9, 10}, {10, 11, 13}, 0, {8, 9, 10, 11}, 1},
                      FillCase{"AnUnlockWithRoom", 15, std::vector<int>{8, 9}, {12}, 12, {8, 9, 12}, 0},
                      FillCase{"AnUnlockWhenFull", 5, std::vector<int>{8, 9}, {10}, 10, {8, 9}, 0},
                      FillCase{"ADuplicateIsNotAppended", 10, std::vector<int>{8, 9}, {}, 9, {8, 9}, 0},
                      // "1:2" are the Paladin's: the Guardian's own first two stand in for them.
                      FillCase{"AHeroWithNoStoredList", 10, std::nullopt, {10}, 10, {8, 9, 10}, 0}),
    [](const ::testing::TestParamInfo<FillCase>& tp) { return std::string(tp.param.name); });

TEST_F(SkillList, ACellPerSkillOfTheViewedHeroWithItsLockAndLevel) {
    // Level 6 lies between skill 10, open from 5, and skill 11, open from 10, so one cell is free
    // and the next is locked with its level on it.
    setLevel(kHero, 6);
    view(kHero);
    ASSERT_EQ(list->cells().shown(), 7);
    EXPECT_FALSE(shown(cellOf(10).panelLock.get()));
    EXPECT_TRUE(shown(cellOf(11).panelLock.get()));
    EXPECT_EQ(cellOf(11).txtLevelUnlock->text(), "10");
    EXPECT_EQ(cellOf(8).txtLevelSkill->text(), "1");
    // The Paladin has as many; a hero with fewer would hide the rest.
    view(1);
    EXPECT_EQ(list->cells().shown(), 7);
    // The first cell now carries the other hero's first skill, which shows that the cells were
    // filled again.
    EXPECT_EQ(list->cells().at(0)->idSkill, 1);
}

struct BadgeCase {
    const char* name;
    int skillLevel;
    bool unlocked;
    // Gold missing from the price: 1 is one short, 0 is exact, and -100000 means 100000 more than
    // the price.
    int goldLessPrice;
    bool lit;
};

TEST_F(SkillList, TheCellBadgeLightsFromGoldEqualToThePriceBelowTheTopLevel) {
    const BadgeCase cases[] = {
        {"gold equal to the price", 3, true, 0, true},
        {"one gold short", 3, true, 1, false},
        {"at level 20", 20, true, -100000, false},
        {"a locked skill", 1, false, -100000, false},
    };
    const int idSkill = 10;
    view(kHero);
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        while (player().levelSkill.get(idSkill, 1) < c.skillLevel) profile().UpdateLevelSkill(idSkill);
        if (c.unlocked) PlayerPrefManager::UnlockSkill(idSkill);
        const int price = skill(idSkill).GetPriceUpgrade(player().levelSkill.get(idSkill, 1));
        setGold(price - c.goldLessPrice);
        // Nothing is called between setting the gold and this check, so the list must have
        // refreshed the badge itself.
        EXPECT_EQ(shown(cellOf(idSkill).objectNotify.get()), c.lit);
    }
    // Fixes the price behind the first two cases: at level 3, 900 gold lights the badge and 899
    // does not.
    EXPECT_EQ(skill(idSkill).GetPriceUpgrade(3), 900);
}

TEST_F(SkillList, ATapOpensTheSkillsDetail) {
    view(kHero);
    std::vector<int> opened;
    menu->OnOpenDetailSkill.add(this, [&opened](int id) { opened.push_back(id); });
    cellOf(9).OnClickSkill();
    // The handler holds a reference to the local vector, so it is removed before that vector goes
    // out of scope.
    menu->OnOpenDetailSkill.remove(this);
    EXPECT_EQ(opened, std::vector<int>{9});
}

} // namespace
