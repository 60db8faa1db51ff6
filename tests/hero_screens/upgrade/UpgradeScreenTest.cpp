/*
 * Runs the whole hero screen, built from its template, to check that its panels stay in step. A
 * tap on a card, a slot or a popup button goes through the screen's hub and the menu events, and
 * the tests then read the cards, worn slots, equipment list and stat texts to see that they agree.
 * The viewed hero and the battle hero are separate states: browsing changes the first, and only
 * the select button changes the second. Items, levels and requests are mostly set up before
 * open(), since the panels read them as the screen initialises.
 */
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/equipment/AutoEquipmentController.h"
#include "hero_screens/equipment/EquipItem.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/heroes/AniHeroDemo.h"
#include "hero_screens/heroes/DetailHeroController.h"
#include "hero_screens/heroes/HeroItem.h"
#include "hero_screens/heroes/PanelHeroController.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "hero_screens/upgrade/StatsHeroController.h"
#include "hero_screens/upgrade/StatsHeroViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "support/HeroScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace ui = engine::ui;

// The hero screen from its template, set up as the panel stack sets it up on its first show.
class UpgradeScreen : public HeroScreenFixture {
protected:
    // The template brings its own hub, so the fixture's one has to go, or two hubs would answer
    // every hero change. Its listener is removed before the object is destroyed, so the event
    // keeps no handler on a dead object.
    void SetUp() override {
        HeroScreenFixture::SetUp();
        menu->OnChangeHeroSelect.remove(hub, &UpgradeController::OnClickChangePanelHero);
        engine::Object::destroy(&hub->object());
    }

    // Must run before listed(), card() or statText(), which all go through the screen pointer it
    // sets. Both steps are needed: instantiating makes the objects, and InitFirst readies them.
    UpgradeController& open() {
        engine::Object* made = engine::Templates::instantiate(HeroScreenTemplates::UPGRADE, canvas);
        screen = made->getComponent<UpgradeController>();
        screen->InitFirst();
        return *screen;
    }
    // Counts a cell only if it exists and is active, so empty or hidden cells don't appear, and
    // the ids keep the order of the cells.
    std::vector<int> listed() {
        std::vector<int> ids;
        for (const auto& cell : screen->skillAndInventoryController->equipController->equipmentViewer->equipItems) {
            if (cell && cell->object().activeSelf()) ids.push_back(cell->idEquip);
        }
        return ids;
    }
    // Looks the card up by hero id rather than by position, so the tests don't depend on card
    // order. An absent hero throws and fails the test at once.
    HeroItem& card(int hero) {
        for (const auto& c : screen->panelHeroController->listHeroElements) {
            if (c->idHero == hero) return *c;
        }
        throw std::logic_error("no card");
    }
    // Takes a pointer to a member of the viewer, so one helper reads whichever stat text the test
    // names.
    const std::string& statText(engine::Ref<ui::Text> StatsHeroViewer::*field) {
        return (screen->statHeroController->statsHeroViewer.get()->*field)->text();
    }

    UpgradeController* screen = nullptr;
};

TEST_F(UpgradeScreen, OpensOnTheBattleHeroWithTheEquipmentTab) {
    own(1);
    UpgradeController& screenHub = open();
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 1);
    EXPECT_EQ(screenHub.panelHeroController->listHeroElements.size(), 3u);
    EXPECT_TRUE(card(1).iconCurrentHero->activeSelf());
    EXPECT_TRUE(card(1).iconSelectHero->activeSelf());
    // The selected hero's card puts "Lv." before the level, while the other cards show the bare
    // number.
    EXPECT_EQ(card(1).txtLevelHero->text(), "Lv.1");
    EXPECT_EQ(card(2).txtLevelHero->text(), "1");
    EXPECT_EQ(screenHub.detailHeroController->txtNameHero->text(), "Paladin");
    EXPECT_EQ(statText(&StatsHeroViewer::txtHp), "500");
    EXPECT_TRUE(screenHub.skillAndInventoryController->btnInventory->isOn());
    EXPECT_EQ(listed(), std::vector<int>{1});
}

TEST_F(UpgradeScreen, TappingACardViewsThatHeroOnEveryPanelButKeepsTheBattleHero) {
    own(7);
    wear(2, 7);
    UpgradeController& screenHub = open();
    card(2).btnChooseHero->onClick();
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 2);
    EXPECT_TRUE(card(2).iconSelectHero->activeSelf());
    EXPECT_FALSE(card(1).iconSelectHero->activeSelf());
    EXPECT_TRUE(card(1).iconCurrentHero->activeSelf()) << "the battle hero is still the Paladin";
    EXPECT_EQ(screenHub.detailHeroController->txtNameHero->text(), "Guardian");
    EXPECT_EQ(screenHub.detailHeroController->equipments[EQUIPMENT_TYPE::HELMET]->idEquip, 7);
    // The Guardian's own 620 health plus 132 from the worn piece 7. The Paladin's 500 here would
    // mean the stats panel had not followed the tap.
    EXPECT_EQ(statText(&StatsHeroViewer::txtHp), "752");
    EXPECT_TRUE(listed().empty()) << "the Guardian wears the one piece owned";
    EXPECT_EQ(player().idHeroCurrent, 1);
    screenHub.statHeroController->statsHeroViewer->btnSelectHero->onClick();
    EXPECT_EQ(player().idHeroCurrent, 2);
    EXPECT_TRUE(card(2).iconCurrentHero->activeSelf());
    EXPECT_FALSE(card(1).iconCurrentHero->activeSelf());
}

