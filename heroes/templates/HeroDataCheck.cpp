/*
 * Compares the game database with what the hero code and the hero skeletons need, and collects
 * every mismatch as a problem instead of stopping at the first. HeroDataCheck runs three
 * independent passes over one shared list: the skills named by id, the skins with their templates
 * and skeletons, and the win poses. The skin pass goes deepest, from the skin to its template, on
 * to the skeleton's animations and events, and then to the durations of the hero's skills.
 * CheckHeroData is the entry that logs the result.
 */
#include "heroes/templates/HeroDataCheck.h"

#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Log.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/data/CheckSupport.h"
#include "foundation/data/CheckVerdicts.h"
#include "foundation/data/GameDatabase.h"
#include "heroes/templates/HeroTemplates.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using CheckSupport::Add;

// The ranged hero's skills the code names by id, with the indexSkill its sound table and
// shot list expect (0: any).
struct FixedSkill {
    int id;
    int hero;
    int indexSkill;
};
// Skill 20 carries 0, so its owner is checked but not its slot; 17 and 18 must also sit at slots 3
// and 4.
constexpr FixedSkill kFixedSkills[] = {{17, 3, 3}, {18, 3, 4}, {20, 3, 0}};

// Every move of every hero; the fighting moves carry the hit frames.
constexpr std::array<std::string_view, 13> kMoves = {"idle", "move", "jumpup", "falldown", "jump_attack", "dash",
                                                     "dash_attack", "attack1", "attack2", "attack3", "win", "die",
                                                     "appear"};
// CheckSkeleton walks kMoves and looks each name up here, so a name added to this list alone has
// no effect. Both arrays spell out their size, and a number larger than the list would leave empty
// names at the end.
constexpr std::array<std::string_view, 6> kHitMoves = {"attack1", "attack2", "attack3", "dash_attack", "jump_attack",
                                                       "appear"};

bool HasEvent(const engine::Animation& animation, std::string_view name) {
    return std::any_of(animation.events.begin(), animation.events.end(), [&](const engine::Event& e) { return e.name == name; });
}

void CheckFixedSkills(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.skillConfigManager;
    for (const FixedSkill& fixed : kFixedSkills) {
        const Skill* skill = table.GetSkillConfig(fixed.id);
        const std::string record = "skill " + std::to_string(fixed.id);
        if (!skill) {
            Add(out, table.sourceFile, record, "ID", "missing: the ranged hero's code names it");
            // With no record there are no fields to compare, so one problem is enough for this id.
            continue;
        }
        // A wrong owner does not end the check: the slot is still compared, so one record can
        // yield two problems.
        if (skill->CharacterID != fixed.hero)
            Add(out, table.sourceFile, record, "CharacterID", "must be " + std::to_string(fixed.hero) + ", the ranged hero");
        if (fixed.indexSkill != 0 && skill->indexSkill != fixed.indexSkill)
            Add(out, table.sourceFile, record, "indexSkill", "must be " + std::to_string(fixed.indexSkill));
    }
}

// An instant skill ends at the first of its animation's end and its Duration: a Duration that
// runs out before the animation's hit frame ends the skill before it strikes.
void CheckInstantDuration(const GameDatabase& db, const Skill& skill, const engine::SkeletonData& data,
                          const std::string& skeleton, DataProblems& out) {
    if (skill.TypeSkill != SKILL_TYPE::INSTANT) return;
    const engine::Animation* animation = data.findAnimation(skill.animName);
    // A missing animation has already been reported by CheckSkeleton, which looks it up just
    // before calling this.
    if (!animation) return;
    const auto hit = std::find_if(animation->events.begin(), animation->events.end(), [](const engine::Event& e) {
        return e.name == GameConst::HeroString::START_ATTACK_CHARACTER;
    });
    // Without the event there is no hit frame to measure against, and the skill passes.
    if (hit == animation->events.end()) return;
    // The lowest and highest levels stand for those between them, which holds as long as Duration
    // moves in one direction from level to level.
    for (int level : {1, GameConst::Skill::LEVEL_SKILL_MAX}) {
        const float duration = skill.GetSkillDataByLevel(level).Duration;
        // With the hit frame at 0.4 s, a Duration of 0.4 passes and 0.3 is reported.
        if (duration >= hit->time) continue;
        Add(out, db.skillConfigManager.sourceFile, "skill " + std::to_string(skill.ID), "Duration",
            "is " + std::to_string(duration) + " s at level " + std::to_string(level) + ", before the hit frame of \"" +
                skill.animName + "\" in \"" + skeleton + "\" (" + std::to_string(hit->time) + " s)");
        // One report per skill and skeleton is enough, so a fault at level 1 hides the one at the
        // top level.
        return;
    }
}

