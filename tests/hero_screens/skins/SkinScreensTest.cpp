/*
 * Tests the skin tab and its detail popup together, since a purchase or choice in the popup must
 * show in the list's cells as well. A locked skin is bought with gems, or claimed once enough
 * videos were watched or all its equipment pieces are owned. The fixture builds the list first and
 * then the popup, and open puts a skin in the popup as often as a test needs. Some tests edit the
 * shared skin data to reach cases the shipped skins lack. Results are read from the cells, the
 * popup's buttons, the saved values and the analytics.
 */
#include "engine/core/Templates.h"
#include "engine/services/Network.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "hero_screens/skins/ItemEquipCollect.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "hero_screens/skins/PanelDetailSkinViewer.h"
#include "hero_screens/skins/PanelSkinController.h"
#include "hero_screens/skins/PanelUnlockByEquipController.h"
#include "hero_screens/skins/SkinItem.h"
#include "support/SkillScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kSkinCell = "Test/SkinItem";
constexpr const char* kEquipCell = "Test/ItemEquipCollect";

// The shipped skins: 1, 4 and 7 are the heroes' own; 2 (300 gems), 3 (5 videos) are the
// Paladin's, 5 (six pieces, 7 to 12) and 6 (400 gems) the Guardian's.
class Skins : public SkillScreenFixture {
public:
    // The case table's lambdas hold a plain Skins&, and a derived test class may not reach a
    // protected member through a reference to its base. This public call gives them a way in.
    void ownPiece(int id) { own(id); }

protected:
    void SetUp() override {
        SkillScreenFixture::SetUp();
        engine::Templates::add(kSkinCell, [](engine::Object& root) {
            SkinItem& cell = root.addComponent<SkinItem>();
            auto part = [&root](const char* name) { return &engine::ui::createUIObject(name, root).object(); };
            cell.iSkin = &part("Icon")->addComponent<engine::ui::Image>();
            cell.goSelected = part("Selected");
            cell.goSelect = part("Select");
            cell.goUnlock = part("Unlock");
            cell.goClaim = part("Claim");
            cell.goHighlight = part("Highlight");
        });
        // Each piece has two faces: goCollect while it is missing and goCollected once it is
        // owned.
        engine::Templates::add(kEquipCell, [](engine::Object& root) {
            ItemEquipCollect& cell = root.addComponent<ItemEquipCollect>();
            cell.goCollect = &engine::ui::createUIObject("Collect", root).object();
            cell.goCollected = &engine::ui::createUIObject("Collected", root).object();
        });
        engine::Object& tab = node(*canvas, "Skins");
        list = &tab.addComponent<PanelSkinController>();
        list->skinItemPrefab = kSkinCell;
        list->transElementParent = &node(tab, "Content");
        list->InitFirst();
        buildDetail();
    }
    void buildDetail() {
        engine::Object& popup = node(*canvas, "Detail");
        viewer = &popup.addComponent<PanelDetailSkinViewer>();
        viewer->txtAmountAds = &text(popup);
        viewer->txtAmountGem = &text(popup);
        viewer->txtName = &text(popup);
        viewer->iAvatarSkin = &image(popup);
        // The values 1 to 8 are cast to the bonus enum, giving each a row with its text inside, so
        // hiding the row hides the text too.
        for (int k = 1; k <= 8; ++k) {
            const auto kind = static_cast<REWARD_BUY_SKIN>(k);
            engine::Object& line = node(popup, "Bonus");
            viewer->rewardObject[kind] = &line;
            viewer->rewardText[kind] = &text(line);
        }
        // CONDITION_BUY_SKIN::NONE gets no line here, and a later test opens a skin with that
        // condition.
        for (auto c : {CONDITION_BUY_SKIN::GEM, CONDITION_BUY_SKIN::ADS, CONDITION_BUY_SKIN::EQUIP_COLLECTION}) {
            viewer->howToGet[c] = &node(popup, "HowToGet");
        }
        viewer->golock = &node(popup, "Lock");
        // All these buttons hang under the lock, so hiding the lock for an unlocked skin hides
        // them whatever their own flags say. goSelect and goSelected sit on the popup itself and
        // can show without it.
        for (auto* b : {&viewer->btnClose, &viewer->btnUnlock, &viewer->btnClaim, &viewer->btnCantClaim, &viewer->btnSelect}) {
            *b = &button(*viewer->golock);
        }
        viewer->goUnlockByGem = &node(*viewer->golock);
        viewer->goUnlockByVideo = &node(*viewer->golock);
        viewer->goSelect = &node(popup);
        viewer->goSelected = &node(popup);
        // The collection block is also inside the lock and disappears with it.
        engine::Object& block = node(*viewer->golock, "Collection");
        equipBlock = &block.addComponent<PanelUnlockByEquipController>();
        equipBlock->txtAmountEquipCollect = &text(block);
        equipBlock->itemEquip = kEquipCell;
        equipBlock->transElementParent = &node(block, "Content");
        viewer->unlockByEquipController = equipBlock;
        detail = &popup.addComponent<PanelDetailSkinController>();
        detail->InitFirst(*hub);
        frames(1);
    }
    // Searches the shown cells only. A miss records a failure and falls back to the first cell, so
    // the list must have at least one.
    SkinItem& cellOf(int idSkin) {
        for (int i = 0; i < list->cells().shown(); ++i) {
            if (list->cells().at(i)->idSkin == idSkin) return *list->cells().at(i);
        }
        ADD_FAILURE() << "no cell for skin " << idSkin;
        return *list->cells().at(0);
    }
    // Reads the look from the parts that are on, testing the worn mark first. SELECT is what
    // remains when none of the three is shown.
    static StateSkin look(const SkinItem& cell) {
        if (shown(cell.goSelected.get())) return StateSkin::SELECTED;
        if (shown(cell.goClaim.get())) return StateSkin::CLAIM;
        if (shown(cell.goUnlock.get())) return StateSkin::UNLOCK;
        return StateSkin::SELECT;
    }
    // The cells' skins in the order they are drawn.
    std::vector<int> drawnOrder() {
        // Filling can move cells among their siblings, so their place in the pool says nothing
        // about where they are drawn. The index comes first in the pair because pairs sort by
        // their first member: cells 1, 2, 3 at places 0, 2, 1 give 1, 3, 2.
        std::vector<std::pair<int, int>> bySibling;
        for (int i = 0; i < list->cells().shown(); ++i) {
            const SkinItem& cell = *list->cells().at(i);
            bySibling.emplace_back(cell.object().transform().siblingIndex(), cell.idSkin);
        }
        std::sort(bySibling.begin(), bySibling.end());
        std::vector<int> ids;
        for (const auto& [index, id] : bySibling) ids.push_back(id);
        return ids;
    }
    // As the hub opens it.
    void open(int id) {
        // An unlock or claim closes the popup, so it has to be made active again before the next
        // skin is put in.
        detail->object().setActive(true);
        detail->Init(id);
    }
    // Gives write access to the shared skin data. An edit is not undone here, so each test that
    // changes a skin's conditionBuy sets it back at its end.
    static Skin& skin(int id) { return const_cast<Skin&>(*GameDatabase::Instance().skinConfigManager.GetSkinConfig(id)); }
    // Asks for the state in the hierarchy and not the button's own flag, because a hidden lock
    // hides its buttons without touching their flags.
    bool visible(const engine::Ref<engine::ui::Button>& b) const { return b->object().activeInHierarchy(); }

