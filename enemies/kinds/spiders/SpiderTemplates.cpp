/*
 * Fills in the four spider templates and registers each under its prefab path. A look function
 * collects skeleton name, box sizes and ranges in an EnemyLook, and BuildEnemy combines that look
 * with a controller type on the root object. The two spiders that shoot have builders of their
 * own, which call BuildEnemy first and then attach the shot and, for the hanging one, the thread.
 */
#include "enemies/kinds/spiders/SpiderTemplates.h"

#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/kinds/spiders/BigSpider01EnemyController.h"
#include "enemies/kinds/spiders/BigSpider02.h"
#include "enemies/kinds/spiders/GiantSpider.h"
#include "enemies/kinds/spiders/RopeSpider.h"
#include "enemies/kinds/spiders/TinySpiderEnemyController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"
#include "enemies/projectiles/EnemyShot.h"
#include "enemies/projectiles/VlyCircleEnemyShoot.h"
#include "enemies/projectiles/VlyLinearFacingEnemyShoot.h"
#include "engine/render/LineRenderer.h"

namespace {

// Only the skeleton, ranges and coin reward are set here; box sizes, bar width and text height
// keep the defaults of EnemyLook.
EnemyLook TinySpiderLook() {
    EnemyLook look;
    look.skeleton = "enemy_tiny_spider";
    look.constant.rangeMove = 0.9f;
    look.constant.offsetMove = 0.2f;
    look.constant.rangeAttackX = 1.4f;
    look.constant.rangeAttackY = 1.2f;
    look.constant.rangeCoinReward = {1.f, 3.f};
    return look;
}

EnemyLook BigSpider01Look() {
    EnemyLook look;
    look.skeleton = "enemy_big_spider_01";
    look.bodySize = {1.2f, 0.8f};
    look.bodyOffset = {0.f, 0.4f};
    look.biteSize = {0.8f, 0.7f};
    look.biteOffset = {0.75f, 0.35f};
    look.textHeight = 1.2f;
    look.barWidth = 1.f;
    look.constant.rangeMove = 1.1f;
    look.constant.offsetMove = 0.2f;
    look.constant.rangeAttackX = 1.7f;
    look.constant.rangeAttackY = 1.2f;
    look.constant.rangeCoinReward = {2.f, 4.f};
    return look;
}

// Sets neither a bite box nor move and attack ranges, so those stay at EnemyLook's defaults. The
// shoot point has a negative y, which lets the venom leave from below the spider's origin.
EnemyLook BigSpider02Look() {
    EnemyLook look;
    look.skeleton = "enemy_big_spider_02";
    look.bodySize = {0.8f, 0.9f};
    look.bodyOffset = {0.f, 0.f};
    look.shootPoint = {0.f, -0.45f, 0.f};
    look.textHeight = 0.8f;
    look.barWidth = 0.8f;
    look.constant.rangeCoinReward = {2.f, 4.f};
    return look;
}

// Spits a fan of venom down at the ground below it, on its thread.
void BuildBigSpider02(engine::Object& root) {
    auto& spider = BuildEnemy<BigSpider02EnemyController>(root, BigSpider02Look());
    // Its low stop hangs it just above the hero's head (the ground is at y -1.22), where a jump
    // attack reaches it; at a low stop of 2 no hero could ever strike it and its wave never ended.
    spider.POSITION_BIG_SPIDER_02_Y_BOTTOM = 1.2f;
    AddEnemyShot<VlyCircleEnemyShoot>(root, {.bulletPrefab = kSpiderVenomBullet, .bulletNum = 8, .bulletSpeed = 3.f, .angle = 22.5f});

    // The lookup needs the component to be on the root already, so it has to come after
    // BuildEnemy.
    auto* view = root.getComponent<InterfaceEnemyController>();
    // The end point is a child of the facing transform and so follows it, 0.42 above its origin,
    // while the thread itself hangs under the root and is not flipped with the spider.
    engine::Object& end = engine::Object::create("ThreadEnd", view->tranSpider);
    end.transform().setLocalPosition({0.f, 0.42f, 0.f});
    engine::Object& thread = engine::Object::create("Thread", &root);
    auto& line = thread.addComponent<engine::LineRenderer>();
    line.width = 0.03f;
    line.color = {0.85f, 0.85f, 0.9f, 0.8f};
    line.sortingOrder = -1;
    auto& rope = thread.addComponent<RopeSpider>();
    rope.transEnd = &end;
    rope.plasmaLine = &line;
    spider.ropeSpider = &rope;
}

// The body's y offset is half its height (0.6 of 1.2), so a box centred on that offset stands on
// the origin. Keep the two in step when resizing.
EnemyLook GiantSpiderLook() {
    EnemyLook look;
    look.skeleton = "enemy_giant_spider";
    look.bodySize = {2.f, 1.2f};
    look.bodyOffset = {0.f, 0.6f};
    look.biteSize = {1.2f, 1.f};
    look.biteOffset = {1.2f, 0.5f};
    look.shootPoint = {1.f, 0.6f, 0.f};
    look.textHeight = 1.8f;
    look.barWidth = 1.6f;
    look.constant.rangeMove = 1.6f;
    look.constant.offsetMove = 0.3f;
    look.constant.rangeAttackX = 2.5f;
    look.constant.rangeAttackY = 1.5f;
    look.constant.rangeCoinReward = {5.f, 10.f};
    return look;
}

// A short stream of venom straight ahead when the hero is far.
void BuildGiantSpider(engine::Object& root) {
    BuildEnemy<GiantSpiderEnemyController, AttackGiantSpiderController>(root, GiantSpiderLook());
    // At speed 5, a delay of 0.15 s between bullets puts them 5 * 0.15 = 0.75 units apart.
    AddEnemyShot<VlyLinearGiantSpiderShoot>(root, {.bulletPrefab = kSpiderVenomBullet, .bulletNum = 3, .bulletSpeed = 5.f, .betweenDelay = 0.15f});
}

} // namespace

// The first two spiders need nothing beyond BuildEnemy, so a lambda pairing controller and look is
// enough. The look is built afresh on each call of the lambda.
void RegisterSpiderTemplates() {
    AddEnemyTemplate("Prefabs/Enemy/Spiders/TinySpider",
                     [](engine::Object& r) { BuildEnemy<TinySpiderEnemyController>(r, TinySpiderLook()); });
    AddEnemyTemplate("Prefabs/Enemy/Spiders/BigSpider01",
                     [](engine::Object& r) { BuildEnemy<BigSpider01EnemyController>(r, BigSpider01Look()); });
    AddEnemyTemplate("Prefabs/Enemy/Spiders/BigSpider02", BuildBigSpider02);
    AddEnemyTemplate("Prefabs/Enemy/Spiders/GiantSpider", BuildGiantSpider);
}
