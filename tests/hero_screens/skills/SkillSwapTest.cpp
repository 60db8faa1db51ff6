/*
 * Tests the panel that swaps skills between the hero's battle slots and the unlocked skills left
 * over. Init copies the stored list into lsSkillSelected and puts the other unlocked skills in
 * lsSkillReady. A first tap marks a cell and a second one swaps, unmarks or does nothing, all in
 * those working lists. Only confirm writes the result back and announces it, while cancel leaves
 * the store as it was.
 */
#include "engine/core/Templates.h"
#include "foundation/core/events/EventDispatcher.h"
#include "hero_screens/skills/PanelSwapSkillController.h"
#include "hero_screens/skills/PanelSwapSkillViewer.h"
#include "hero_screens/skills/SkillSwapItem.h"
#include "support/SkillScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kReady = "Test/SkillSwapReady";

class SkillSwap : public SkillScreenFixture {
protected:
    void SetUp() override {
        SkillScreenFixture::SetUp();
        // The builder captures this fixture to reach dress, so the template is registered anew for
        // each test and is of use only while that test runs.
        engine::Templates::add(kReady, [this](engine::Object& root) { dress(root.addComponent<SkillSwapReady>()); });
        engine::Object& panel = node(*canvas, "Swap");
        viewer = &panel.addComponent<PanelSwapSkillViewer>();
        viewer->skillSwapPrefab = kReady;
        viewer->transElementParent = &node(panel, "Ready");
        viewer->btnConfirm = &button(panel);
        viewer->btnCancel = &button(panel);
        // The index here is the position in the stored list. The first two slots are plain, while
        // the third and fourth have types of their own that open with the hero's level.
        viewer->skillSelected = {&slot<SkillSwapSelected>(panel), &slot<SkillSwapSelected>(panel),
                                 &slot<SkillSwapSlot3Item>(panel), &slot<SkillSwapSlot4Item>(panel)};
        swap = &panel.addComponent<PanelSwapSkillController>();
        swap->InitFist();
        // With the stored list 8, 9 these two unlocks give exactly two ready cells, 10 and 11.
        for (int id : {10, 11}) PlayerPrefManager::UnlockSkill(id);
    }
    void dress(SkillSwapItem& cell) {
        engine::Object& root = cell.object();
        cell.imageIcon = &image(root);
        cell.go_SelectItem = &node(root, "Mark");
        // The mark starts off, so marks() counts only what the taps turn on.
        cell.go_SelectItem->setActive(false);
    }
    // Fits the slot types, which carry a lock and a level text on top of what every swap cell has.
    template <typename Slot>
    Slot& slot(engine::Object& panel) {
        Slot& cell = node(panel, "Slot").addComponent<Slot>();
        dress(cell);
        cell.go_LockPanel = &node(cell.object(), "Lock");
        cell.txtLevelUnlockSlot = &text(cell.object());
        return cell;
    }
    SkillSwapItem& ready(int i) { return *viewer->readyCells().at(i); }
    SkillSwapSelected& slotCell(int i) { return *viewer->skillSelected[static_cast<std::size_t>(i)]; }
    // Counts marks over both groups of cells, each shown mark adding 1. Hidden ready cells are
    // left out because the viewer keeps them for later use.
    int marks() {
        int n = 0;
        for (int i = 0; i < viewer->readyCells().shown(); ++i) n += shown(ready(i).go_SelectItem.get());
        for (int i = 0; i < 4; ++i) n += shown(slotCell(i).go_SelectItem.get());
        return n;
    }
    // Reads the ids from the cells on screen, so a comparison with lsSkillReady also catches a
    // cell that was not refreshed.
    std::vector<int> readyShown() {
        std::vector<int> ids;
        for (int i = 0; i < viewer->readyCells().shown(); ++i) ids.push_back(ready(i).idSkill);
        return ids;
    }

    PanelSwapSkillViewer* viewer = nullptr;
    PanelSwapSkillController* swap = nullptr;
};

// Names a cell in the case table, where no pointer could stand yet: the ready cells are filled by
// Init within each case.
enum class Cell { Ready0, Ready1, Slot0, Slot1, Slot2 };