TEST_F(UpgradeScreen, AnEmptyWornSlotFiltersTheListToItsSlot) {
    own(1);
    own(2);
    UpgradeController& screenHub = open();
    EXPECT_EQ(listed(), (std::vector<int>{1, 2}));
    screenHub.detailHeroController->equipments[EQUIPMENT_TYPE::ARMOR]->btnEquip->onClick();
    // Piece 1 is a helmet, so the armor filter drops it and leaves piece 2.
    EXPECT_EQ(listed(), std::vector<int>{2});
    EXPECT_EQ(screenHub.skillAndInventoryController->equipController->EquipmentType, EQUIPMENT_TYPE::ARMOR);
}

TEST_F(UpgradeScreen, EquippingFromTheListShowsItWornUpdatesTheStatsAndClosesThePopup) {
    own(1);
    UpgradeController& screenHub = open();
    screenHub.skillAndInventoryController->equipController->equipmentViewer->equipItems.front()->btnEquip->onClick();
    PanelDetailEquipController& detail = *screenHub.detailEquipController;
    ASSERT_TRUE(detail.object().activeSelf());
    EXPECT_EQ(detail.idEquip, 1);
    detail.OnClickSelect();
    EXPECT_FALSE(detail.object().activeSelf());
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(screenHub.detailHeroController->equipments[EQUIPMENT_TYPE::HELMET]->idEquip, 1);
    // The helmet adds 60 to the Paladin's 500. Taking it off below must bring back exactly 500, so
    // no bonus may linger after removal.
    EXPECT_EQ(statText(&StatsHeroViewer::txtHp), "560");
    // The worn cell opens the worn piece's popup; removing it there empties the slot again.
    screenHub.detailHeroController->equipments[EQUIPMENT_TYPE::HELMET]->btnEquip->onClick();
    ASSERT_TRUE(screenHub.equipSelectedController->object().activeSelf());
    screenHub.equipSelectedController->OnClickRemove();
    EXPECT_EQ(screenHub.detailHeroController->equipments[EQUIPMENT_TYPE::HELMET]->idEquip, 0);
    EXPECT_EQ(listed(), std::vector<int>{1});
    EXPECT_EQ(statText(&StatsHeroViewer::txtHp), "500");
}

TEST_F(UpgradeScreen, AutoEquipOpensFromTheListAndItsConfirmDressesTheViewedHero) {
    // Pieces 1 and 7 compete for the helmet slot and piece 4 is alone for the glove slot. The
    // confirm picks 7 over 1, which leaves 1 as the only unworn piece in the list.
    for (int id : {1, 7, 4}) own(id);
    UpgradeController& screenHub = open();
    screenHub.skillAndInventoryController->equipController->OnAutoEquip();
    ASSERT_TRUE(screenHub.autoEquipController->object().activeSelf());
    screenHub.autoEquipController->OnClickConfirm();
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(1, EQUIPMENT_TYPE::HELMET), 7);
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(1, EQUIPMENT_TYPE::GLOVE), 4);
    EXPECT_EQ(listed(), std::vector<int>{1});
    EXPECT_FALSE(screenHub.autoEquipController->object().activeSelf());
}

TEST_F(UpgradeScreen, ANewHeroAnnouncedBeforeTheFirstOpeningIsTheOneViewed) {
    // A nonzero id here takes precedence over the battle hero, which is otherwise the one the
    // screen opens on. It must be set before open(), and hiding the screen puts it back to 0.
    Context::idCurrentHero = 3;
    UpgradeController& screenHub = open();
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 3);
    EXPECT_EQ(screenHub.detailHeroController->txtNameHero->text(), "Daveva");
    // The request holds through the opening's refreshes and ends when the screen closes.
    screenHub.Refresh();
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 3);
    screenHub.object().setActive(false);
    EXPECT_EQ(Context::idCurrentHero, 0);
}

TEST_F(UpgradeScreen, EveryShowStartsOverAndEveryHideReplaysTheLobbyEntrance) {
    int entrances = 0;
    EventGlobalManager::Instance().delegateShowHeroAppear.add(this, [&entrances] { ++entrances; });
    UpgradeController& screenHub = open();
    card(3).btnChooseHero->onClick();
    // Hero 3 and the skill tab both differ from the opening state, so the checks after the next
    // show can pass only if the screen really resets them.
    screenHub.skillAndInventoryController->btnSkill->setIsOn(true);
    screenHub.object().setActive(false);
    EXPECT_EQ(entrances, 1);
    screenHub.object().setActive(true);
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 1);
    EXPECT_TRUE(screenHub.skillAndInventoryController->btnInventory->isOn());
    EXPECT_FALSE(screenHub.skillAndInventoryController->btnSkill->isOn());
}

