/*
 * Runs the card pick between a won battle and the victory panel. The longer Init only stores the
 * battle's data and must come before start, which rolls the drop, builds the deck and deals it.
 * Dealing then reveals the cards one by one, and OpenReward gathers the picks in listStoneDrop
 * until the limit is reached. Closing turns up the cards and shows the claim button, which passes
 * the picks and the stored data on to PanelComplete.
 */
#include "battle/ui/end/PanelRewardEndgame.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/end/BattleRewardLedger.h"
#include "battle/ui/end/ButtonRewardEndgame.h"
#include "battle/ui/end/PanelComplete.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/save/PlayerPrefManager.h"

#include <algorithm>
#include <string>

namespace {

// Tests for this rarity or a higher one, so a roll with an EPIC stone also counts as holding RARE.
// Entries without a stone are skipped.
bool Holds(const std::vector<StoneDropDetail>& list, RARITY atLeast) {
    return std::any_of(list.begin(), list.end(),
                       [atLeast](const StoneDropDetail& d) { return d.stone && d.stone->Rarity >= atLeast; });
}

// A card of a random stone of the rarity, or nothing when the table has none of it.
bool AddCard(std::vector<StoneDropDetail>& deck, const StoneManager& stones, RARITY rarity, int amount) {
    const Stone* stone = GameUtils::GetStoneFromList(rarity, *stones.GetStoneByRarity(rarity));
    if (!stone) {
        engine::Log::warning("card pick: the stone table has no ", enumName(rarity), " stone; card left out");
        return false;
    }
    deck.push_back({stone, amount});
    return true;
}

} // namespace

void PanelRewardEndgame::Init(const LevelConfig* levelConfig, LEVEL_DIFFICULT diff, bool firstWin, int coinCollect,
                              std::map<int, int> stoneCollect) {
    // Only the pointer is kept, and it is read again on claiming, so the config must live until
    // then.
    level = levelConfig;
    difficult = diff;
    isFirstWin = firstWin;
    numberCoinCollect = coinCollect;
    dictStoneCollect = std::move(stoneCollect);
}

void PanelRewardEndgame::start() {
    BattleScreen::Wire(buttonClaim, this, &PanelRewardEndgame::OnClickClaim);
    BattleScreen::Wire(buttonClose, this, &PanelRewardEndgame::OnCloseTip);
    // The deck follows the battle that was won; a panel opened without one takes the lobby's choice.
    if (level) {
        Init(*level, difficult);
    } else {
        Init(GameDatabase::Instance().levelConfigManager.GetLevelConfig(Context::levelSelect), Context::difficultSelect);
    }
}

// Keeps all rolled cards, adds some of the first tier the roll does not reach, and pads the rest.
// For example, two COMMON and one RARE reach RARE but not SUPER_RARE, so one SUPER_RARE card joins
// and raritySpecial names that tier.
PanelRewardEndgame::Deck PanelRewardEndgame::BuildDeck(const std::vector<StoneDropDetail>& rolled,
                                                       const StoneManager& stones) {
    Deck deck;
    deck.cards = rolled;
    if (!Holds(rolled, RARITY::RARE)) {
        for (int i = 0; i < 3; ++i) AddCard(deck.cards, stones, RARITY::RARE, 1);
        deck.raritySpecial = RARITY::RARE;
    } else if (!Holds(rolled, RARITY::SUPER_RARE)) {
        const auto rare = std::count_if(rolled.begin(), rolled.end(), [](const StoneDropDetail& d) {
            return d.stone && d.stone->Rarity == RARITY::RARE;
        });
        // One extra card per rolled RARE, at most two: one RARE adds one card, three add two.
        for (int i = 0; i < std::min<int>(static_cast<int>(rare), 2); ++i) {
            AddCard(deck.cards, stones, RARITY::SUPER_RARE, 1);
        }
        deck.raritySpecial = RARITY::SUPER_RARE;
    } else if (!Holds(rolled, RARITY::EPIC)) {
        AddCard(deck.cards, stones, RARITY::EPIC, 1);
        deck.raritySpecial = RARITY::EPIC;
    }
    // Kept signed so that a deck already over the limit gives a negative number and skips the
    // padding; such a deck is not cut down.
    const int missing = GameConst::MAX_REWARD_ENDGAME - static_cast<int>(deck.cards.size());
    for (int k = 0; k < missing; ++k) {
        // A roll of no stone has nothing to copy: single COMMON stones fill the deck instead.
        const StoneDropDetail* source = rolled.empty() ? nullptr : &rolled[static_cast<std::size_t>(k) % rolled.size()];
        // Goes round the roll in turn: with three rolled entries, k = 4 takes entry 1. Rarity and
        // amount are copied, but the stone itself is picked anew.
        const RARITY rarity = source && source->stone ? source->stone->Rarity : RARITY::COMMON;
        AddCard(deck.cards, stones, rarity, source ? source->amount : 1);
    }
    // Without this the rolled cards would come first and the added ones at known places behind
    // them.
    GameUtils::Shuffle(deck.cards);
    return deck;
}

void PanelRewardEndgame::Init(const LevelConfig& levelConfig, LEVEL_DIFFICULT diff) {
    std::vector<StoneDropDetail> rolled;
    if (const LevelDifficultData* data = levelConfig.GetLevelDifficultData(diff)) {
        // A copy: the generator refills its list on the next roll.
        rolled = GameUtils::Instance().GetDropDetail(data->stoneDropConfig);
    } else {
        engine::Log::warning("card pick: level ", levelConfig.name, " has no ", enumName(diff), " record; no stones rolled");
    }
    if (rolled.empty()) engine::Log::warning("card pick: the drop rolled no stone; the deck is filled with common ones");
    // Holds the roll only until Deal empties the list for the picks.
    listStoneDrop = rolled;
    Deal(BuildDeck(rolled, GameDatabase::Instance().stoneManager));
}

