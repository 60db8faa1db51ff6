#pragma once

#include "foundation/core/enums/BattleEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>

// A skill's values at one level.
struct SkillData {
    int Power = 0;
    int PowerPercent = 0;
    int PowerPertick = 0;
    float Duration = 0.f;
    int PriceUpgrade = 0;
};

// One skill of one hero. Values are at skill level 1 and grow per skill level.
struct Skill {
    int ID = 0;
    std::string Name{};
    int CharacterID = 0; // the owning hero
    std::string Description{};
    int LevelUnlock = 0; // hero level from which it can be unlocked
    int Price = 0;       // gems to unlock; 0: unlocked for free by the hero's level
    float Cooldown = 0.f; // seconds
    float Power = 0.f;
    float PowerPercent = 0.f;
    float PowerPerTick = 0.f;
    float Duration = 0.f; // seconds
    int PriceUpgradeStart = 0; // gold for the upgrade from level 1
    float UpgradeStep = 0.f;
    float PowerUp = 0.f;
    float PowerPercentUp = 0.f;
    float PowerPerTickUp = 0.f;
    float DurationUp = 0.f;
    // The hero animation that plays the skill. The default names no animation of the
    // heroes ("skill1" to "skill8" do); the data check reports a skill left at it.
    std::string animName = "skill_1";
    int indexSkill = 0; // the skill's number within its hero: its sound and, for the shooter, its shot
    SKILL_TYPE TypeSkill = SKILL_TYPE::INSTANT;
    float TickTime = 0.f; // seconds between the hits of a lasting skill
    MOVE_TYPE MoveType = MOVE_TYPE::NONE;
    bool CanChangeDirection = false;
    float Force = 1.f; // knock-back of its hit box
    std::string IconSkill{}; // sprite

    // The values at a level (0 or below counts as 1); everything but the duration is
    // truncated toward zero. A new object per call.
    SkillData GetSkillDataByLevel(int level) const;
    // Gold for the upgrade from `level`; unlike the values it has no lower bound on the level.
    int GetPriceUpgrade(int level) const;

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &Skill::ID), Field{"Name", &Skill::Name},
                          Field{"CharacterID", &Skill::CharacterID}, Field{"Description", &Skill::Description},
                          Field{"LevelUnlock", &Skill::LevelUnlock}, Field{"Price", &Skill::Price},
                          Field{"Cooldown", &Skill::Cooldown}, Field{"Power", &Skill::Power},
                          Field{"PowerPercent", &Skill::PowerPercent}, Field{"PowerPerTick", &Skill::PowerPerTick},
                          Field{"Duration", &Skill::Duration}, Field{"PriceUpgradeStart", &Skill::PriceUpgradeStart},
                          Field{"UpgradeStep", &Skill::UpgradeStep}, Field{"PowerUp", &Skill::PowerUp},
                          Field{"PowerPercentUp", &Skill::PowerPercentUp},
                          Field{"PowerPerTickUp", &Skill::PowerPerTickUp}, Field{"DurationUp", &Skill::DurationUp},
                          Field{"animName", &Skill::animName}, Field{"indexSkill", &Skill::indexSkill},
                          Field{"TypeSkill", &Skill::TypeSkill}, Field{"TickTime", &Skill::TickTime},
                          Field{"MoveType", &Skill::MoveType},
                          Field{"CanChangeDirection", &Skill::CanChangeDirection}, Field{"Force", &Skill::Force},
                          Field{"IconSkill", &Skill::IconSkill}};
    }
};