    PanelSkinController* list = nullptr;
    PanelDetailSkinViewer* viewer = nullptr;
    PanelDetailSkinController* detail = nullptr;
    PanelUnlockByEquipController* equipBlock = nullptr;
};

// The cases run in order and build on one another: pieces 7 to 11 are not enough for skin 5 and
// piece 12 completes it; 4 videos are below skin 3's price of 5 and one more reaches it. Unlocking
// skin 3 then ends its claim although the 5 videos remain. Nine videos do nothing for skin 2,
// which is sold for gems.
TEST_F(Skins, ClaimableWhenTheConditionIsMetAndTheSkinStillLocked) {
    const struct {
        const char* name;
        int id;
        std::function<void(Skins&)> arrange;
        bool claimable;
    } cases[] = {
        {"a skin unlocked from the start", 4, [](Skins&) {}, false},
        {"equipment: one piece missing", 5, [](Skins& t) { for (int id = 7; id <= 11; ++id) t.ownPiece(id); }, false},
        {"equipment: every piece owned", 5, [](Skins& t) { t.ownPiece(12); }, true},
        {"equipment: an empty list counts as all", 6, [](Skins&) { skin(6).conditionBuy = CONDITION_BUY_SKIN::EQUIP_COLLECTION; }, true},
        {"videos below the price", 3, [](Skins&) { PlayerPrefManager::AddAmountAdsGetSkin(3, 4); }, false},
        {"videos at the price", 3, [](Skins&) { PlayerPrefManager::AddAmountAdsGetSkin(3, 1); }, true},
        {"gems are bought, never claimed", 2, [](Skins&) { PlayerPrefManager::AddAmountAdsGetSkin(2, 9); }, false},
        {"an unlocked skin is not claimable", 3, [](Skins&) { PlayerPrefManager::UnlockSkin(3); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        EXPECT_EQ(SkinItem::CanClaim(skin(c.id)), c.claimable);
    }
    skin(6).conditionBuy = CONDITION_BUY_SKIN::GEM;
}

TEST_F(Skins, CellsShowTheirLookWithTheLockedOnesLastAndOneWorn) {
    // Five videos meet skin 3's price, so its cell starts as claimable while skin 2 is plainly
    // locked.
    PlayerPrefManager::AddAmountAdsGetSkin(3, 5);
    view(1);
    ASSERT_EQ(list->cells().shown(), 3);
    EXPECT_EQ(look(cellOf(1)), StateSkin::SELECTED);
    EXPECT_EQ(look(cellOf(2)), StateSkin::UNLOCK);
    EXPECT_TRUE(cellOf(2).iSkin->grey());
    EXPECT_EQ(look(cellOf(3)), StateSkin::CLAIM);
    EXPECT_FALSE(cellOf(3).iSkin->grey());
    // Both 2 and 3 are still locked here, claimable or not, so they keep their usual order behind
    // skin 1.
    EXPECT_EQ(drawnOrder(), (std::vector<int>{1, 2, 3}));

    cellOf(3).OnClickClaim();
    EXPECT_TRUE(PlayerPrefManager::IsUnlockSkin(3));
    // A claim unlocks the skin but does not put it on: that takes a tap of its own.
    EXPECT_EQ(look(cellOf(3)), StateSkin::SELECT);
    cellOf(3).OnClickSelect();
    EXPECT_EQ(player().skinHero.get(1, -1), 3);
    // Choosing skin 3 must also take the mark off skin 1, so the worn cells are counted over the
    // whole list.
    int selected = 0;
    for (int id : {1, 2, 3}) selected += look(cellOf(id)) == StateSkin::SELECTED;
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(look(cellOf(3)), StateSkin::SELECTED);
    // Filled again, the locked gem skin goes behind the two unlocked ones.
    view(kHero);
    view(1);
    EXPECT_EQ(drawnOrder(), (std::vector<int>{1, 3, 2}));
    // A claim tap on a locked gem skin is refused.
    cellOf(2).OnClickClaim();
    EXPECT_FALSE(PlayerPrefManager::IsUnlockSkin(2));
}

TEST_F(Skins, TheDetailShowsItsBonusesInWholePercentAndHidesTheZeroOnes) {
    // These two edits add a gold and an hp bonus to the damage and critical ones that skin 9
    // shows, while its defense stays at zero and its row hidden.
    skin(9).RewardGold = 0.07f;
    skin(9).RewardHp = 0.53f;
    open(9);
    auto rowText = [this](REWARD_BUY_SKIN kind) {
        return shown(viewer->rewardObject[kind].get()) ? viewer->rewardText[kind]->text() : std::string("hidden");
    };
    EXPECT_EQ(rowText(REWARD_BUY_SKIN::GOLD), "+7% gold after clear stage");
    EXPECT_EQ(rowText(REWARD_BUY_SKIN::DAMAGE), "+15% damage");
    EXPECT_EQ(rowText(REWARD_BUY_SKIN::CRITICAL), "+25% critical");
    // Truncated in single precision 0.53 would read 52.
    EXPECT_EQ(rowText(REWARD_BUY_SKIN::HP), "+53% hp");
    EXPECT_EQ(rowText(REWARD_BUY_SKIN::DEFENSE), "hidden");
    EXPECT_EQ(rowText(REWARD_BUY_SKIN::ENEGRY), "hidden");
    EXPECT_EQ(viewer->txtAmountGem->text(), "500");
    EXPECT_EQ(viewer->txtName->text(), "Phoenix Archer");
    // Percent must agree with rounding by adding a half and cutting the fraction: 0.15 becomes
    // about 15.5 and gives 15.
    for (float shipped : {0.1f, 0.15f, 0.2f, 0.25f}) {
        EXPECT_EQ(PanelDetailSkinViewer::Percent(shipped), static_cast<int>(shipped * 100.f + 0.5f));
    }
}

TEST_F(Skins, AGemUnlockAtThePricePaysAndUnlocksInOneWrite) {
    view(1);
    open(2);
    EXPECT_TRUE(visible(viewer->btnUnlock));
    EXPECT_FALSE(visible(viewer->btnClaim));
    // One gem below the price of 300: the shop box appears and the skin stays locked.
    setGems(299);
    detail->OnClickUnlock();
    EXPECT_EQ(boxTitle(), "NOT ENOUGH GEMS");
    EXPECT_FALSE(PlayerPrefManager::IsUnlockSkin(2));

    setGems(300);
    int gemsSeen = -2;
    // While the unlock is announced the save file still holds 300 gems, so the payment is not
    // committed ahead of the unlock. Once the call returns, both are there.
    menu->OnUnlockSkin.add(&gemsSeen, [&gemsSeen](int) { gemsSeen = committedInt("keyDataSimpleUserGEM"); });
    detail->OnClickUnlock();
    menu->OnUnlockSkin.remove(&gemsSeen);
    EXPECT_EQ(gemsSeen, 300);
    EXPECT_EQ(committedInt("keyUnlockSkin_2"), 1);
    EXPECT_EQ(player().gem, 0);
    // The list's cell has followed a purchase made in the popup: the skin can be worn but is not
    // worn yet.
    EXPECT_EQ(look(cellOf(2)), StateSkin::SELECT);
    EXPECT_FALSE(detail->object().activeSelf());
    const auto spent = analytics("spent_gem");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["reason"], "unlock_skin_2");
}

TEST_F(Skins, VideosCountForTheSkinTheyWereAskedForAndOnlyWhenFinished) {
    int skinBadges = 0;
    // Counts only the updates of the skin badge, as other kinds pass through the same event. The
    // handler refers to a local, so it is removed at the end of the test.
    EventGlobalManager::Instance().delegateUpdateNotify.add(this, [&skinBadges](ID_EVENT_NOTIFY kind) {
        skinBadges += kind == ID_EVENT_NOTIFY::SKIN;
    });
    view(1);
    open(3);
    // The result handler is static and takes the skin id and the popup as arguments, so a late
    // result depends neither on the skin now shown nor on the popup still being there.
    const engine::Ref<PanelDetailSkinController> popup(detail);
    EXPECT_EQ(viewer->txtAmountAds->text(), "0/5");
    // A skipped or failed video adds nothing to the count and leaves the badge alone.
    for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) PanelDetailSkinController::HandleShowResult(result, 3, popup);
    EXPECT_EQ(PlayerPrefManager::GetAmountAdsGetSkin(3), 0);
    EXPECT_EQ(skinBadges, 0);
    // Four of five videos leave the unlock button up. The fifth replaces it with the claim button.
    for (int i = 0; i < 4; ++i) PanelDetailSkinController::HandleShowResult(ShowResult::Finished, 3, popup);
    EXPECT_EQ(viewer->txtAmountAds->text(), "4/5");
    EXPECT_TRUE(visible(viewer->btnUnlock));
    PanelDetailSkinController::HandleShowResult(ShowResult::Finished, 3, popup);
    EXPECT_EQ(viewer->txtAmountAds->text(), "5/5");
    EXPECT_FALSE(visible(viewer->btnUnlock));
    EXPECT_TRUE(visible(viewer->btnClaim));
    // One update for each finished video, none for the two that were not.
    EXPECT_EQ(skinBadges, 5);
    // The skin is not unlocked by the video: the player claims it.
    EXPECT_FALSE(PlayerPrefManager::IsUnlockSkin(3));

    // A late result after the popup was opened on another skin: the asked skin gets it.
    view(3);
    open(8);
    // Skin 3 goes from 5 to 6, past its price, and skin 8 stays at 0. The 6 in the text below is
    // skin 8's own price, not skin 3's count.
    PanelDetailSkinController::HandleShowResult(ShowResult::Finished, 3, popup);
    EXPECT_EQ(PlayerPrefManager::GetAmountAdsGetSkin(3), 6);
    EXPECT_EQ(PlayerPrefManager::GetAmountAdsGetSkin(8), 0);
    EXPECT_EQ(viewer->txtAmountAds->text(), "0/6");
    // And after the popup is gone.
    engine::Object::destroy(&detail->object());
    // One frame passes, so the popup is really gone before the next result comes in.
    frames(1);
    // With no popup to refresh, the video is still saved for skin 8.
    PanelDetailSkinController::HandleShowResult(ShowResult::Finished, 8, popup);
    EXPECT_EQ(PlayerPrefManager::GetAmountAdsGetSkin(8), 1);
    EventGlobalManager::Instance().delegateUpdateNotify.remove(this);
}