void PanelRewardEndgame::Deal(Deck deck) {
    listStoneReward = std::move(deck.cards);
    raritySpecial = deck.raritySpecial;
    countReward = 0;
    for (std::size_t i = 0; i < buttonReward.size(); ++i) {
        ButtonRewardEndgame* card = buttonReward[i].get();
        if (!card) continue;
        // Hidden until Dealing reveals it, also when the slot was showing from an earlier deal.
        card->object().setActive(false);
        // A slot past the deck's end stays hidden.
        if (i >= listStoneReward.size()) continue;
        const StoneDropDetail& entry = listStoneReward[i];
        engine::Object* highlight = nullptr;
        // BuildDeck picks a tier missing from the roll, and its padding copies rolled rarities, so
        // the highlighted cards are the added ones. COMMON stands for no highlight.
        if (raritySpecial != RARITY::COMMON && entry.stone && entry.stone->Rarity == raritySpecial) {
            const auto index = static_cast<std::size_t>(raritySpecial);
            // The rarity's number is the index into the effects; a short list or an empty entry
            // leaves the card without a highlight.
            if (index < effectSpecialRarity.size() && !effectSpecialRarity[index].empty()) {
                highlight = SimplePool::Spawn(effectSpecialRarity[index]);
            }
        }
        card->InitData(entry, *this, highlight);
    }
    // Cards beyond the last button slot can't be picked, so they are not reported as dealt.
    const std::size_t dealt = std::min(buttonReward.size(), listStoneReward.size());
    BattleRewardLedger::Dealt({listStoneReward.begin(), listStoneReward.begin() + static_cast<std::ptrdiff_t>(dealt)});
    BattleScreen::SetText(textRemaining, "x" + std::to_string(GameConst::NUMBER_OPEN_REWARD));
    // From here on the list collects picks; leftover rolled stones would be handed over on
    // claiming without having been chosen.
    listStoneDrop.clear();
    // Two dealing routines at once would reveal cards out of step.
    stopRoutine(dealing_);
    dealing_ = startRoutine(Dealing());
}

engine::Routine PanelRewardEndgame::Dealing() {
    co_await engine::Wait::seconds(kDealWait);
    for (std::size_t i = 0; i < buttonReward.size() && i < listStoneReward.size(); ++i) {
        co_await engine::Wait::seconds(kCardWait);
        if (ButtonRewardEndgame* card = buttonReward[i].get()) card->object().setActive(true);
        AudioAssistant::Shot(TYPE_SOUND::CARD_APPEAR);
    }
    if (!PlayerPrefManager::IsShowTipReward()) {
        co_await engine::Wait::seconds(kTipWait);
        // Stored so that later deals skip the tip.
        PlayerPrefManager::SetIsShowTipReward(true);
        if (engine::Object* tip = panelTip.get()) tip->setActive(true);
    }
}

void PanelRewardEndgame::OpenReward(StoneDropDetail detail) {
    if (countReward >= GameConst::NUMBER_OPEN_REWARD) return;
    AudioAssistant::Shot(TYPE_SOUND::OPEN_CARD);
    // countReward is not raised yet, hence the extra 1: with a limit of 3, the first pick shows
    // "x2".
    BattleScreen::SetText(textRemaining, "x" + std::to_string(GameConst::NUMBER_OPEN_REWARD - 1 - countReward));
    ++countReward;
    BattleRewardLedger::Picked(detail);
    // Picks of the same stone merge: amounts 1 and 2 become one entry of 3. A pick without a stone
    // matches nothing and gets its own entry.
    auto same = std::find_if(listStoneDrop.begin(), listStoneDrop.end(), [&](const StoneDropDetail& d) {
        return d.stone && detail.stone && d.stone->ID == detail.stone->ID;
    });
    if (same != listStoneDrop.end()) {
        same->amount += detail.amount;
    } else {
        listStoneDrop.push_back(detail);
        OnCloseTip();
    }
    // Reached once per deal, since further picks return at the top. The cards are disabled now,
    // not after the wait in Closing.
    if (countReward == GameConst::NUMBER_OPEN_REWARD) {
        for (auto& card : buttonReward) {
            if (card) card->DisableButton();
        }
        startRoutine(Closing());
    }
}

engine::Routine PanelRewardEndgame::Closing() {
    co_await engine::Wait::seconds(kCloseWait);
    for (auto& card : buttonReward) {
        // Slots past the deck's end were left inactive and have no card to turn up.
        if (card && card->object().activeSelf()) card->OpenUp();
    }
    BattleScreen::Show(buttonClaim, true);
    if (engine::Object* title = panelTitle.get()) title->setActive(false);
}

void PanelRewardEndgame::OnCloseTip() {
    if (engine::Object* tip = panelTip.get()) tip->setActive(false);
}

void PanelRewardEndgame::OnClickClaim() {
    // A second tap would initialise the victory panel, and its rewards, again.
    if (claimed_) return;
    claimed_ = true;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    object().setActive(false);
    PanelComplete* complete = GUIManager::Instance().panelComplete.get();
    if (!complete) return;
    complete->object().setActive(true);
    // listStoneDrop now holds the merged picks, not the original roll.
    complete->Init(level, difficult, isFirstWin, listStoneDrop, numberCoinCollect, dictStoneCollect);
}
