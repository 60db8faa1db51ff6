#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace engine {
class Object;
class SceneLoad;
} // namespace engine
namespace engine::ui {
class SkeletonGraphic;
class Text;
} // namespace engine::ui

// The start screen: prepares the next scene in the background, held, and shows the start button
// after minTimeWait seconds or once the load is nearly done. A player who has not passed the
// first level goes straight into its battle; everyone else into the lobby.
class StartScreenController final : public engine::Component {
public:
    float minTimeWait = 2.f;
    // Hidden until the next scene is ready to take over.
    engine::Ref<engine::Object> buttonStart;
    std::shared_ptr<engine::SceneLoad> AO;

    // The scene a player at that highest normal level starts in; sets the battle's context for
    // the first level.
    static std::string ChooseTarget(int highestNormalLevel);

    void start() override;
    void Startgame();

private:
    engine::Routine IStartLoading();
};

// The loading screen between the level choice and the battle: at least 2 s, then the battle.
class LoadingController final : public engine::Component {
public:
    static constexpr float minTimeWait = 2.f;
    std::shared_ptr<engine::SceneLoad> AO;

    void start() override;

private:
    engine::Routine IStartLoading();
};

// "LOADING." to "LOADING..." and again, a step a second.
class LoadingText final : public engine::Component {
public:
    static constexpr const char* loading1 = "LOADING.";
    static constexpr const char* loading2 = "LOADING..";
    static constexpr const char* loading3 = "LOADING...";
    engine::Ref<engine::ui::Text> txtLoading;

    void start() override;

private:
    engine::Routine Loading();
};

// The current hero in its skin, playing and waiting, on the loading screen.
class LoadingCharacter final : public engine::Component {
public:
    engine::Ref<engine::ui::SkeletonGraphic> aniHeroPlay, aniHeroLoading;

    void start() override;
};