TEST_F(SkillSwap, MarkThenTapSwapsOnlyTheWorkingLists) {
    // Level 10 opens the third slot, so in the last case it is empty but not locked.
    setLevel(kHero, 10);
    const struct {
        const char* name;
        std::vector<int> saved;
        Cell first, second;
        std::vector<int> selected, readyIds;
        int marksLeft;
    } cases[] = {
        {"ready to slot keeps the ready position", {8, 9}, Cell::Ready1, Cell::Slot0, {11, 9}, {10, 8}, 0},
        {"slot to slot", {8, 9}, Cell::Slot0, Cell::Slot1, {9, 8}, {10, 11}, 0},
        {"slot to ready", {8, 9}, Cell::Slot1, Cell::Ready0, {8, 10}, {9, 11}, 0},
        {"ready to ready changes nothing", {8, 9}, Cell::Ready0, Cell::Ready1, {8, 9}, {10, 11}, 0},
        {"the same cell unmarks", {8, 9}, Cell::Slot0, Cell::Slot0, {8, 9}, {10, 11}, 0},
        // A stored list of one (a first run may store so few): the empty slot takes no tap.
        {"nothing goes into an empty plain slot", {8}, Cell::Ready0, Cell::Slot1, {8}, {9, 10, 11}, 1},
        {"nothing goes into an open empty slot 3", {8, 9}, Cell::Ready0, Cell::Slot2, {8, 9}, {10, 11}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own stored list. The sixth leaves a mark behind and the
        // seventh expects a single one after its first tap, so Init must clear old marks.
        store(kHero, c.saved);
        swap->Init(kHero);
        auto tap = [this](Cell cell) {
            switch (cell) {
            case Cell::Ready0: ready(0).OnClickSkill(); break;
            case Cell::Ready1: ready(1).OnClickSkill(); break;
            case Cell::Slot0: slotCell(0).OnClickSkill(); break;
            case Cell::Slot1: slotCell(1).OnClickSkill(); break;
            case Cell::Slot2: slotCell(2).OnClickSkill(); break;
            }
        };
        tap(c.first);
        EXPECT_EQ(marks(), 1);
        tap(c.second);
        // In the first case the lists start as 8, 9 and 10, 11. Marking 11 and tapping the slot of
        // 8 puts 11 in the slot and 8 where 11 was, giving 11, 9 and 10, 8.
        EXPECT_EQ(swap->lsSkillSelected, c.selected);
        EXPECT_EQ(swap->lsSkillReady, c.readyIds);
        EXPECT_EQ(readyShown(), c.readyIds);
        EXPECT_EQ(marks(), c.marksLeft);
        // Even a finished swap leaves the store alone until confirm.
        EXPECT_EQ(stored(kHero), c.saved);
    }
    // The empty plain slot shows no icon.
    store(kHero, {8});
    swap->Init(kHero);
    // An empty slot has the id -1. Its lock stays hidden, since a plain slot is open at any level.
    EXPECT_EQ(slotCell(1).idSkill, -1);
    EXPECT_FALSE(shown(&slotCell(1).imageIcon->object()));
    EXPECT_FALSE(shown(slotCell(1).go_LockPanel.get()));
}

TEST_F(SkillSwap, SlotsThreeAndFourOpenAtLevelsTenAndTwenty) {
    const struct {
        int level;
        bool lock3, lock4;
    } cases[] = {{9, true, true}, {10, false, true}, {15, false, true}, {20, false, false}};
    // Four stored skills give each slot a skill to show, so a missing icon can only come from the
    // lock.
    store(kHero, {8, 9, 10, 11});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        setLevel(kHero, c.level);
        swap->Init(kHero);
        EXPECT_EQ(shown(slotCell(2).go_LockPanel.get()), c.lock3);
        EXPECT_EQ(shown(slotCell(3).go_LockPanel.get()), c.lock4);
        EXPECT_EQ(shown(&slotCell(2).imageIcon->object()), !c.lock3);
        EXPECT_EQ(shown(&slotCell(3).imageIcon->object()), !c.lock4);
        if (c.lock3) {
            EXPECT_EQ(slotCell(2).txtLevelUnlockSlot->text(), "Lv.10");
        }
        if (c.lock4) {
            EXPECT_EQ(slotCell(3).txtLevelUnlockSlot->text(), "Lv.20");
        }
        // A locked slot takes no tap.
        slotCell(3).OnClickSkill();
        // The tap goes to the fourth slot, so it leaves a mark only at level 20.
        EXPECT_EQ(marks(), c.lock4 ? 0 : 1);
        swap->ResetItemSelect();
    }
}

TEST_F(SkillSwap, ConfirmStoresAndAnnouncesCancelDropsTheChanges) {
    int announced = 0;
    EventDispatcher::Instance().RegisterListener(EventID::ON_CHANGE_SKILL, this, [&announced](const std::any&) { ++announced; });
    swap->Init(kHero);
    // These two taps swap 8 and 9 in the working list, so cancel has a real change to drop.
    slotCell(0).OnClickSkill();
    slotCell(1).OnClickSkill();
    swap->OnClickCancel();
    EXPECT_EQ(stored(kHero), (std::vector<int>{8, 9}));
    EXPECT_EQ(announced, 0);

    swap->object().setActive(true);
    swap->Init(kHero);
    // The second Init reads the store again, so the cancelled swap has left no trace.
    EXPECT_EQ(swap->lsSkillSelected, (std::vector<int>{8, 9}));
    // Ready cell 1 holds 11, which takes the place of 8 in slot 0.
    ready(1).OnClickSkill();
    slotCell(0).OnClickSkill();
    swap->OnClickConfirm();
    // The listener refers to a local counter and must be gone before the test returns.
    EventDispatcher::Instance().RemoveListener(EventID::ON_CHANGE_SKILL, this);
    EXPECT_EQ(stored(kHero), (std::vector<int>{11, 9}));
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(swap->object().activeSelf());
}

TEST_F(SkillSwap, NoReadyCellsWhenEveryUnlockedSkillIsInASlot) {
    setLevel(kHero, 20);
    swap->Init(kHero);
    EXPECT_EQ(readyShown(), (std::vector<int>{10, 11}));
    store(kHero, {8, 9, 10, 11});
    swap->Init(kHero);
    EXPECT_TRUE(readyShown().empty());
    // Both ready cells made for 10 and 11 still exist but are hidden: the viewer reuses cells
    // instead of destroying them.
    EXPECT_EQ(viewer->readyCells().made(), 2);
}

} // namespace
