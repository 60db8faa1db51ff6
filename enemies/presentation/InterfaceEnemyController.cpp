/*
 * Applies an enemy's visible state: flash and tint on the skeleton, health bar, and damage
 * numbers. InitFirst stores the controller and Init resets the look for each spawn; both must have
 * run before TakeDamage reaches the bar.
 */
#include "enemies/presentation/InterfaceEnemyController.h"

#include "battle/pickups/PoolObjectManager.h"
#include "enemies/presentation/AbsHealthBar.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

engine::Transform& InterfaceEnemyController::TransSpider() const {
    return tranSpider ? tranSpider->transform() : object().transform();
}

void InterfaceEnemyController::InitFirst(AbsEnemyController& controller) {
    enemycontroller = &controller;
    if (AbsHealthBar* bar = healthBar.get()) bar->InitFirst();
    isInitFirst = true;
}

void InterfaceEnemyController::Init() {
    // Stops a flash still waiting from the last life, which would otherwise reset the colour in
    // the middle of this one.
    stopAllRoutines();
    if (AbsHealthBar* bar = healthBar.get()) bar->Init();
    ChangeColorEnemy(engine::Color::black());
    FadeEnemy(engine::Color::white());
    if (engine::SkeletonAnimation* anim = skelAnimation.get()) anim->state().setTimeScale(1.f);
    isInit = true;
}

void InterfaceEnemyController::TakeDamage(float currentHp, float maxHp) {
    if (!isInit || !isInitFirst) return;
    if (AbsHealthBar* bar = healthBar.get()) bar->TakeDamage(currentHp, maxHp);
}

void InterfaceEnemyController::DisplayDamageText(int damage, bool isCritical) {
    // Without a text point of its own, the number appears at this object's position.
    const engine::Vec3 at = positionTextDamage ? positionTextDamage->transform().position() : transform().position();
    PoolObjectManager::Instance().GetTakeDamage(damage, isCritical, at);
}

void InterfaceEnemyController::DisplayEnemyDamaged() { startRoutine(IETakeDamage()); }

// White added over the skeleton for 0.2 s makes the flash, and black then removes it; the tint set
// by FadeEnemy is untouched.
engine::Routine InterfaceEnemyController::IETakeDamage() {
    ChangeColorEnemy(engine::Color::white());
    co_await engine::Wait::seconds(kFlashTime);
    ChangeColorEnemy(engine::Color::black());
}

void InterfaceEnemyController::ChangeColorEnemy(engine::Color color) {
    if (engine::SkeletonAnimation* anim = skelAnimation.get()) anim->skeleton().setAdditive(color);
}

void InterfaceEnemyController::FadeEnemy(engine::Color color) {
    if (engine::SkeletonAnimation* anim = skelAnimation.get()) anim->skeleton().setColor(color);
}
