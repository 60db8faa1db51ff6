/*
 * Assembles an ordinary enemy's object tree from an EnemyLook and registers builders as templates
 * by path. When a template is built, its builder first fills the root with colliders, tuning,
 * skeleton, hit box and view, and only then is the finished tree walked to set the physics layers.
 * The path list and the sprite registry outlive a single battle, so both registrations look for an
 * earlier entry first and can be repeated.
 */
#include "enemies/kinds/EnemyBuilder.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/AbsHealthBar.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "enemies/presentation/EnemyHealthBarLook.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "foundation/core/enums/GameConst.h"

#include <algorithm>

namespace {

// Copied field by field: a new Tuning field has no effect until it is added here.
void ConfigureConstant(EnemyConstant& to, const EnemyLook::Tuning& from) {
    to.rangeCoinReward = from.rangeCoinReward;
    to.rangeAttackX = from.rangeAttackX;
    to.rangeAttackY = from.rangeAttackY;
    to.canChangeDirection = from.canChangeDirection;
    to.offsetMove = from.offsetMove;
    to.rangeMove = from.rangeMove;
}

// Built on first use, so a path can be registered even during another file's static
// initialisation.
std::vector<std::string>& Paths() {
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

void BuildEnemyBody(engine::Object& root, AbsEnemyController& controller, const EnemyLook& look) {
    // Comes before the skeleton is made, because its bones may name these sprites.
    RegisterEnemyArtSprites();
    // The hero's arrows and hit boxes strike what carries the enemy tag.
    root.setTag(std::string(GameConst::GameTag::ENEMY));
    controller.effectTakeDamage.key = look.blood;
    controller.effectDie.key = look.die;
    // The hero's hit boxes and skill boxes strike what carries this tag.
    root.setTag("Enemy");
    auto& body = root.addComponent<engine::BoxCollider2D>(look.bodySize, look.bodyOffset);
    body.setTrigger(true);
    ConfigureConstant(root.addComponent<EnemyConstant>(), look.constant);
    // BuildEnemy has already added the kind's clock; the default goes in only when this function
    // is called on a root without one.
    if (!root.getComponent<AbsAttackEnemyController>()) root.addComponent<AbsAttackEnemyController>();

    // The skeleton, hit box and shoot point hang from this object and turn with it. The damage
    // text and the health bar hang from the root instead, so a turn leaves them where they are.
    engine::Object& facing = engine::Object::create(kEnemyFacingName, &root);
    auto& skeleton = facing.addComponent<engine::SkeletonAnimation>(look.skeleton, "idle", true);

    engine::Object& bite = engine::Object::create("HitBox", &facing);
    auto& box = bite.addComponent<engine::BoxCollider2D>(look.biteSize, look.biteOffset);
    box.setTrigger(true);
    bite.addComponent<EnemyBoxAttack>();
    // Closed until AttackEnemyAction opens SKILL_1, the key under which the box is filed just
    // below.
    bite.setActive(false);
    root.addComponent<AbsEnemyColliderController>().ls_AttackObject.push_back({TypeAttackEnemy::SKILL_1, &bite});

    engine::Object& shootPoint = engine::Object::create(kEnemyShootPointName, &facing);
    shootPoint.transform().setLocalPosition(look.shootPoint);

    engine::Object& text = engine::Object::create("TextDamage", &root);
    text.transform().setLocalPosition({0.f, look.textHeight, 0.f});

    auto& view = root.addComponent<InterfaceEnemyController>();
    view.skelAnimation = &skeleton;
    view.tranSpider = &facing;
    view.positionTextDamage = &text;
    view.positionAttack = {&shootPoint, &bite};
    // The bar sits 0.15 below the damage text: a textHeight of 0.9 puts it at 0.75.
    view.healthBar = &BuildEnemyHealthBar(root, {0.f, look.textHeight - 0.15f, 0.f}, look.barWidth);
}

namespace {

// An enemy's bodies on "Enemy", its hit boxes on "EnemyAttack": the battle's layer matrix
// leaves out the pairs of them that no contact handler reads.
void PutOnPhysicsLayers(engine::Object& object, int body, int attack) {
    // Each object is judged by its own component, not its parent's: the hit box gets the attack
    // layer while the facing object above it gets the body layer.
    object.setLayer(object.getComponent<EnemyBoxAttack>() ? attack : body);
    const engine::Transform& t = object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) PutOnPhysicsLayers(t.child(i).object(), body, attack);
}

} // namespace

void AddEnemyTemplate(const std::string& path, std::function<void(engine::Object&)> build) {
    // Registering again (another battle set-up in the same run) keeps the first.
    if (!engine::Templates::has(path)) {
        engine::Templates::add(path, [build = std::move(build)](engine::Object& root) {
            build(root);
            // Must follow build, since the walk reaches only children that exist by then; pieces a
            // kind adds in its own builder are covered too.
            PutOnPhysicsLayers(root, engine::Layers::define(GameConst::GameLayer::ENEMY),
                               engine::Layers::define(GameConst::GameLayer::ENEMY_ATTACK));
        });
    }
    std::vector<std::string>& paths = Paths();
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

const std::vector<std::string>& RegisteredEnemyTemplatePaths() { return Paths(); }

namespace {

void AddArt(const char* name, engine::SpriteShape::Kind kind, std::vector<engine::Vec2> points = {}) {
    // BuildEnemyBody asks for the art on every build; once it is registered, this return leaves
    // only a lookup.
    if (engine::Sprites::exists(name)) return;
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape.kind = kind;
    sprite.shape.points = std::move(points);
    sprite.pixelSize = {64.f, 64.f};
    engine::Sprites::add(sprite);
}

} // namespace

void RegisterEnemyArtSprites() {
    AddArt(kEnemyArtEllipse, engine::SpriteShape::Kind::Circle);
    AddArt(kEnemyArtTriangle, engine::SpriteShape::Kind::Polygon, {{0.f, 0.f}, {1.f, 0.5f}, {0.f, 1.f}});
    // The wing's root lies on x = 0 between y 0.35 and 0.65, and its tip is at (1, 1). The
    // remaining points come back along the lower edge, going up and down in turn to form the
    // scallops.
    AddArt(kEnemyArtWing, engine::SpriteShape::Kind::Polygon,
           {{0.f, 0.35f}, {0.f, 0.65f}, {1.f, 1.f}, {0.8f, 0.45f}, {0.55f, 0.6f}, {0.35f, 0.3f}, {0.15f, 0.45f}});
}