const HeroTemplateDef* TemplateOf(std::string_view path) {
    // The path must match exactly, letter case included.
    for (const HeroTemplateDef& def : HeroTemplateDefinitions())
        if (def.path == path) return &def;
    return nullptr;
}

void CheckSkeleton(const GameDatabase& db, const Skin& skin, const std::string& record, const HeroTemplateDef& def,
                   DataProblems& out) {
    const std::string& file = db.skinConfigManager.sourceFile;
    const auto data = engine::SkeletonDataCache::get(def.skeleton);
    if (!data) {
        Add(out, file, record, "heroPrefab", "skeleton \"" + def.skeleton + "\" does not load");
        // Stops here, or a skeleton that does not load would also be reported for every animation.
        return;
    }
    // Reports a missing animation once and leaves its events out; for an animation that exists,
    // each missing event is a problem of its own.
    auto need = [&](std::string_view name, bool hits) {
        const engine::Animation* animation = data->findAnimation(name);
        if (!animation) {
            Add(out, file, record, "heroPrefab", "skeleton \"" + def.skeleton + "\" lacks the animation \"" + std::string(name) + "\"");
            return;
        }
        for (std::string_view event : {GameConst::HeroString::START_ATTACK_CHARACTER, GameConst::HeroString::END_ATTACK_CHARACTER}) {
            if (hits && !HasEvent(*animation, event))
                Add(out, file, record, "heroPrefab",
                    "animation \"" + std::string(name) + "\" of \"" + def.skeleton + "\" lacks the event \"" + std::string(event) + "\"");
        }
    };
    for (std::string_view move : kMoves) need(move, std::find(kHitMoves.begin(), kHitMoves.end(), move) != kHitMoves.end());
    // The skills come from the skin's hero, not the template's, so a skin with another hero's
    // template is measured against the skills it would have to play. Skill animations are not
    // required to carry the attack events, hence the false below.
    for (const Skill* skill : db.skillConfigManager.GetListSkillByCharacterID(skin.IdChacter)) {
        need(skill->animName, false);
        CheckInstantDuration(db, *skill, *data, def.skeleton, out);
    }
}

void CheckSkinTemplates(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.skinConfigManager;
    CheckSupport::EachRecord(table, [&](const Skin& skin, const std::string& record) {
        const HeroTemplateDef* def = TemplateOf(skin.heroPrefab);
        if (!def) {
            Add(out, table.sourceFile, record, "heroPrefab", "\"" + skin.heroPrefab + "\" is no hero template");
            return;
        }
        // No return after this one: the skeleton is still checked, so a single run shows the
        // remaining faults as well.
        if (def->idHero != skin.IdChacter) {
            Add(out, table.sourceFile, record, "heroPrefab",
                "\"" + skin.heroPrefab + "\" is hero " + std::to_string(def->idHero) + "'s template, the skin is hero " +
                    std::to_string(skin.IdChacter) + "'s");
        }
        CheckSkeleton(db, skin, record, *def, out);
    });
}

// The victory panel's pose: the hero's win skeleton leaps in and then holds.
void CheckWinPoses(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.characterConfigManager;
    CheckSupport::EachRecord(table, [&](const Character& hero, const std::string& record) {
        const auto data = engine::SkeletonDataCache::get(hero.aniWin);
        for (std::string_view name : {"appear", "idle"}) {
            // A skeleton that fails to load counts as lacking both animations and gives two
            // problems.
            if (!data || !data->findAnimation(name))
                Add(out, table.sourceFile, record, "aniWin",
                    "skeleton \"" + hero.aniWin + "\" lacks the animation \"" + std::string(name) + "\"");
        }
    });
}

} // namespace

// Problems come out in the order of the passes. The database is only read, and an empty list means
// that nothing was found.
DataProblems HeroDataCheck(const GameDatabase& db) {
    DataProblems out;
    CheckFixedSkills(db, out);
    CheckSkinTemplates(db, out);
    CheckWinPoses(db, out);
    return out;
}

void CheckHeroData() {
    const GameDatabase& db = GameDatabase::Instance();
    // The check is handed over as a function, not as a finished result, which leaves it to
    // Remembered() when to run it.
    const DataProblems problems = CheckVerdicts::Remembered("heroes", GameDatabase::PATH, [&db] { return HeroDataCheck(db); });
    // Logging is all that is done with a problem; the caller gets no result and carries on with
    // the data as it is.
    for (const DataProblem& problem : problems) engine::Log::error("GameDB: ", problem.Text());
}
