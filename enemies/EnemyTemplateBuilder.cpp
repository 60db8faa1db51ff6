/*
 * Assembles the object tree of an ordinary enemy and keeps the list of registered template paths.
 * BuildEnemyParts adds components to the root, creates the child objects and links them by
 * pointer; the InterfaceEnemyController comes last because it points at parts made before it.
 * AddEnemyTemplate gives a build function to engine::Templates and records its path in the static
 * list behind Paths().
 */
#include "enemies/EnemyTemplateBuilder.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/AbsHealthBar.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace {

// Copied field by field: a field added to Tuning reaches the enemy only once it is copied here
// too.
void ConfigureConstant(EnemyConstant& to, const EnemyLook::Tuning& from) {
    to.rangeCoinReward = from.rangeCoinReward;
    to.rangeAttackX = from.rangeAttackX;
    to.rangeAttackY = from.rangeAttackY;
    to.canChangeDirection = from.canChangeDirection;
    to.offsetMove = from.offsetMove;
    to.rangeMove = from.rangeMove;
}

// A function-local static is created on the first call, so registration works even during static
// initialisation.
std::vector<std::string>& Paths() {
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

EnemyParts BuildEnemyParts(engine::Object& root, AbsEnemyController& controller, const EnemyLook& look) {
    controller.effectTakeDamage.key = look.blood;
    controller.effectDie.key = look.die;
    auto& body = root.addComponent<engine::BoxCollider2D>(look.bodySize, look.bodyOffset);
    body.setTrigger(true);
    ConfigureConstant(root.addComponent<EnemyConstant>(), look.constant);
    root.addComponent<AbsAttackEnemyController>();

    // The skeleton and the hit box hang under this object and turn with it. The damage numbers and
    // the health bar hang under the root, so turning the enemy does not mirror them.
    engine::Object& facing = engine::Object::create("Body", &root);
    auto& skeleton = facing.addComponent<engine::SkeletonAnimation>(look.skeleton, "idle", true);

    engine::Object& bite = engine::Object::create("HitBox", &facing);
    auto& box = bite.addComponent<engine::BoxCollider2D>(look.biteSize, look.biteOffset);
    box.setTrigger(true);
    bite.addComponent<EnemyBoxAttack>();
    // Starts inactive: the bite must exist only while an attack switches it on.
    bite.setActive(false);
    root.addComponent<AbsEnemyColliderController>().ls_AttackObject.push_back({TypeAttackEnemy::SKILL_1, &bite});

    engine::Object& text = engine::Object::create("TextDamage", &root);
    text.transform().setLocalPosition({0.f, look.textHeight, 0.f});
    engine::Object& bar = engine::Object::create("HealthBar", &root);
    // The bar sits just under the damage numbers: the default textHeight of 0.9 puts it at 0.75.
    bar.transform().setLocalPosition({0.f, look.textHeight - 0.15f, 0.f});
    engine::Object& fill = engine::Object::create("Fill", &bar);
    auto& healthBar = bar.addComponent<AbsHealthBar>();
    healthBar.go_healthBar = &bar;
    healthBar.transhealthFilter = &fill;

    auto& view = root.addComponent<InterfaceEnemyController>();
    view.skelAnimation = &skeleton;
    view.tranSpider = &facing;
    view.positionTextDamage = &text;
    view.positionAttack = {&bite};
    view.healthBar = &healthBar;
    return {facing, skeleton, bite};
}

// Adding a path again passes the new build function on to engine::Templates but lists the path
// only once.
void AddEnemyTemplate(const std::string& path, std::function<void(engine::Object&)> build) {
    engine::Templates::add(path, std::move(build));
    std::vector<std::string>& paths = Paths();
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

// Hands out the live list, so later registrations show up in it and may invalidate iterators.
const std::vector<std::string>& RegisteredEnemyTemplatePaths() { return Paths(); }
