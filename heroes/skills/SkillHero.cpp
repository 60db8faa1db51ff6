/*
 * Answers the skill effects' questions about the battle with a fresh lookup at every call. Nothing
 * is cached here, so an effect that keeps the hero or camera it got on waking does not notice a
 * later change.
 */
#include "heroes/skills/SkillHero.h"

#include "battle/combat/IHeroController.h"
#include "battle/scene/ScenePlayController.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/Camera.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "heroes/hero/AbsHeroController.h"

AbsHeroController* BattleHero() {
    // The scene root claims the instance when it wakes; a search finds one that has not yet.
    const ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
    IHeroController* hero = scene ? scene->heroController.get() : nullptr;
    // The cast gives null both for a missing hero and for a controller of another kind, so callers
    // have one case to test.
    return dynamic_cast<AbsHeroController*>(hero);
}

engine::Camera* BattleCamera() {
    const ScenePlayController* scene = engine::findFirstObjectOfType<ScenePlayController>();
    if (scene && scene->mainCam) return scene->mainCam.get();
    return engine::Camera::main();
}

std::optional<Skill> FindSkill(int idSkill) {
    const Skill* skill = GameDatabase::Instance().skillConfigManager.GetSkillConfig(idSkill);
    if (!skill) {
        engine::Log::warning("skill effect: no skill ", idSkill, " in the database");
        return std::nullopt;
    }
    return *skill;
}

// The level is looked up by the record's own ID, so a default record must not be passed for a real
// skill.
SkillData PlayerSkillData(const Skill& skill) { return skill.GetSkillDataByLevel(PlayerPrefManager::GetLevelSkill(skill.ID)); }
