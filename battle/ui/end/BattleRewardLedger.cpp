/*
 * Keeps the stored record of an unpaid win in step with the profile. Open writes the record,
 * Collected, Dealt and Picked fill it in, and the Pay methods credit the profile and mark the same
 * part as paid. Progress is one gold flag and two counters, which are positions in ordered lists,
 * so the order of those lists must not change between payments. Settle reads the same flag and
 * counters to pay only what remains, then erases the record.
 */
#include "battle/ui/end/BattleRewardLedger.h"

#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/data/Skin.h"
#include "foundation/save/UserProfileController.h"

#include <algorithm>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// The store's writes made inside `write` commit together: a close keeps all of them or none.
void InOneWrite(const std::function<void()>& write) {
    // A named local, so the group stays open until write has returned; an unnamed temporary would
    // be gone before the call.
    const engine::Prefs::Group group(engine::Prefs::instance());
    write();
}

std::pair<int, int> PairOf(const StoneDropDetail& detail) { return {detail.stone ? detail.stone->ID : 0, detail.amount}; }

// The reward counter is compared with the merged stones, not with the cards: picks (3,1), (3,2)
// and (5,1) are paid after two credits. A replay owes no reward stones, so only gold and pickups
// count.
bool Done(const OwedBattleReward& owed) {
    const std::size_t reward = owed.firstWin ? BattleRewardLedger::MergedPicks(owed.picks).size() : 0;
    return owed.goldPaid && static_cast<std::size_t>(owed.rewardStonesPaid) >= reward &&
           static_cast<std::size_t>(owed.collectedStonesPaid) >= owed.stonesCollected.size();
}

// The record with one change; removed once nothing is left to pay. Nothing without a record
// (a panel opened without a win in this run).
template <typename Change>
void Update(Change&& change) {
    std::optional<OwedBattleReward> owed = OwedBattleReward::Read();
    if (!owed) return;
    change(*owed);
    if (Done(*owed)) {
        OwedBattleReward::Erase();
    } else {
        OwedBattleReward::Write(*owed);
    }
}

void Credit(UserProfileController& profile, int stoneId, int amount) {
    // An id that is no longer in the table is logged and passed over, so one bad entry does not
    // stop the rest of the settlement.
    if (GameDatabase::Instance().stoneManager.GetStoneByID(stoneId)) {
        profile.UpdateStone(stoneId, amount);
    } else {
        engine::Log::error("owed reward: stone ", stoneId, " is not in the stone table; ", amount, " not credited");
    }
}

// The deck of a first clear that closed before its cards were dealt: dealt now, as the card
// pick would have.
Pairs DealDeck(const LevelDifficultData* record) {
    Pairs deck;
    // Without a level record there is nothing to roll from, and the empty deck ends the card
    // turning in CompletePicks at once.
    if (!record) return deck;
    const std::vector<StoneDropDetail> rolled = GameUtils::Instance().GetDropDetail(record->stoneDropConfig);
    for (const StoneDropDetail& card : PanelRewardEndgame::BuildDeck(rolled, GameDatabase::Instance().stoneManager).cards) {
        deck.push_back(PairOf(card));
    }
    return deck;
}

// Turns random cards left in the deck until the pick is complete.
void CompletePicks(OwedBattleReward& owed, const LevelDifficultData* record) {
    if (static_cast<int>(owed.picks.size()) >= GameConst::NUMBER_OPEN_REWARD) return;
    // Works on a copy, so the stored deck stays as it was dealt.
    Pairs left = owed.deck.empty() ? DealDeck(record) : owed.deck;
    for (const auto& pick : owed.picks) {
        // Erases one matching card per pick, not all equal ones: with two (4,1) cards in the deck
        // and one already picked, the other can still be turned.
        if (auto it = std::find(left.begin(), left.end(), pick); it != left.end()) left.erase(it);
    }
    while (static_cast<int>(owed.picks.size()) < GameConst::NUMBER_OPEN_REWARD && !left.empty()) {
        const int i = engine::Random::range(0, static_cast<int>(left.size()));
        owed.picks.push_back(left[static_cast<std::size_t>(i)]);
        left.erase(left.begin() + i);
    }
}

float SkinShare() {
    const Skin* skin = BattleScreen::CurrentSkin();
    return skin ? skin->RewardGold : 0.f;
}

} // namespace

// Each skin share is cut to a whole number on its own, as the victory panel shows it. With 30
// collected, a first-clear reward of 50 and a share of 0.25 the result is 30 + 50 + 7 + 12 = 99,
// where one share of the sum would have given 100.
int BattleRewardLedger::Gold(int coinCollect, int coinReward, bool firstWin, float rewardGold) {
    const int reward = PanelComplete::CoinReward(coinReward, firstWin);
    return coinCollect + reward + PanelComplete::Bonus(rewardGold, coinCollect) + PanelComplete::Bonus(rewardGold, reward);
}

