#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}
class AbsHeroController;
class GiantSwordSkill;

// Rows of points across the camera for the rains of swords and of lightning: numberWave rows
// of `number` points `spacing` apart at height y, centred on the camera's x and shifted by
// `shift`; every row lies at the same points.
std::vector<engine::Vec3> RainPoints(float cameraX, int numberWave, int number, float spacing, float shift, float y);

// The sword rain: rows of giant swords across the camera, tilted toward the side away from
// the hero, started one by one every delaySword seconds from the hero's side. Its object's
// AutoDestroy releases it; released early, the swords it placed and had not started yet go
// back to their pool with it.
class Skill4Controller final : public engine::Component {
public:
    std::string swordPrefab;      // a GiantSwordSkill template
    float angle = 12.f;           // degrees: tilt of every sword toward the rain's direction
    int numberWave = 1;
    int numberSword = 5;          // swords per row
    float distanceSword = 2.4f;   // spacing
    float offSetX = 1.f;          // shift of the rows toward the rain's direction
    float startPosY = 5.2f;       // height of the rows
    bool LeftToRight = true;      // recomputed from the hero when there is one
    bool UsingShuffle = false;
    float delaySword = 0.12f;     // seconds between two swords

    engine::Ref<AbsHeroController> heroController;
    engine::Ref<engine::Camera> mainCamera;
    int direction = 1;
    engine::Vec3 camPos{};
    engine::Vec3 startPos{};
    std::vector<engine::Ref<GiantSwordSkill>> listSword; // placed, not yet started

    void SpawnSword();

    void awake() override;
    void onEnable() override { SpawnSword(); }
    void onDisable() override;

private:
    engine::Routine IESpawnSword();
};

// One giant sword at the hero, offSetX ahead of it.
class Skill6Controller final : public engine::Component {
public:
    std::string swordPrefab; // a GiantSwordSkill template
    float offSetX = 3.f;
    float startPosY = 5.2f;
    float startPosZ = 0.f;
    float startAngle = 0.f; // degrees, mirrored with the hero's facing

    engine::Ref<AbsHeroController> hero;
    int direction = 1;
    engine::Vec3 pos{};

    void awake() override;
    void onEnable() override;
};

// A row of lightning strikes across the camera, one every delayThunder seconds from the hero's
// side. Its object's AutoDestroy releases it; strikes not yet made are then never made.
class Char2_Skill7_Controller final : public engine::Component {
public:
    std::string thunderPrefab;
    int numberWave = 1;
    int numberSword = 4;         // strikes per row
    float distanceSword = 2.6f;  // spacing
    float startPosY = -1.22f;    // where the strikes land
    bool LeftToRight = true;
    bool UsingShuffle = true;
    float delayThunder = 0.15f;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<AbsHeroController> heroController;
    engine::Vec3 camPos{};
    engine::Vec3 startPos{};
    std::vector<engine::Vec3> listPos;

    void SpawnThunder();

    void awake() override;
    void onEnable() override { SpawnThunder(); }
    void onDisable() override { listPos.clear(); }

private:
    engine::Routine IESpawnThunder();
};
