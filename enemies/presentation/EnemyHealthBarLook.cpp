/*
 * Builds the bar above an enemy from two shared sprites. The bar object carries AbsHealthBar and
 * holds a frame and a span, and the fill hangs under the span, so health scaling and bar width
 * stay separate.
 */
#include "enemies/presentation/EnemyHealthBarLook.h"

#include "enemies/presentation/AbsHealthBar.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace {

// Drawn over the enemies' skeletons.
constexpr int kBarOrder = 50;
constexpr float kBarHeight = 0.1f;
constexpr float kFrame = 0.02f;

void EnsureSprite(const char* name, engine::Color fill, engine::Color outline, engine::Vec2 pivot) {
    // Sprites are shared by name: the first bar adds them, and later calls return here with their
    // colours unused.
    if (engine::Sprites::exists(name)) return;
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape.kind = engine::SpriteShape::Kind::RoundedRectangle;
    sprite.shape.fill = fill;
    sprite.shape.outline = outline;
    // A fully transparent outline gets no width, so the frame has a 2-wide outline and the fill
    // none.
    sprite.shape.outlineWidth = outline.a > 0.f ? 2.f : 0.f;
    sprite.shape.cornerRadius = 4.f;
    // One unit wide and a tenth high at 100 pixels per unit: objects scale it to size.
    sprite.pixelSize = {100.f, 10.f};
    sprite.pivot = pivot;
    engine::Sprites::add(sprite);
}

} // namespace

AbsHealthBar& BuildEnemyHealthBar(engine::Object& root, engine::Vec3 offset, float width) {
    EnsureSprite(kEnemyHealthBarBack, {0.08f, 0.06f, 0.08f, 0.85f}, {0.f, 0.f, 0.f, 1.f}, {0.5f, 0.5f});
    EnsureSprite(kEnemyHealthBarFill, {0.9f, 0.15f, 0.12f, 1.f}, {0.f, 0.f, 0.f, 0.f}, {0.f, 0.5f});

    engine::Object& bar = engine::Object::create("HealthBar", &root);
    bar.transform().setLocalPosition(offset);
    engine::Object& back = engine::Object::create("Back", &bar);
    // The sprite is 1 by 0.1 units, so the scale adds a 0.02 margin on each side: for width 1 it
    // is 1.04 by 1.4, which gives a frame 1.04 by 0.14 units.
    back.transform().setLocalScale({width + 2.f * kFrame, (kBarHeight + 2.f * kFrame) / kBarHeight, 1.f});
    back.addComponent<engine::SpriteRenderer>(std::string(kEnemyHealthBarBack)).sortingOrder = kBarOrder;

    // The fill's own length lives on a parent, so the bar's x scale stays the health fraction.
    engine::Object& span = engine::Object::create("Span", &bar);
    // Starts the fill at the bar's left end. For width 1.6 it runs from -0.8 to 0.8, and at half
    // health it ends at 0.
    span.transform().setLocalPosition({-width * 0.5f, 0.f, 0.f});
    span.transform().setLocalScale({width, 1.f, 1.f});
    engine::Object& fill = engine::Object::create("Fill", &span);
    fill.addComponent<engine::SpriteRenderer>(std::string(kEnemyHealthBarFill)).sortingOrder = kBarOrder + 1;

    auto& healthBar = bar.addComponent<AbsHealthBar>();
    // The bar switches its own object, which takes frame and fill with it.
    healthBar.go_healthBar = &bar;
    healthBar.transhealthFilter = &fill;
    return healthBar;
}
