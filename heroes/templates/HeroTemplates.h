#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

// The hero templates, one per skin (Skin::heroPrefab), all built by one builder from a
// definition. Registered once at start-up by RegisterHeroTemplates().
//
// Other hero code adds its parts with engine::Templates::extend(definition.path, ...) after
// registering: the skill effects add their frame tables to the hero's skeleton (found as
// InterfaceHeroController::skelAnimation on the root), the ranged hero fills the root's
// AbsAttackHeroController::listWave, the muzzle points and HeroDavevaController::hungtingCrossbow.

// One hero hit box, in the hero's local units (facing right; the root's scale flips it).
struct HeroHitBoxDef {
    engine::Vec2 size{1.4f, 1.4f};
    engine::Vec2 offset{0.9f, 0.9f};
};

struct HeroTemplateDef {
    std::string path;        // the skin's heroPrefab
    int idHero = 1;          // the Character id; picks the controller
    std::string skeleton;    // skeleton asset: hero_<skin name in snake case>
    engine::Vec2 bodySize{0.8f, 1.8f};   // the body box: target of hits, reference of the ground ray
    engine::Vec2 bodyOffset{0.f, 0.9f};  // the root stands at the feet
    HeroHitBoxDef normal{};                          // the three combo hits
    HeroHitBoxDef dashAttack{{1.8f, 1.4f}, {0.9f, 0.9f}};
    HeroHitBoxDef jumpAttack{{1.8f, 1.8f}, {0.6f, 0.6f}};
    HeroHitBoxDef revive{{4.f, 2.f}, {0.f, 1.f}};    // the appearance's shock wave around the hero
    float velocityJump = 14.f; // units per second
    float gravity = -35.f;     // units per second squared
};

// The nine skins' definitions, in skin order.
const std::vector<HeroTemplateDef>& HeroTemplateDefinitions();
std::vector<std::string> HeroTemplatePaths();
void RegisterHeroTemplates();