TEST_F(UpgradeScreen, ADestroyedScreenLeavesNoListenerBehind) {
    // These counts are taken before the screen exists, because the fixture may have listeners of
    // its own. The later check for a higher count proves that the screen did subscribe, without
    // which returning to the old count would mean nothing.
    const std::size_t heroes = menu->OnChangeHeroSelect.count();
    const std::size_t selects = menu->OnSelectEquip.count();
    const std::size_t gold = PlayerPrefManager::UpdateData.count();
    UpgradeController& screenHub = open();
    frames(1);
    EXPECT_GT(menu->OnChangeHeroSelect.count(), heroes);
    engine::Object::destroy(&screenHub.object());
    frames(1);
    EXPECT_EQ(menu->OnChangeHeroSelect.count(), heroes);
    EXPECT_EQ(menu->OnSelectEquip.count(), selects);
    EXPECT_EQ(menu->OnRemoveEquip.count(), 0u);
    EXPECT_EQ(menu->OnUpgradeEquip.count(), 0u);
    EXPECT_EQ(menu->OnUpdateHero.count(), 0u);
    EXPECT_EQ(PlayerPrefManager::UpdateData.count(), gold);
    int heard = 0;
    // This dispatcher is probed by posting the event. A handler left by the screen would now run
    // against a destroyed object.
    EventDispatcher::Instance().RegisterListener(EventID::ON_AUTO_EQUIP, this, [&heard](const std::any&) { ++heard; });
    EventDispatcher::Instance().PostEvent(EventID::ON_AUTO_EQUIP);
    EXPECT_EQ(heard, 1) << "only the test's own listener is left";
}

TEST_F(UpgradeScreen, ThePreviewRestartsNoLoopAndReturnsToIdleAfterAOneShot) {
    UpgradeController& screenHub = open();
    AniHeroDemo& preview = *screenHub.aniHeroDemo;
    ui::SkeletonGraphic& graphic = *preview.aniHero;
    // Fixes the skeleton so that the animation names expected below belong to a known set.
    graphic.setSkeletonData("hero_paladin");
    preview.Idle();
    // The entry is kept to compare its address: a restarted loop would put a new entry on the
    // track, even though the animation name would be the same.
    const engine::TrackEntry* idle = graphic.state().getCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(preview.stringCurrentAni, "idle");
    preview.Idle();
    EXPECT_EQ(graphic.state().getCurrent(0), idle) << "the same loop is not restarted";
    preview.Win();
    EXPECT_EQ(graphic.state().getCurrent(0)->animationName(), "win");
    ASSERT_NE(graphic.state().getCurrent(0)->next(), nullptr);
    EXPECT_EQ(graphic.state().getCurrent(0)->next()->animationName(), "idle");
    // The name is cleared although idle is already queued behind the win, so it reports neither of
    // them during a one-shot.
    EXPECT_TRUE(preview.stringCurrentAni.empty());
    std::vector<std::string> played;
    // A tap may play any of the four names, so the test collects many. If they are equally likely,
    // the chance of missing a given one in 40 taps is (3/4)^40, about 1 in 100,000. Calling Idle
    // first makes every tap start from the same state.
    for (int i = 0; i < 40; ++i) {
        preview.Idle();
        preview.OnClickHero();
        played.push_back(graphic.state().getCurrent(0)->animationName());
    }
    for (const char* name : {"attack1", "attack2", "attack3", "idle"}) {
        EXPECT_NE(std::find(played.begin(), played.end(), name), played.end()) << name;
    }
}

} // namespace

namespace {

TEST_F(UpgradeScreen, AStoredSkinThatIsUnknownOrAnotherHerosShowsTheDefaultSkin) {
    UpgradeController& screenHub = open();
    ui::SkeletonGraphic& graphic = *screenHub.aniHeroDemo->aniHero;
    // The result is dereferenced unchecked, so only ids in the skin table may be passed: the shown
    // ones, 1 and 2, never 999.
    const auto skeletonOf = [](int idSkin) { return GameDatabase::Instance().skinConfigManager.GetSkinConfig(idSkin)->aniDataAsset; };
    struct Case {
        int saved;
        int shown;
    };
    // Skin 2 is the Paladin's own, 1 his default; 4 is the Guardian's; 999 is in no table.
    for (const Case c : {Case{2, 2}, Case{4, 1}, Case{999, 1}}) {
        profile().UpdateSkinSelect(1, c.saved);
        // Hero 1 is already the viewed hero; viewing him again makes the preview read the skin
        // just saved.
        view(1);
        EXPECT_EQ(graphic.skeletonDataName(), skeletonOf(c.shown)) << c.saved;
        EXPECT_EQ(PlayerPrefManager::GetSkinHero(1), c.saved) << "the save is left as it is";
    }
}

} // namespace
