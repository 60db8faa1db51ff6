/*
 * Checks the popup that proposes the best owned piece for each equipment slot, from the choice
 * through the displayed stats to the confirmation. The fixture builds the popup from bare UI
 * objects, and tests overwrite database records to get exact scores. Init works out the proposals
 * and fills both texts, and OnClickConfirm then puts those proposals on, so Init has to come
 * first. The expected texts hold the hero's own stats plus the bonuses of the pieces.
 */
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/equipment/AutoEquipmentController.h"
#include "hero_screens/equipment/AutoEquipmentViewer.h"
#include "support/HeroScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace ui = engine::ui;

class AutoEquip : public HeroScreenFixture {
protected:
    // The viewer and its labels exist before the controller is added and initialised. Nothing here
    // sets autoEquipViewer, so the controller finds the viewer by itself.
    void SetUp() override {
        HeroScreenFixture::SetUp();
        engine::Object& popup = ui::createUIObject("AutoEquip", *canvas).object();
        AutoEquipmentViewer& viewer = popup.addComponent<AutoEquipmentViewer>();
        viewer.txtStatBefore = &ui::createUIObject("Before", popup).object().addComponent<ui::Text>();
        viewer.txtStatAfter = &ui::createUIObject("After", popup).object().addComponent<ui::Text>();
        viewer.btnConfirm = &ui::createUIObject("Confirm", popup).object().addComponent<ui::Button>();
        auto_ = &popup.addComponent<AutoEquipmentController>();
        auto_->InitFirst();
    }

    // Gives a piece exactly these bonuses at every level.
    static void stats(int id, int hp, int damage, int defense, float critical) {
        // This is a reference to the shared record, so the change reaches everything that looks
        // the piece up until the fixture is set up again.
        Equipment& e = piece(id);
        e.HPBonus = hp;
        e.DamBonus = damage;
        e.DefBonus = defense;
        e.CritBonus = critical;
        e.HPUp = e.DamUp = e.DefUp = e.CritUp = 0.f;
    }
    // Null when no owned piece of the slot scores above zero.
    const Equipment* best(EQUIPMENT_TYPE slot) { return auto_->GetHightestEquip(slot); }
    AutoEquipmentViewer& viewer() { return *auto_->autoEquipViewer; }

    AutoEquipmentController* auto_ = nullptr;
};

TEST_F(AutoEquip, EachSlotGetsTheOwnedPieceOfTheHighestScore) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int, int, float>> helmets; // id, hp, damage, defense, critical
        std::vector<int> owned;
        int expected; // 0: no proposal
    };
    // Helmets that a case does not mention keep their usual stats but are not owned, so they
    // cannot compete. In the tie both score 50 and piece 1 stays, which means a later candidate
    // has to be strictly better to take over.
    const Case cases[] = {
        {"a tie keeps the lower rarity", {{1, 50, 0, 0, 0.f}, {7, 50, 0, 0, 0.f}}, {1, 7}, 1},
        {"strictly more wins", {{1, 50, 0, 0, 0.f}, {7, 51, 0, 0, 0.f}}, {1, 7}, 7},
        {"a score of 0 or less is never proposed", {{1, 0, 0, 0, 0.f}, {7, -5, 0, 0, 0.f}}, {1, 7}, 0},
        {"without damage the critical counts once", {{1, 10, 0, 0, 0.9f}, {7, 10, 0, 0, 0.5f}}, {1, 7}, 1},
        // 10 + 0.05 x 10 x 1.5 = 10.75 beats 10.7.
        {"with damage 10 a critical of 0.05 adds 0.75", {{1, 0, 10, 0, 0.05f}, {7, 10.7f, 0, 0, 0.f}}, {1, 7}, 1},
        {"what is not owned is skipped", {{1, 5, 0, 0, 0.f}, {7, 500, 0, 0, 0.f}}, {1}, 1},
        {"nothing owned, nothing proposed", {{1, 5, 0, 0, 0.f}}, {}, 0},
    };
    for (const Case& c : cases) {
        // Restarting the fixture by hand clears ownership and overwritten records between cases.
        // The order keeps the calls paired with the SetUp before the body and the TearDown after
        // it.
        TearDown();
        SetUp();
        for (const auto& [id, hp, damage, defense, critical] : c.helmets) stats(id, hp, damage, defense, critical);
        for (int id : c.owned) own(id);
        const Equipment* chosen = best(EQUIPMENT_TYPE::HELMET);
        EXPECT_EQ(chosen ? chosen->ID : 0, c.expected) << c.what;
    }
}

TEST_F(AutoEquip, TheWornPieceCompetesLikeAnyOther) {
    own(1);
    own(7);
    wear(kHero, 7);
    // If worn pieces were left out, the weaker cap would be returned here.
    EXPECT_EQ(best(EQUIPMENT_TYPE::HELMET)->ID, 7);
}