TEST_F(Skins, NoInternetOrNoVideoIsSaidAndCountsNothing) {
    view(1);
    open(3);
    engine::services::Network::setInternetReachable(false);
    detail->OnClickUnlock();
    EXPECT_EQ(ConfirmBox::instance()->message(), "No Internet Connection!");
    engine::services::Network::setInternetReachable(true);
    // The first box is put away, so the second tap starts without one on screen.
    ConfirmBox::instance()->object().setActive(false);
    // No ad has filled in this world.
    detail->OnClickUnlock();
    EXPECT_EQ(ConfirmBox::instance()->message(), "No Ad available now!");
    EXPECT_EQ(PlayerPrefManager::GetAmountAdsGetSkin(3), 0);
}

TEST_F(Skins, TheCollectionBlockMarksOwnedPiecesAndClaimsOnceAllAreThere) {
    // Five of the six pieces: cell 0 stands for piece 7, which is owned, and cell 5 for piece 12,
    // which is not.
    for (int id = 7; id <= 11; ++id) own(id);
    open(5);
    EXPECT_TRUE(shown(&equipBlock->object()));
    EXPECT_EQ(equipBlock->txtAmountEquipCollect->text(), "COLLECT ALL 6 EQUIPMENT");
    ASSERT_EQ(equipBlock->cells().shown(), 6);
    EXPECT_TRUE(shown(equipBlock->cells().at(0)->goCollected.get()));
    EXPECT_TRUE(shown(equipBlock->cells().at(5)->goCollect.get()));
    EXPECT_TRUE(visible(viewer->btnCantClaim));
    EXPECT_FALSE(visible(viewer->btnClaim));
    // The direct call passes by the hidden claim button, so the controller has to check the pieces
    // itself and refuse.
    detail->UnlockSkinSuccess();
    EXPECT_FALSE(PlayerPrefManager::IsUnlockSkin(5));

    // The forge hands over the last piece while the popup is open.
    own(12);
    // The popup learns of the new piece from this event and refreshes its cells and buttons
    // without being opened again.
    menu->OnCraftClaimCompleted.dispatch(12);
    EXPECT_TRUE(shown(equipBlock->cells().at(5)->goCollected.get()));
    EXPECT_TRUE(visible(viewer->btnClaim));
    EXPECT_FALSE(visible(viewer->btnCantClaim));
    detail->UnlockSkinSuccess();
    EXPECT_TRUE(PlayerPrefManager::IsUnlockSkin(5));
    EXPECT_FALSE(detail->object().activeSelf());

    // A skin needing four after one needing six: four cells and the text with 4.
    skin(6).conditionBuy = CONDITION_BUY_SKIN::EQUIP_COLLECTION;
    // Four pieces after six: the two spare cells must be hidden and the number in the text must
    // follow.
    skin(6).PriceEquip = {1, 2, 3, 4};
    open(6);
    EXPECT_EQ(equipBlock->cells().shown(), 4);
    EXPECT_EQ(equipBlock->txtAmountEquipCollect->text(), "COLLECT ALL 4 EQUIPMENT");
    skin(6).conditionBuy = CONDITION_BUY_SKIN::GEM;
    skin(6).PriceEquip.clear();
}

