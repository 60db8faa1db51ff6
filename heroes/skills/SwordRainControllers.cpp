/*
 * Places the falling swords and lightning strikes around the camera or the hero. Both rains find
 * the hero's side, lay out their points with RainPoints and let a routine work through a copy of
 * the list, waiting before each item. The sword rain spawns its swords up front and the routine
 * only starts them, while the lightning is spawned by the routine itself. The single sword is
 * spawned and started at once. Positions are taken at activation, so later movement of hero or
 * camera does not shift them.
 */
#include "heroes/skills/SwordRainControllers.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/helpers/Yielders.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/skills/GiantSwordSkill.h"
#include "heroes/skills/SkillHero.h"

#include <algorithm>

namespace {

// The hero stands left of the camera's centre: the rain runs from left to right.
bool HeroLeftOfCamera(const AbsHeroController* hero, const engine::Camera* camera, bool fallback) {
    // Callers pass their present LeftToRight as the fallback, so without a camera the last
    // direction stands.
    if (!hero || !camera) return fallback;
    return hero->object().transform().position().x < camera->transform().position().x;
}

engine::Vec3 CameraPosition(const engine::Camera* camera) {
    return camera ? camera->transform().position() : engine::Vec3{};
}

} // namespace

std::vector<engine::Vec3> RainPoints(float cameraX, int numberWave, int number, float spacing, float shift, float y) {
    std::vector<engine::Vec3> points;
    for (int wave = 0; wave < numberWave; ++wave) {
        // Half the row's width is taken off to centre it. With cameraX 10, five points, spacing
        // 2.4 and shift 1, x starts at 10 - 4.8 + 1 = 6.2 and runs 8.6, 11, 13.4, 15.8. A number
        // of 0 gives no points.
        float x = cameraX + spacing * static_cast<float>(number - 1) * -0.5f + shift;
        for (int i = 0; i < number; ++i, x += spacing) points.push_back({x, y, 0.f});
    }
    return points;
}

void Skill4Controller::awake() {
    heroController = BattleHero();
    mainCamera = BattleCamera();
}

void Skill4Controller::SpawnSword() {
    if (heroController) LeftToRight = HeroLeftOfCamera(heroController.get(), mainCamera.get(), LeftToRight);
    direction = LeftToRight ? 1 : -1;
    camPos = CameraPosition(mainCamera.get());
    const auto points = RainPoints(camPos.x, numberWave, numberSword, distanceSword, offSetX * static_cast<float>(direction),
                                   startPosY);
    for (const engine::Vec3& point : points) {
        startPos = point;
        engine::Object* made = SimplePool::Spawn(swordPrefab, point, 0.f);
        GiantSwordSkill* sword = made ? made->getComponent<GiantSwordSkill>() : nullptr;
        if (!sword) continue;
        made->transform().setLocalEulerAngles({0.f, 0.f, angle * static_cast<float>(direction)});
        listSword.push_back(sword);
    }
    // Several rows are left unshuffled, so they start row after row.
    if (numberWave == 1 && UsingShuffle) GameUtils::Shuffle(listSword);
    startRoutine(IESpawnSword());
}

engine::Routine Skill4Controller::IESpawnSword() {
    // Reversing a copy leaves listSword as the record of what was placed, which onDisable() relies
    // on if the routine is cut short.
    std::vector<engine::Ref<GiantSwordSkill>> order = listSword;
    if (!LeftToRight) std::reverse(order.begin(), order.end());
    for (const engine::Ref<GiantSwordSkill>& sword : order) {
        // The wait comes before the first sword too: with five swords 0.12 apart, they start at
        // about 0.12 to 0.6 seconds.
        co_await Yielders::Get(delaySword);
        // The reference is resolved after the wait, since the sword may be gone by then.
        if (GiantSwordSkill* s = sword.get()) s->Init();
    }
    listSword.clear();
}

// The routine stops with the object: the swords it had not started would hang in the sky.
void Skill4Controller::onDisable() {
    for (const engine::Ref<GiantSwordSkill>& sword : listSword) {
        GiantSwordSkill* s = sword.get();
        // Swords already started are left to finish, and inactive ones are passed over because
        // they may be back in their pool already.
        if (s && !s->isInit && s->object().activeInHierarchy()) SimplePool::Despawn(&s->object());
    }
    listSword.clear();
}

void Skill6Controller::awake() { hero = BattleHero(); }

void Skill6Controller::onEnable() {
    const AbsHeroController* h = hero.get();
    if (!h) return;
    const engine::Transform& t = h->object().transform();
    // The facing is the sign of the world scale, so a flipped parent counts as well. A hero at x 2
    // facing left gets the sword at 2 - 3 = -1 with the default offset.
    direction = t.lossyScale().x > 0.f ? 1 : -1;
    pos = {t.position().x + offSetX * static_cast<float>(direction), startPosY, startPosZ};
    engine::Object* made = SimplePool::Spawn(swordPrefab, pos, startAngle * static_cast<float>(direction));
    if (GiantSwordSkill* sword = made ? made->getComponent<GiantSwordSkill>() : nullptr) sword->Init();
}

void Char2_Skill7_Controller::awake() {
    mainCamera = BattleCamera();
    heroController = BattleHero();
}

void Char2_Skill7_Controller::SpawnThunder() {
    listPos.clear();
    if (heroController) LeftToRight = HeroLeftOfCamera(heroController.get(), mainCamera.get(), LeftToRight);
    camPos = CameraPosition(mainCamera.get());
    listPos = RainPoints(camPos.x, numberWave, numberSword, distanceSword, 0.f, startPosY);
    // Taken before the shuffle, so it is the last point laid out and not a random one.
    if (!listPos.empty()) startPos = listPos.back();
    if (numberWave == 1 && UsingShuffle) GameUtils::Shuffle(listPos);
    startRoutine(IESpawnThunder());
}

engine::Routine Char2_Skill7_Controller::IESpawnThunder() {
    std::vector<engine::Vec3> order = listPos;
    if (!LeftToRight) std::reverse(order.begin(), order.end());
    for (const engine::Vec3& point : order) {
        // A strike does not exist until its wait is over, so onDisable() has only points to drop
        // and nothing to send back to a pool.
        co_await Yielders::Get(delayThunder);
        SimplePool::Spawn(thunderPrefab, point, 0.f);
    }
    listPos.clear();
}
