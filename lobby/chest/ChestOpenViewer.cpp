/*
 * Shows one chest opening: the chest animation runs, its end starts a timed routine, and that
 * routine turns the cards on one by one and then the buttons. SetUIBox starts this chain and
 * SetUpReward fills the cards, whose number the routine reads after its first wait, so both belong
 * in the same opening call. If the animation can't play, the routine starts directly. Button
 * presses go to the controller; the viewer itself grants nothing.
 */
#include "lobby/chest/ChestOpenViewer.h"

#include "engine/anim/TrackEntry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/EconomyConst.h"
#include "foundation/core/helpers/Yielders.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Chest.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/chest/ChestOpenController.h"

#include <string>

void ChestRewardElement::Init(int amount, const std::string& icon, const std::string& frame, const std::string& star) {
    ScreenParts::ShowSprite(iReward, icon);
    ScreenParts::SetText(txtAmount, std::to_string(amount));
    ScreenParts::ShowSprite(iFrame, frame);
    ScreenParts::Show(iStar, !star.empty());
    if (!star.empty()) ScreenParts::ShowSprite(iStar, star);
    // SetRarity has to follow Init, which puts the rarity back to common for a reused card.
    rarity = RARITY::COMMON;
}

void ChestOpenViewer::InitFirst(ChestOpenController& controller) {
    controller_ = &controller;
    ScreenParts::Wire(btnClaim, &controller, &ChestOpenController::OnClickClaim);
    // OnClickOpenChestX needs an index, so the two price buttons use lambdas: 0 is the x1 offer
    // and 1 the x10 offer, matching the order of the price list.
    if (engine::ui::Button* b = btnOpenX1.get()) b->onClick.add(this, [this] {
            if (ChestOpenController* c = controller_.get()) c->OnClickOpenChestX(0);
        });
    if (engine::ui::Button* b = btnOpenX10.get()) b->onClick.add(this, [this] {
            if (ChestOpenController* c = controller_.get()) c->OnClickOpenChestX(1);
        });
    ScreenParts::Wire(btnX2VideoReward, &controller, &ChestOpenController::OnClickOpenChestWithVideoReward);
    if (engine::Object* parent = transElementParent.get(); parent && rewardElement) cards_.init(*parent, rewardElement);
    // Once: every end of the chest's animation starts one reveal.
    if (engine::ui::SkeletonGraphic* box = aniBox.get()) box->state().onComplete.add(this, &ChestOpenViewer::OnBoxComplete);
}

void ChestOpenViewer::SetUIBox(const Chest& chest) {
    engine::ui::SkeletonGraphic* box = aniBox.get();
    if (!box) {
        reveal_ = startRoutine(IEShowEffect());
        return;
    }
    // The animation is looked up in this data, so the data must be set first.
    box->setSkeletonData(chest.aniDataAsset);
    if (!box->state().setAnimation(0, GameConst::Chest::ANI_CHEST_OPEN, false)) {
        // A chest without its opening still shows what it gave.
        reveal_ = startRoutine(IEShowEffect());
    }
}

void ChestOpenViewer::OnBoxComplete(engine::TrackEntry& entry) {
    // A looping animation also completes at the end of each loop; without this test the idle
    // animation would start a new reveal every time round.
    if (entry.animation().name != GameConst::Chest::ANI_CHEST_OPEN) return;
    if (engine::ui::SkeletonGraphic* box = aniBox.get()) box->state().setAnimation(0, GameConst::Chest::ANI_CHEST_IDLE, true);
    reveal_ = startRoutine(IEShowEffect());
}

// Three cards, for example, appear 1, 1.5 and 2 seconds after the routine starts and the buttons
// at 3: 0.5 before the panel, 0.5 before each card and 1 after the last.
engine::Routine ChestOpenViewer::IEShowEffect() {
    co_await Yielders::Get(kRevealStart);
    SetStatePnReward(true);
    for (int i = 0; i < numberReward; ++i) {
        co_await Yielders::Get(kCardStep);
        if (ChestRewardElement* card = cards_.at(i)) card->object().setActive(true);
        AudioAssistant::Shot(TYPE_SOUND::CARD_APPEAR);
    }
    co_await Yielders::Get(kButtonsAfter);
    SetStateController(true);
}

void ChestOpenViewer::SetUpReward(const std::vector<StoneDropDetail>& stones, int gold, int gem) {
    const DataResource& look = GameDatabase::Instance().dataResource;
    // Every card gets the frame of the common rarity; a stone's own rarity shows in its star.
    const std::string frame = look.spriteRarityFrames.contains(RARITY::COMMON) ? look.spriteRarityFrames.at(RARITY::COMMON)
                                                                              : std::string();
    struct Card {
        int amount;
        std::string icon;
        std::string star;
        RARITY rarity;
    };
    std::vector<Card> shown;
    const auto currency = [&look](std::size_t i) { return i < look.lsCurrency.size() ? look.lsCurrency[i] : std::string(); };
    // A currency of zero gets no card: 500 gold, 0 gems and two stones make three cards, gold
    // first.
    if (gold != 0) shown.push_back({gold, currency(0), {}, RARITY::COMMON});
    if (gem != 0) shown.push_back({gem, currency(1), {}, RARITY::COMMON});
    // MergeStones drops entries without a stone, so pair.stone is set here.
    for (const StoneDropDetail& pair : stones) {
        const auto star = look.spriteRarityStar.find(pair.stone->Rarity);
        shown.push_back({pair.amount, pair.stone->icon, star == look.spriteRarityStar.end() ? std::string() : star->second,
                         pair.stone->Rarity});
    }
    numberReward = static_cast<int>(shown.size());
    // True when a doubled reward rewrites cards already revealed, false during an opening, where
    // the panel has just been hidden.
    const bool visible = !revealing() && panelReward && panelReward->activeSelf();
    cards_.refill(numberReward, [&](ChestRewardElement& card, int i) {
        const Card& c = shown[static_cast<std::size_t>(i)];
        card.Init(c.amount, c.icon, frame, c.star);
        card.SetRarity(c.rarity);
    });
    // Rewritten cards of a finished reveal stay shown; a fresh opening hides them for the reveal.
    if (!visible) SetStateActiveReward(false);
}

void ChestOpenViewer::SetPriceUnBox(const std::vector<int>& shopPrices) {
    prices = shopPrices;
    if (!prices.empty()) ScreenParts::SetText(txtPriceGemx1, std::to_string(prices[0]));
    if (prices.size() > 1) ScreenParts::SetText(txtPriceGemx10, std::to_string(prices[1]));
}

void ChestOpenViewer::SetHideBtnPrice(bool hide) {
    // Relies on the prices from SetPriceUnBox: a single price shows x1 and keeps x10 hidden.
    ScreenParts::Show(btnOpenX1, !hide && !prices.empty());
    ScreenParts::Show(btnOpenX10, !hide && prices.size() > 1);
}

void ChestOpenViewer::SetHideBtnX2VideoReward(bool hide) { ScreenParts::Show(btnX2VideoReward, !hide); }

void ChestOpenViewer::SetStateController(bool show) { ScreenParts::Show(go_Controller, show); }

void ChestOpenViewer::SetStatePnReward(bool show) { ScreenParts::Show(panelReward, show); }

void ChestOpenViewer::SetStateActiveReward(bool show) {
    for (int i = 0; i < cards_.shown(); ++i) {
        if (ChestRewardElement* card = cards_.at(i)) card->object().setActive(show);
    }
}