TEST_F(AutoEquip, BeforeAndAfterShowTheStatsWithTheirDifferences) {
    // The Guardian: 620 HP, 44 damage, 14 defence, 4% critical at level 1.
    own(1);
    own(7);
    own(10);
    wear(kHero, 1);
    // Before is hero plus cap: 620 + 60 = 680 HP and 14 + 3 = 17 defence. After adds the
    // differences: 680 + 72 = 752, 44 + 18 = 62, 17 + 4 = 21 and 4 + 2.2 = 6.2%.
    auto_->Init();
    EXPECT_EQ(viewer().txtStatBefore->text(), "Before\n\n680\n44\n17\n4%");
    // The Iron Helm replaces the cap (+72 HP, +4 defence); the gauntlets add 18 damage and 2.2%.
    EXPECT_EQ(viewer().txtStatAfter->text(), "AFTER\n\n752 (+72)\n62 (+18)\n21 (+4)\n6.2% (+2.2%)");
}

TEST_F(AutoEquip, AStatTheProposalLowersReadsAsAFall) {
    stats(1, 0, 0, 50, 0.f);
    stats(7, 60, 0, 0, 0.f);
    own(1);
    own(7);
    wear(kHero, 1);
    // Piece 7 wins by 60 to 50 although it costs all 50 points of defence. The choice goes by the
    // total score, so a single stat may fall. Stats that stay the same get no brackets.
    auto_->Init();
    EXPECT_EQ(viewer().txtStatAfter->text(), "AFTER\n\n680 (+60)\n44\n14 (-50)\n4%");
}

TEST_F(AutoEquip, CriticalIsAPercentToOneDecimalMidpointsToEven) {
    // The configuration is handed out as const. The cast lets the test set the hero's base
    // critical directly in the shared record.
    Character& guardian = const_cast<Character&>(*GameDatabase::Instance().characterConfigManager.GetCharacterConfig(kHero));
    struct Case {
        float base, bonus; // a fraction, percent points
        const char* text;
    };
    // The two inputs use different scales: 0.05 x 100 + 2.3 = 7.3. Rounding halves upwards would
    // turn the second case into 6.3%.
    const Case cases[] = {
        {0.05f, 2.3f, "7.3%"},
        // 6.25 is exact in binary: to even.
        {0.0625f, 0.f, "6.2%"},
    };
    stats(3, 1, 0, 0, 0.f);
    own(3);
    wear(kHero, 3);
    for (const Case& c : cases) {
        guardian.Critical = c.base;
        piece(3).CritBonus = c.bonus;
        // Init reads the records afresh, so each case shows up without rebuilding the popup.
        auto_->Init();
        const std::string& before = viewer().txtStatBefore->text();
        // Critical is the last line of the text, so everything after the final line break is its
        // value.
        EXPECT_EQ(before.substr(before.rfind('\n') + 1), c.text) << c.base << " + " << c.bonus;
    }
}

TEST_F(AutoEquip, ADifferenceOfTwoRoundedCriticalsReadsShort) {
    Character& guardian = const_cast<Character&>(*GameDatabase::Instance().characterConfigManager.GetCharacterConfig(kHero));
    guardian.Critical = 0.101f;
    stats(21, 0, 0, 0, 2.4f);
    own(21);
    // Nothing is worn, so before is the hero alone at 10.1%, and the piece's 2.4 points lift it to
    // 12.5%. Its critical alone gives it a score above zero, which is enough to be proposed.
    auto_->Init();
    // 12.5 - 10.1 in doubles is 2.4000000000000004.
    EXPECT_EQ(viewer().txtStatAfter->text(), "AFTER\n\n620\n44\n14\n12.5% (+2.4%)");
}

TEST_F(AutoEquip, ConfirmPutsOnEveryProposalInSlotOrderAndLeavesTheRest) {
    for (int id : {6, 2, 1, 7}) own(id);
    wear(kHero, 7);
    wear(kHero, 22); // the claws, not owned: the glove slot gets no proposal
    std::vector<int> announced;
    menu->OnSelectEquip.add(this, [&announced](int id) { announced.push_back(id); });
    auto_->Init();
    auto_->OnClickConfirm();
    // The pieces were owned in the order 6, 2, 1, 7, so this order comes from the slots. The cap
    // is missing because the helm outscores it.
    EXPECT_EQ(announced, (std::vector<int>{7, 2, 6})) << "HELMET, ARMOR, AMULET; the worn helm announced again";
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(kHero, EQUIPMENT_TYPE::HELMET), 7);
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(kHero, EQUIPMENT_TYPE::ARMOR), 2);
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(kHero, EQUIPMENT_TYPE::AMULET), 6);
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(kHero, EQUIPMENT_TYPE::GLOVE), 22) << "no candidate: kept";
    // -1 stands for an empty slot: no ring is owned, so nothing is written there.
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(kHero, EQUIPMENT_TYPE::RING), -1);
    EXPECT_FALSE(auto_->object().activeSelf());
}

} // namespace
