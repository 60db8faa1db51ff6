#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/helpers/Singleton.h"

#include <string>

namespace engine {
class Camera;
class CameraRig2D;
} // namespace engine
class AbsSkillButtonManager;
class IHeroController;
class LevelController;

// The root of the battle scene: clears the bullets left over, spawns the hero of the current
// hero and skin, wires the on-screen controls and the camera, starts the level and the music,
// and ticks the controls every frame.
class ScenePlayController final : public Singleton<ScenePlayController> {
public:
    static constexpr const char* kMusic = "music_ingame";

    engine::Ref<IHeroController> heroController;
    engine::Ref<LevelController> levelController;
    engine::Ref<AbsSkillButtonManager> skillButtonManager;
    engine::Ref<engine::CameraRig2D> cam2D;
    engine::Ref<engine::Camera> mainCam;

    void Init();
    void InitHero();
    void InitInput();
    void InitCamera();
    void InitLevelController();

    // The hero template of a hero and its skin id: the skin's template when the skin exists and
    // belongs to the hero, else the hero's default skin's (a bad save must not stop a battle).
    static std::string HeroTemplate(int heroId, int skinId);

    void awake() override;
    void start() override;
    void update() override;

private:
    bool initialised_ = false;
};
