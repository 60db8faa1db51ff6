#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"
#include "foundation/save/DataPlayer.h"

class DataController;
class GameDatabase;

// The only writer of the player's profile. Every change alters DataPlayer and stores the new
// value through PlayerPrefManager at once, so memory and store never differ once a call
// returns. Amounts are signed and never clamped: callers check that the player can afford a
// cost first. Gold and gem changes feed the achievements, gold changes the daily quests.
// Kept across scene loads with the app root; main thread only.
class UserProfileController final : public engine::Component {
public:
    // Once: loads the profile, with the first-run set-up and the repairs of every start.
    void Init(DataController* dataController);
    bool isInit() const { return isInit_; }
    DataController* dataController() const { return dataController_.get(); }
    const DataPlayer& dataPlayer() const { return dataPlayer_; }

    void LoadData();
    void SetUpDataFirstTime();
    void SetUpDataUpdate();
    // Unlocks every hero's skills that its level reaches, and selects the first of them.
    void UnlockAllSkill();
    void SelectSkill();
    // Selects the hero's first skills that its level unlocks, as many as its slots hold.
    void SetSkillSelectDefault(int idHero);
    void UnlockHeroDefault();

    // COIN, GEM, FUEL or MAX_FUEL; any other kind is logged and reads 0.
    int GetQuantitySimpleData(USER_DATA_SIMPLE id) const;

    void UpdateCoin(int amount);
    void UpdateCoinNormal(int amount);
    void UpdateGem(int amount);
    void UpdateGemNormal(int amount);
    void UpdateKey(int amount);
    // May pass the cap; the write drives energy regeneration.
    void UpdateFuel(int amount);
    void UpdateItemHp(int amount);
    void UpdateItemAttack(int amount);
    void UpdateItemDefense(int amount);
    void UpdateItem(ITEM_TYPE itemType, int amount);
    void UpdateStone(int id, int value);
    void UpdateQuest(TYPE_QUEST typeQuest, int amount);
    // Progress that is a record rather than a count (the highest hero level): the new total.
    void SetQuest(TYPE_QUEST typeQuest, int total);
    void UpdateLevelHero(int idHero);
    void UpdateLevelEquip(int idEquip);
    void UpdateLevelSkill(int idSkill);
    // Sets the level, even a lower one.
    void UpdateLevelMaxPlayed(LEVEL_DIFFICULT levelDifficult, int level);
    void UpdateStateEquipment(int idEquip);
    void UpdateHeroSelect(int idHero);
    void UpdateEquipSelected(int idHero, EQUIPMENT_TYPE equipType, int idEquip);
    void UpdateSkinSelect(int idHero, int idSkin);
    // The next day of the login calendar; past its last day, a new round from the first.
    void UpdateDayLogin();
    // Currencies and potions; the stone tiers are credited by their callers with UpdateStone.
    void UpdateReward(REWARD typeReward, int amount);

private:
    // The app root's database, or the game's when there is no app root.
    const GameDatabase& database() const;
    // The entry of an id the map was not loaded with: a caller's mistake, logged, and kept so
    // that the change is not lost.
    template <typename Map, typename Key>
    auto& entryOf(Map& map, const Key& key, const char* what);

    DataPlayer dataPlayer_;
    engine::Ref<DataController> dataController_;
    bool isInit_ = false;
};
