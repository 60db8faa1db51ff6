/*
 * Loads the characters, their skills and their skins into three managers of the database. The
 * loaders share one shape: ReadRecords gets the list name, the target vector and a callback that
 * reads the id first and then the other fields. Skills and skins refer to a character by a plain
 * number that is stored as read, and no loader here looks into another's table, so they don't
 * depend on the order in which they run.
 */
#include "foundation/data/GameDatabase.h"
#include "foundation/data/TableLoaders.h"

namespace TableLoaders {

// The callback captures nothing and works only on the reader and the record it is given, so the
// target list is named in one place. A new field needs a member in Character and a read here under
// the data file's name.
void LoadCharacters(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listCharacter", db.characterConfigManager.listCharacter, [](RecordReader& r, Character& c) {
        ReadId(r, c);
        r.Read("Name", c.Name);
        r.Read("Description", c.Description);
        r.Read("Class", c.Class);
        r.Read("HP", c.HP);
        r.Read("Damage", c.Damage);
        r.Read("Defense", c.Defense);
        r.Read("Critical", c.Critical);
        r.Read("AttackTime", c.AttackTime);
        r.Read("MoveSpeed", c.MoveSpeed);
        r.Read("LevelUnlock", c.LevelUnlock);
        r.Read("HPUp", c.HPUp);
        r.Read("DamUp", c.DamUp);
        r.Read("DefUp", c.DefUp);
        r.Read("UpgradeStart", c.UpgradeStart);
        r.Read("UpgradeStep", c.UpgradeStep);
        r.Read("IdSkinDefault", c.IdSkinDefault);
        r.Read("aniWin", c.aniWin);
        r.Read("frameWin", c.frameWin);
        r.Read("avatar", c.avatar);
        r.Read("weaponIcon", c.weaponIcon);
    });
}

// Nothing branches on TypeSkill or MoveType: the flat, percent and per-tick power fields are
// requested for all skills alike, each with its matching "Up" field.
void LoadSkills(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listSkill", db.skillConfigManager.listSkill, [](RecordReader& r, Skill& s) {
        ReadId(r, s);
        r.Read("Name", s.Name);
        r.Read("CharacterID", s.CharacterID);
        r.Read("Description", s.Description);
        r.Read("LevelUnlock", s.LevelUnlock);
        r.Read("Price", s.Price);
        r.Read("Cooldown", s.Cooldown);
        r.Read("Power", s.Power);
        r.Read("PowerPercent", s.PowerPercent);
        r.Read("PowerPerTick", s.PowerPerTick);
        r.Read("Duration", s.Duration);
        r.Read("PriceUpgradeStart", s.PriceUpgradeStart);
        r.Read("UpgradeStep", s.UpgradeStep);
        r.Read("PowerUp", s.PowerUp);
        r.Read("PowerPercentUp", s.PowerPercentUp);
        r.Read("PowerPerTickUp", s.PowerPerTickUp);
        r.Read("DurationUp", s.DurationUp);
        r.Read("animName", s.animName);
        r.Read("indexSkill", s.indexSkill);
        r.Read("TypeSkill", s.TypeSkill);
        r.Read("TickTime", s.TickTime);
        r.Read("MoveType", s.MoveType);
        r.Read("CanChangeDirection", s.CanChangeDirection);
        r.Read("Force", s.Force);
        r.Read("IconSkill", s.IconSkill);
    });
}

void LoadSkins(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listSkin", db.skinConfigManager.listSkin, [](RecordReader& r, Skin& s) {
        ReadId(r, s);
        // The quoted text is the key looked up in the data, so its spelling is part of the file
        // format. Renaming the member alone is harmless, but changing the string needs the same
        // change in the data.
        r.Read("IdChacter", s.IdChacter);
        r.Read("Name", s.Name);
        r.Read("conditionBuy", s.conditionBuy);
        // The gem, ads and equipment prices are all read whatever conditionBuy holds; choosing
        // between them is left to the code that uses the skin.
        r.Read("PriceGem", s.PriceGem);
        r.Read("PriceAds", s.PriceAds);
        r.Read("PriceEquip", s.PriceEquip);
        r.Read("RewardGold", s.RewardGold);
        r.Read("RewardEnegry", s.RewardEnegry);
        r.Read("RewardDamage", s.RewardDamage);
        r.Read("RewardDefense", s.RewardDefense);
        r.Read("RewardHp", s.RewardHp);
        r.Read("RewardSpeed", s.RewardSpeed);
        r.Read("RewardCritical", s.RewardCritical);
        r.Read("RewardTimeSkill", s.RewardTimeSkill);
        r.Read("heroPrefab", s.heroPrefab);
        r.Read("aniDataAsset", s.aniDataAsset);
        r.Read("avatar", s.avatar);
    });
}

} // namespace TableLoaders
