/*
 * Turns a table of skin definitions into object templates, each with a builder that assembles a
 * complete hero. RegisterHeroTemplates walks the table and stores one builder per path; the
 * builder hands its root and definition to BuildHero, which adds the body, skeleton and hit boxes
 * and picks the controller from idHero. The table is a function-local static, so its entries
 * outlive the builders that refer to them.
 */
#include "heroes/templates/HeroTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/enums/GameConst.h"
#include "heroes/hero/AbsAttackHeroController.h"
#include "heroes/hero/AbsHeroColliderController.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/ColliderTemp.h"
#include "heroes/hero/HeroContanst.h"
#include "heroes/hero/InterfaceHeroController.h"
#include "heroes/ranged/DavevaHero.h"

namespace {

constexpr int kHeroOrder = 3;

// Sets only what differs between skins; box sizes, jump speed and gravity keep the struct's
// defaults.
HeroTemplateDef Def(std::string path, int idHero, std::string skeleton) {
    HeroTemplateDef d;
    d.path = std::move(path);
    d.idHero = idHero;
    d.skeleton = std::move(skeleton);
    return d;
}

// The hit boxes are all named "HitBox", so the type, stored both on ColliderTemp and in
// ls_AttackObject, is what tells them apart.
void AddHitBox(engine::Object& root, AbsHeroColliderController& boxes, TypeAttackHero type, const HeroHitBoxDef& def) {
    engine::Object& box = engine::Object::create("HitBox", &root);
    box.addComponent<engine::BoxCollider2D>(def.size, def.offset).setTrigger(true);
    box.addComponent<ColliderTemp>().typeAttackHero = type;
    // Starts inactive, so a new hero has no attack box switched on.
    box.setActive(false);
    boxes.ls_AttackObject.push_back({type, &box});
}

// Id 1 has no case of its own: it reaches the paladin through the default, as does an unknown id.
void AddController(engine::Object& root, int idHero) {
    switch (idHero) {
    case 2: root.addComponent<HeroGuardianController>(); break;
    case 3: root.addComponent<HeroDavevaController>(); break;
    default: root.addComponent<HeroPaladinController>(); break;
    }
}

void BuildHero(engine::Object& root, const HeroTemplateDef& def) {
    root.setTag(std::string(GameConst::GameTag::PLAYER));
    root.setLayer(engine::Layers::define(GameConst::GameLayer::PLAYER));
    // The offset is the box's centre: 1.8 high at 0.9 spans 0 to 1.8 above the feet.
    root.addComponent<engine::BoxCollider2D>(def.bodySize, def.bodyOffset).setTrigger(true);
    auto& constant = root.addComponent<HeroContanst>();
    // In plain ballistics the defaults peak after 14 / 35 = 0.4 seconds, at 14 * 14 / 70 = 2.8
    // units.
    constant.velocityJump = def.velocityJump;
    constant.gravity = def.gravity;
    root.addComponent<AbsAttackHeroController>();

    engine::Object& body = engine::Object::create("Skeleton", &root);
    auto& skeleton = body.addComponent<engine::SkeletonAnimation>(def.skeleton, "idle", true);
    // In front of every enemy (order 0), a big boss included, behind the shots and effects: the
    // player never loses sight of the hero in a crowd.
    skeleton.sortingOrder = kHeroOrder;
    auto& look = root.addComponent<InterfaceHeroController>();
    look.skelAnimation = &skeleton;

    auto& boxes = root.addComponent<AbsHeroColliderController>();
    // The combo hits share one size but get an object each, so each can be switched by its own
    // type.
    AddHitBox(root, boxes, TypeAttackHero::ATTACK_NORMAL_1, def.normal);
    AddHitBox(root, boxes, TypeAttackHero::ATTACK_NORMAL_2, def.normal);
    AddHitBox(root, boxes, TypeAttackHero::ATTACK_NORMAL_3, def.normal);
    AddHitBox(root, boxes, TypeAttackHero::DASH_ATTACK, def.dashAttack);
    AddHitBox(root, boxes, TypeAttackHero::JUMP_ATTACK, def.jumpAttack);
    AddHitBox(root, boxes, TypeAttackHero::REVIVE, def.revive);

    // Comes last, so the components and hit boxes above already exist when the controller joins
    // the root.
    AddController(root, def.idHero);
}

} // namespace

const std::vector<HeroTemplateDef>& HeroTemplateDefinitions() {
    static const std::vector<HeroTemplateDef> defs = {
        Def("Prefabs/Hero/Paladin", 1, "hero_paladin"),
        Def("Prefabs/Hero/GoldenPaladin", 1, "hero_golden_paladin"),
        Def("Prefabs/Hero/ShadowPaladin", 1, "hero_shadow_paladin"),
        Def("Prefabs/Hero/Guardian", 2, "hero_guardian"),
        Def("Prefabs/Hero/IronGuardian", 2, "hero_iron_guardian"),
        Def("Prefabs/Hero/RoyalGuardian", 2, "hero_royal_guardian"),
        Def("Prefabs/Hero/Daveva", 3, "hero_daveva"),
        Def("Prefabs/Hero/ForestRanger", 3, "hero_forest_ranger"),
        Def("Prefabs/Hero/PhoenixArcher", 3, "hero_phoenix_archer"),
    };
    return defs;
}

std::vector<std::string> HeroTemplatePaths() {
    std::vector<std::string> paths;
    for (const HeroTemplateDef& def : HeroTemplateDefinitions()) paths.push_back(def.path);
    return paths;
}

void RegisterHeroTemplates() {
    // Bind by reference: the builder keeps this reference after the loop, and a copy local to the
    // loop would dangle.
    for (const HeroTemplateDef& def : HeroTemplateDefinitions()) {
        // A repeated call leaves a registered template as it is.
        if (!engine::Templates::has(def.path))
            engine::Templates::add(def.path, [&def](engine::Object& root) { BuildHero(root, def); });
    }
    DavevaHero::Register();
}
