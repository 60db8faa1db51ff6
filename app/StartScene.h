#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/services/ServiceObjects.h"
#include "lobby/start/StartTemplates.h"

// The start scene holds the app root, which loads the database and the player's progress and
// lives on across scenes, and the start screen, which prepares the next scene. The executable
// and the scripted test player both start the game with it.
inline void BuildStartScene(engine::Scene&) {
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    engine::Templates::instantiate(GameConfig::GamePath::DATA_CONTROLLER);
    PlaceServiceObjects();
    StartTemplates::BuildStartScreen();
}