// A stone keeps the place of its first card: (3,1), (5,2), (3,4) becomes (3,5), (5,2). The count
// of paid reward stones indexes this list, so the order has to be the same on every call.
Pairs BattleRewardLedger::MergedPicks(const Pairs& picks) {
    Pairs merged;
    for (const auto& [id, amount] : picks) {
        auto same = std::find_if(merged.begin(), merged.end(), [id = id](const auto& p) { return p.first == id; });
        if (same != merged.end()) {
            same->second += amount;
        } else {
            merged.emplace_back(id, amount);
        }
    }
    return merged;
}

void BattleRewardLedger::Open(const OwedBattleReward& owed, UserProfileController* profile,
                              const std::function<void()>& clear) {
    // Must come before the new record is written, because the store is read and written as a
    // single record and the write would replace the old debt.
    if (profile) Settle(*profile);
    InOneWrite([&] {
        clear();
        OwedBattleReward::Write(owed);
    });
}

void BattleRewardLedger::Collected(int coinCollect, const std::map<int, int>& stones) {
    InOneWrite([&] {
        Update([&](OwedBattleReward& owed) {
            owed.coinCollect = coinCollect;
            // Replaces the earlier totals instead of adding to them, so repeated calls do not
            // count a pickup twice. The map hands the stones over in ascending id, the order the
            // paid counter relies on.
            owed.stonesCollected.assign(stones.begin(), stones.end());
        });
    });
}

void BattleRewardLedger::Dealt(const std::vector<StoneDropDetail>& cards) {
    InOneWrite([&] {
        Update([&](OwedBattleReward& owed) {
            owed.deck.clear();
            for (const StoneDropDetail& card : cards) owed.deck.push_back(PairOf(card));
        });
    });
}

void BattleRewardLedger::Picked(const StoneDropDetail& card) {
    InOneWrite([&] { Update([&](OwedBattleReward& owed) { owed.picks.push_back(PairOf(card)); }); });
}

void BattleRewardLedger::PayGold(UserProfileController& profile, int amount) {
    InOneWrite([&] {
        // The credit does not depend on a record: without one Update returns early and the gold is
        // still paid.
        profile.UpdateCoinNormal(amount);
        Update([](OwedBattleReward& owed) { owed.goldPaid = true; });
    });
}

void BattleRewardLedger::PayRewardStone(UserProfileController& profile, const StoneDropDetail& detail) {
    InOneWrite([&] {
        if (detail.stone) profile.UpdateStone(detail.stone->ID, detail.amount);
        // Counts even when the detail has no stone, so the counter stays equal to the position
        // reached in the list.
        Update([](OwedBattleReward& owed) { ++owed.rewardStonesPaid; });
    });
}

void BattleRewardLedger::PayCollectedStone(UserProfileController& profile, const StoneDropDetail& detail) {
    InOneWrite([&] {
        if (detail.stone) profile.UpdateStone(detail.stone->ID, detail.amount);
        Update([](OwedBattleReward& owed) { ++owed.collectedStonesPaid; });
    });
}

void BattleRewardLedger::Settle(UserProfileController& profile) {
    std::optional<OwedBattleReward> owed = OwedBattleReward::Read();
    if (!owed) return;
    const LevelConfig& config = GameDatabase::Instance().levelConfigManager.GetLevelConfig(owed->level);
    // May be null; the level's reward then counts as 0 and no new deck is dealt, while collected
    // gold and stones are still paid.
    const LevelDifficultData* record = config.GetLevelDifficultData(owed->difficult);
    int gold = 0;
    int stones = 0;
    InOneWrite([&] {
        if (!owed->goldPaid) {
            gold = Gold(owed->coinCollect, record ? record->coinReward : 0, owed->firstWin, SkinShare());
            profile.UpdateCoinNormal(gold);
        }
        if (owed->firstWin) {
            // Has to run before the merge, since an added card can raise the amount of a stone
            // already picked. It adds nothing once the full number of picks is recorded.
            CompletePicks(*owed, record);
            const Pairs merged = MergedPicks(owed->picks);
            // Resumes after the stones already paid: with three merged stones and a counter of 1,
            // the entries at 1 and 2 are credited.
            for (std::size_t i = static_cast<std::size_t>(owed->rewardStonesPaid); i < merged.size(); ++i) {
                Credit(profile, merged[i].first, merged[i].second);
                stones += merged[i].second;
            }
        }
        for (std::size_t i = static_cast<std::size_t>(owed->collectedStonesPaid); i < owed->stonesCollected.size(); ++i) {
            Credit(profile, owed->stonesCollected[i].first, owed->stonesCollected[i].second);
            stones += owed->stonesCollected[i].second;
        }
        // Inside the same write as the credits, so a close cannot keep the payment and leave the
        // record to be paid again.
        OwedBattleReward::Erase();
    });
    engine::Log::info("owed reward: level ", owed->level, " ", enumName(owed->difficult), " paid ", gold, " gold and ",
                      stones, " stones left unpaid when the game closed");
}

void BattleRewardLedger::Register() { OwedBattleReward::SetSettler(&BattleRewardLedger::Settle); }
