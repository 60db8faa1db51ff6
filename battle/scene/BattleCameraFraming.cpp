#include "battle/scene/BattleCameraFraming.h"

#include "battle/combat/IEnemyController.h"
#include "battle/combat/IHeroController.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "engine/camera/CameraRig2D.h"
#include "engine/camera/NumericBoundaries.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

// A boss this far past a border (dashing out of the arena) is left to fly out of view.
constexpr float kPastBorder = 1.f;

struct Span {
    float low, high;
    void add(float x, float reach) {
        low = std::min(low, x - reach);
        high = std::max(high, x + reach);
    }
};

} // namespace

void BattleCameraFraming::update() {
    auto* scene = engine::SceneSingleton<ScenePlayController>::find();
    engine::CameraRig2D* rig = getComponent<engine::CameraRig2D>();
    engine::Camera* camera = rig ? rig->camera() : nullptr;
    IHeroController* hero = scene ? scene->heroController.get() : nullptr;
    if (!camera || !hero || engine::Screen::height() <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float heroX = hero->mTrans().position().x;

    Span span{heroX - kHeroReach, heroX + kHeroReach};
    LevelController* level = scene->levelController.get();
    WaveController* wave = level ? level->currentWave.get() : nullptr;
    if (wave) {
        for (const auto& ref : wave->listEnemy) {
            IEnemyController* enemy = ref.get();
            const float reach = enemy ? enemy->CameraFrameReach() : 0.f;
            if (reach <= 0.f || !enemy->object().activeInHierarchy()) continue;
            const float x = enemy->mTrans().position().x;
            if (x < level->borderL - kPastBorder || x > level->borderR + kPastBorder) continue;
            span.add(x, reach);
        }
    }

    // The zoom: the shape's own at once, a boss's eased in and out.
    const float least = std::max(kHalfHeight, kLeastHalfWidth / aspect);
    const float wanted = std::clamp((span.high - span.low) / 2.f / aspect, least, std::max(least, kMostHalfHeight));
    const float ease = 1.f - std::exp(-engine::Time::deltaTime() / kSettle);
    if (!rig->isZooming()) {
        const float size = camera->orthographicSize;
        camera->orthographicSize = size < least ? least : size + (wanted - size) * ease;
    }
    const float halfWidth = camera->halfWidth();

    // The pan: towards the middle of what is framed, the hero always inside the view.
    const float goal = (span.low + span.high) / 2.f - heroX;
    offsetX_ += (goal - offsetX_) * ease;
    const float room = std::max(0.f, halfWidth - kHeroReach);
    offsetX_ = std::clamp(offsetX_, -room, room);
    // Height: the ground line where it belongs; only a hero leaping out of the top lifts the view.
    const float heroY = hero->mTrans().position().y;
    const float size = camera->orthographicSize;
    const float y = std::max(ViewBottom(size) + size, heroY + kHeroHeight - size);
    rig->addTarget(&hero->object(), 1.f, 1.f, 0.f, {offsetX_, y - heroY});
    if (auto* bounds = getComponent<engine::NumericBoundaries>()) bounds->bottom = ViewBottom(camera->orthographicSize);
}
