/*
 * Loads achievements, daily logins, daily quests and star rewards into their managers. The tables
 * differ mainly in what identifies a record: an id for both kinds of quest, the day for logins,
 * and zone with difficulty for star rewards.
 */
#include "foundation/data/GameDatabase.h"
#include "foundation/data/TableLoaders.h"

namespace TableLoaders {

void LoadQuests(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listQuest", db.questManager.listQuest, [](RecordReader& r, Quest& q) {
        ReadId(r, q);
        r.Read("Name", q.Name);
        r.Read("TypeQuest", q.TypeQuest);
        r.Read("Amount", q.Amount);
        // Order matters: Quest picks a reward by its position, the same index it uses for Amount,
        // so reward 0 belongs to target 0.
        r.ReadList("rewards", [&q](RecordReader& item, std::size_t) {
            RewardItem reward;
            item.Require("typeReward", reward.typeReward);
            item.Require("numberReward", reward.numberReward);
            // Added even if a Require fails, so a faulty entry keeps its tier's place and later
            // rewards don't shift down by one.
            q.rewards.push_back(reward);
        });
    });
}

void LoadDailyLogins(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listDailyLogin", db.dailyLoginManager.listDailyLogin, [](RecordReader& r, DailyLogin& d) {
        // Day takes the place of an id here, so the label is extended by hand, for example with "
        // Day 3".
        if (r.Require("Day", d.Day)) r.SetRecord(r.Record() + " Day " + std::to_string(d.Day));
        r.Read("RewardType", d.RewardType);
        r.Read("Amount", d.Amount);
        r.Read("HightLight", d.HightLight);
        r.Read("DoubleReward", d.DoubleReward);
        r.Read("icon", d.icon);
    });
}

void LoadDailyQuests(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listDailyQuest", db.dailyRequestManager.listDailyQuest, [](RecordReader& r, DailyQuest& q) {
        ReadId(r, q);
        r.Read("QuestType", q.QuestType);
        r.Read("Content", q.Content);
        r.Read("AmountRequest", q.AmountRequest);
        r.Read("LevelRequest", q.LevelRequest);
        r.Read("LevelDisable", q.LevelDisable);
        r.Read("Group", q.Group);
        r.Read("RewardType", q.RewardType);
        r.Read("RewardNumber", q.RewardNumber);
    });
}

void LoadStarRewards(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "lsStarReward", db.starRewardManager.lsStarReward, [](RecordReader& r, StarReward& s) {
        r.Require("Zone", s.Zone);
        r.Require("Difficult", s.Difficult);
        // Neither key identifies a record alone, so the label is set after both reads and joins
        // them, as in "lsStarReward[0] Zone 1 NORMAL".
        r.SetRecord(r.Record() + " Zone " + std::to_string(s.Zone) + " " + std::string(enumName(s.Difficult)));
        r.Read("Star", s.Star);
        r.Read("Reward", s.Reward);
        r.Read("Amount", s.Amount);
    });
}

} // namespace TableLoaders
