/*
 * Checks heroes, their skills and their skins against one another and adds a problem to the
 * caller's list for each fault found. The three passes read the database and share nothing but
 * that list, so their order decides only the order of the problems. References are followed both
 * ways: a hero must name an existing skin that belongs to it, while skills and skins must name an
 * existing hero. Faults do not stop a pass, so one record can give several problems.
 */
#include "foundation/core/enums/GameConst.h"
#include "foundation/data/CheckSupport.h"
#include "foundation/data/DataReader.h"
#include "foundation/data/GameDatabase.h"

#include <array>

namespace CheckSupport {
namespace {

// The skill animations every hero has.
bool IsHeroSkillAnimation(std::string_view name) {
    using namespace GameConst::SkillAni;
    const std::array<std::string_view, 8> names = {SKILL_1, SKILL_2, SKILL_3, SKILL_4, SKILL_5, SKILL_6, SKILL_8, SKILL_9};
    return std::find(names.begin(), names.end(), name) != names.end();
}

void CheckCharacters(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.characterConfigManager;
    const std::string& file = table.sourceFile;
    EachRecord(table, [&](const Character& hero, const std::string& record) {
        const Skin* skin = db.skinConfigManager.GetSkinConfig(hero.IdSkinDefault);
        // The missing skin is handled first because the next test reads through the pointer; a
        // hero thus gets at most one problem about its default skin.
        if (!skin) {
            Add(out, file, record, "IdSkinDefault", "no skin with ID " + std::to_string(hero.IdSkinDefault));
        } else if (skin->IdChacter != hero.ID) {
            Add(out, file, record, "IdSkinDefault",
                "skin " + std::to_string(skin->ID) + " belongs to hero " + std::to_string(skin->IdChacter));
        }
        CheckHealth(out, file, record, hero.HP, hero.HPUp, GameConst::PlayerConst::LEVEL_HERO_MAX);
        CheckAboveZero(out, file, record, "MoveSpeed", hero.MoveSpeed);
        // Written as a negated range so that NaN, which fails both comparisons, is reported too; 0
        // and 1 pass, 1.5 does not.
        if (!(hero.Critical >= 0.f && hero.Critical <= 1.f)) Add(out, file, record, "Critical", "must be a chance from 0 to 1");
    });
}

void CheckSkills(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.skillConfigManager;
    const std::string& file = table.sourceFile;
    EachRecord(table, [&](const Skill& skill, const std::string& record) {
        if (!db.characterConfigManager.GetCharacterConfig(skill.CharacterID)) {
            Add(out, file, record, "CharacterID", "no hero with ID " + std::to_string(skill.CharacterID));
        }
        if (!IsHeroSkillAnimation(skill.animName)) {
            Add(out, file, record, "animName", DataValue::Quoted(skill.animName) + " is not a hero skill animation (skill1 to skill8)");
        }
        if (skill.Cooldown < 0.f) Add(out, file, record, "Cooldown", "must not be below 0");
    });
}

void CheckSkins(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.skinConfigManager;
    const std::string& file = table.sourceFile;
    EachRecord(table, [&](const Skin& skin, const std::string& record) {
        if (!db.characterConfigManager.GetCharacterConfig(skin.IdChacter)) {
            Add(out, file, record, "IdChacter", "no hero with ID " + std::to_string(skin.IdChacter));
        }
        // These ids are looked up whatever the buying condition is, and an unknown id listed twice
        // is reported twice.
        for (int id : skin.PriceEquip) {
            if (!db.equipConfigManager.GetEquipmentByID(id)) {
                Add(out, file, record, "PriceEquip", "no equipment with ID " + std::to_string(id));
            }
        }
        // A price is demanded only by the condition that uses it: a gem skin with PriceAds 0
        // passes.
        if (skin.conditionBuy == CONDITION_BUY_SKIN::GEM && skin.PriceGem <= 0) {
            Add(out, file, record, "PriceGem", "a skin sold for gems needs a price above 0");
        }
        if (skin.conditionBuy == CONDITION_BUY_SKIN::ADS && skin.PriceAds <= 0) {
            Add(out, file, record, "PriceAds", "a skin unlocked by videos needs at least one");
        }
        // An empty list passes the id loop above without a problem, so it needs its own test.
        if (skin.conditionBuy == CONDITION_BUY_SKIN::EQUIP_COLLECTION && skin.PriceEquip.empty()) {
            Add(out, file, record, "PriceEquip", "a skin unlocked by a collection needs its equipment");
        }
    });
}

} // namespace

void CheckHeroes(const GameDatabase& db, DataProblems& out) {
    CheckCharacters(db, out);
    CheckSkills(db, out);
    CheckSkins(db, out);
}

} // namespace CheckSupport
