#pragma once

namespace engine {
class Object;
}

// The shooting hero's objects: its arrows, their bursts, the crossbow turret and the hunting
// bird, as object templates, and the shot list the hero's template adds.
namespace RangedTemplates {

inline constexpr const char* kArrow = "Prefabs/Bullet/HeroArrow";
inline constexpr const char* kArrowPierce = "Prefabs/Bullet/HeroArrowPierce";
inline constexpr const char* kArrowBurst = "Prefabs/Bullet/HeroArrowBurst";
inline constexpr const char* kArrowFrost = "Prefabs/Bullet/HeroArrowFrost";
inline constexpr const char* kArrowHawk = "Prefabs/Bullet/HeroArrowHawk";
inline constexpr const char* kBolt = "Prefabs/Bullet/HeroBolt";
inline constexpr const char* kBurstEffect = "Prefabs/Effect/ArrowBurst";
inline constexpr const char* kFrostEffect = "Prefabs/Effect/ArrowFrost";
inline constexpr const char* kCrossbow = "Prefabs/Skill/HuntingCrossbow";
inline constexpr const char* kHawk = "Prefabs/Skill/HuntingHawk";

// The skills of the shooting hero that the shots and the turret name.
inline constexpr int kSkillRecoil = 17;
inline constexpr int kSkillPowerShot = 18;
inline constexpr int kSkillCrossbow = 20;
inline constexpr int kSkillHawk = 21;

// Registers the templates above (those not registered yet).
void Register();

} // namespace RangedTemplates
