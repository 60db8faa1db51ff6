#include "enemies/projectiles/EnemyBulletTemplates.h"

#include "enemies/projectiles/Arrrow.h"
#include "enemies/projectiles/VlyBulletEnemy.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace {

// Bullets draw over the fighters.
constexpr int kBulletOrder = 40;

engine::Color Darker(engine::Color c) { return {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, 1.f}; }

std::string OrbSprite(const EnemyBulletDef& def) {
    std::string name = "Sprites/Bullet/Enemy/" + def.path.substr(def.path.rfind('/') + 1);
    if (engine::Sprites::exists(name)) return name;
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape.kind = engine::SpriteShape::Kind::Circle;
    sprite.shape.fill = def.color;
    sprite.shape.outline = Darker(def.color);
    sprite.shape.outlineWidth = 3.f;
    engine::SpriteShape glint;
    glint.kind = engine::SpriteShape::Kind::Circle;
    glint.fill = {1.f, 1.f, 1.f, 0.7f};
    glint.boxMin = {0.25f, 0.5f};
    glint.boxMax = {0.5f, 0.75f};
    sprite.shape.layers.push_back(glint);
    const float pixels = def.radius * 2.f * 100.f;
    sprite.pixelSize = {pixels, pixels};
    engine::Sprites::add(sprite);
    return name;
}

// Points along +x: the arrow's flight angle is measured from there.
std::string ArrowSprite(const EnemyBulletDef& def) {
    std::string name = "Sprites/Bullet/Enemy/" + def.path.substr(def.path.rfind('/') + 1);
    if (engine::Sprites::exists(name)) return name;
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape.kind = engine::SpriteShape::Kind::Rectangle;
    sprite.shape.fill = {0.f, 0.f, 0.f, 0.f};
    engine::SpriteShape shaft;
    shaft.kind = engine::SpriteShape::Kind::Rectangle;
    shaft.fill = def.color;
    shaft.boxMin = {0.12f, 0.42f};
    shaft.boxMax = {0.8f, 0.58f};
    engine::SpriteShape head;
    head.kind = engine::SpriteShape::Kind::Polygon;
    head.fill = {0.78f, 0.8f, 0.84f, 1.f};
    head.outline = {0.2f, 0.2f, 0.24f, 1.f};
    head.outlineWidth = 1.5f;
    head.points = {{0.72f, 0.15f}, {1.f, 0.5f}, {0.72f, 0.85f}};
    engine::SpriteShape fletch;
    fletch.kind = engine::SpriteShape::Kind::Polygon;
    fletch.fill = {0.85f, 0.2f, 0.15f, 1.f};
    fletch.points = {{0.f, 0.1f}, {0.24f, 0.42f}, {0.24f, 0.58f}, {0.f, 0.9f}, {0.1f, 0.5f}};
    sprite.shape.layers = {shaft, head, fletch};
    sprite.pixelSize = {def.arrowLength * 100.f, def.arrowLength * 30.f};
    engine::Sprites::add(sprite);
    return name;
}

} // namespace

void RegisterEnemyBullet(const EnemyBulletDef& def) {
    if (engine::Templates::has(def.path)) return;
    engine::Templates::add(def.path, [def](engine::Object& root) {
        root.setTag("EnemyBullet");
        if (def.arrow) {
            root.addComponent<Arrrow>();
        } else {
            root.addComponent<VlyBulletEnemy>();
        }
        auto& picture = root.addComponent<engine::SpriteRenderer>(def.arrow ? ArrowSprite(def) : OrbSprite(def));
        picture.sortingOrder = kBulletOrder;
        auto& circle = root.addComponent<engine::CircleCollider2D>(def.radius);
        circle.setTrigger(true);
        circle.setFastMover(true);
    });
}

void RegisterEnemyBulletTemplates() {
    RegisterEnemyBullet({.path = kBatWaveBullet, .color = {0.7f, 0.4f, 1.f, 1.f}, .radius = 0.14f});
    RegisterEnemyBullet({.path = kSpiderVenomBullet, .color = {0.45f, 0.9f, 0.2f, 1.f}, .radius = 0.13f});
    RegisterEnemyBullet({.path = kWormSpitBullet, .color = {0.95f, 0.6f, 0.15f, 1.f}, .radius = 0.16f});
    RegisterEnemyBullet({.path = kArrowBullet, .color = {0.55f, 0.36f, 0.2f, 1.f}, .radius = 0.08f, .arrow = true});
}
