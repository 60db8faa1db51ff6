/*
 * Registers one sparkle template per row of the look table, so that a flying icon can be given its
 * effect by name. Register ties a path to a builder that holds its own copy of the row's colour;
 * BuildSparkle later fills the instantiated root with a tinted sprite and an endless pulse. A new
 * kind needs just a new row.
 */
#include "lobby/widgets/FlyInFx.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "lobby/widgets/SpawnCurrrency.h"

#include <string>

namespace {

struct FxLook {
    const char* kind;
    engine::Color color;
};

// By reward kind, as the reward data names the templates.
constexpr FxLook kLooks[] = {
    {"Gold", {1.f, 0.86f, 0.3f, 1.f}},          {"Gem", {0.45f, 0.9f, 1.f, 1.f}},
    {"HealthUp", {1.f, 0.45f, 0.45f, 1.f}},     {"ArmorUp", {0.5f, 0.7f, 1.f, 1.f}},
    {"DamageUp", {1.f, 0.65f, 0.3f, 1.f}},      {"TierIStone", {0.85f, 0.88f, 0.95f, 1.f}},
    {"TierIiStone", {0.5f, 0.75f, 1.f, 1.f}},   {"TierIiiStone", {0.8f, 0.55f, 1.f, 1.f}},
    {"TierIvStone", {1.f, 0.8f, 0.3f, 1.f}},    {"Key", {1.f, 0.9f, 0.5f, 1.f}},
    {"Fuel", {0.55f, 1.f, 0.6f, 1.f}},
};

// Derived from the flying icon's size, so the two keep their proportion.
constexpr float kSparkleSize = SpawnCurrrency::kIconSize * 0.55f;
constexpr float kPulseSeconds = 0.25f;

void BuildSparkle(engine::Object& root, engine::Color color) {
    using namespace engine::ui;
    RectTransform& rect = rectTransformOf(root);
    // The root fills the icon it hangs on, which makes the top-right anchor below the icon's own
    // corner.
    rect.stretchToParent();
    Image& sparkle = createSpriteImage("Sparkle", root, {kSparkleSize, kSparkleSize}, std::string(FlyInFx::kSparkle));
    sparkle.setColor(color);
    sparkle.setRaycastTarget(false);
    place(sparkle.rectTransform(), {kSparkleSize * 0.15f, kSparkleSize * 0.15f}, Anchor::kTopRight);
    // One way takes 0.25 s, so a shrink to 0.55 and back takes 0.5 s.
    engine::Tweens::scale(sparkle.object(), 0.55f, kPulseSeconds)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setUpdate(engine::TimeBase::Unscaled)
        .setTarget(sparkle.object());
}

} // namespace

namespace FlyInFx {

void Register() {
    for (const FxLook& look : kLooks) {
        const engine::Color color = look.color;
        engine::Templates::add(std::string("Prefabs/Fx/FlyIn_") + look.kind,
                               [color](engine::Object& root) { BuildSparkle(root, color); });
    }
}

} // namespace FlyInFx
