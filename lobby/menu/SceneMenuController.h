#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/BaseScene.h"

#include <string>

namespace engine {
class Camera;
}
class EventMainMenuManager;
class UISceneMenuController;

// The menu scene's object: on entry it sets the clock running, makes the scene's hub, builds the
// lobby root and plays the lobby music; then it ticks the root every frame and once a second,
// and turns the back key, when nothing open takes it, into the quit panel.
class SceneMenuController final : public BaseScene {
public:
    static constexpr const char* kMusic = "music_bg";

    std::string sceneUIControllerPrefab;
    engine::Ref<UISceneMenuController> sceneUIControllerIns;
    engine::Ref<EventMainMenuManager> sceneEventManager;
    engine::Ref<engine::Camera> cameraMain;
    // Seconds to the next once-a-second tick.
    float tempCounter = 0.f;

    void start() override;
    void update() override;
    void OnBaseBack() override;
};
