/*
 * Builds the start and loading screens in code. Each builder makes a canvas with a backdrop, adds
 * the components from StartScreenController.h and fills in their references. Those components do
 * their work in start(), so the references have to be set before it runs. The start screen is
 * built at once by its call, while the loading screen is registered under its scene name with
 * BuildLoading as its builder.
 */
#include "lobby/start/StartTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/SceneConst.h"
#include "lobby/start/StartScreenController.h"

#include <string>

namespace {

using namespace engine::ui;

constexpr engine::Color kBackdrop{0.09f, 0.11f, 0.18f, 1.f};

// The backdrop is made first and stretched over the whole canvas, so what the builders add
// afterwards follows it among the canvas's children.
Canvas& screenCanvas(const char* name) {
    Canvas& canvas = createCanvas(name);
    createImage("Backdrop", canvas.object(), {}, kBackdrop).rectTransform().stretchToParent();
    return canvas;
}

void BuildLoading(engine::Scene&) {
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    Canvas& canvas = screenCanvas("LoadingCanvas");
    LoadingCharacter& hero = canvas.object().addComponent<LoadingCharacter>();
    SkeletonGraphic& pose = createNode("Hero", canvas.object(), {520.f, 600.f}, {0.f, 260.f}, Anchor::kBottom)
                                .object()
                                .addComponent<SkeletonGraphic>();
    pose.scale = 230.f;
    // Keeps the idle animation moving even when the game's time scale is 0.
    pose.useUnscaledTime = true;
    // The component was added before its graphic existed, so the reference is filled in
    // afterwards. aniHeroLoading stays empty, and LoadingCharacter::start skips it.
    hero.aniHeroPlay = &pose;
    LoadingText& text = canvas.object().addComponent<LoadingText>();
    // Aligned left so that the word stays in place while LoadingText adds and removes dots;
    // centred text would shift at each step.
    text.txtLoading = &createText("Loading", canvas.object(), {700.f, 110.f}, 72.f, LoadingText::loading1, Palette::kTitle,
                                  {0.f, 140.f}, engine::TextAlign::MiddleLeft);
    place(text.txtLoading->rectTransform(), {-250.f, 120.f}, Anchor::kBottom);
    // This component starts the load of the battle and leaves the screen after its 2 s.
    canvas.object().addComponent<LoadingController>();
}

} // namespace

namespace StartTemplates {

void BuildStartScreen() {
    Canvas& canvas = screenCanvas("StartCanvas");
    createText("Title", canvas.object(), {1400.f, 200.f}, 150.f, "ZORVEX HEROES", Palette::kTitle, {0.f, 140.f});
    StartScreenController& start = canvas.object().addComponent<StartScreenController>();
    Button& button = createTextButton("Start", canvas.object(), {440.f, 150.f}, ButtonRole::kPrimary, "START",
                                      {0.f, -200.f});
    start.buttonStart = &button.object();
    // Stays hidden until StartScreenController::IStartLoading has finished its wait and switches
    // it on. The controller's start() reaches the button through buttonStart, so it can add the
    // listener while the button is still off.
    button.object().setActive(false);
}

void RegisterLoadingScene() {
    engine::SceneManager::registerScene(std::string(GameConst::GameScene::SCENE_NAME_LOADING), BuildLoading);
}

} // namespace StartTemplates