TEST_F(Skins, ASkinWithNoWayToUnlockOffersNoClaim) {
    view(1);
    PlayerPrefManager::AddAmountAdsGetSkin(3, 5);
    open(3);
    // The claim button has to be up first. Only then does the next opening prove that it is taken
    // down again for a skin that cannot be unlocked.
    ASSERT_TRUE(visible(viewer->btnClaim));
    skin(2).conditionBuy = CONDITION_BUY_SKIN::NONE;
    open(2);
    // The skin still counts as locked, so the lock shows, but without a button to open it.
    EXPECT_TRUE(shown(viewer->golock.get()));
    EXPECT_FALSE(visible(viewer->btnClaim));
    EXPECT_FALSE(visible(viewer->btnUnlock));
    // Even a direct call unlocks nothing when the skin has no condition that could be met.
    detail->UnlockSkinSuccess();
    EXPECT_FALSE(PlayerPrefManager::IsUnlockSkin(2));
    skin(2).conditionBuy = CONDITION_BUY_SKIN::GEM;
}

TEST_F(Skins, WearingFromTheDetailAndAnotherHeroClosesIt) {
    view(1);
    PlayerPrefManager::UnlockSkin(2);
    open(2);
    // For an unlocked skin the whole lock goes, its buttons included, and the select part takes
    // over.
    EXPECT_FALSE(shown(viewer->golock.get()));
    EXPECT_TRUE(shown(viewer->goSelect.get()));
    detail->OnClickSelect();
    EXPECT_EQ(player().skinHero.get(1, -1), 2);
    // A choice made in the popup moves the mark in the list from skin 1 to skin 2.
    EXPECT_EQ(look(cellOf(2)), StateSkin::SELECTED);
    EXPECT_EQ(look(cellOf(1)), StateSkin::SELECT);
    // Opened again on the same skin, the popup now shows it as worn.
    open(2);
    EXPECT_TRUE(shown(viewer->goSelected.get()));
    view(kHero);
    EXPECT_FALSE(detail->object().activeSelf());
}

} // namespace
