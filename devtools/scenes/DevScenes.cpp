/*
 * Builds three test scenes from code and registers them by name with the scene manager.
 * Registration stores builder functions; the objects come into being when a builder runs. Each
 * builder starts with a camera, creates its objects, wires the components to one another and ends
 * with a caption saying what to try. The wiring sets the order: a component has to exist before
 * another takes a reference to it.
 */
#include "devtools/scenes/DevScenes.h"

#include "battle/pickups/PoolObjectManager.h"
#include "battle/scene/BattleTemplates.h"
#include "battle/world/LevelController.h"
#include "devtools/scenes/ChangeButtonAnimator.h"
#include "devtools/scenes/DevCaption.h"
#include "devtools/scenes/LogHero.h"
#include "devtools/scenes/LogIgnoreInput.h"
#include "devtools/scenes/TestAnimation.h"
#include "devtools/scenes/TestChangeColorBlock.h"
#include "devtools/scenes/TestChangeText.h"
#include "devtools/scenes/TestEnemyMoving.h"
#include "devtools/scenes/TestHealthController.h"
#include "devtools/scenes/TestMoveCharacter.h"
#include "devtools/scenes/TestPlayerAttack.h"
#include "devtools/scenes/TestPlayerDamage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <array>
#include <string>

namespace devtools {
namespace {

constexpr const char* kHeroSkeleton = "hero_paladin";
constexpr const char* kEnemySkeleton = "enemy_sword_skeleton";
// Shared by the hero, the walker and the enemy, so they stand on one line.
constexpr float kGroundY = -2.f;
constexpr float kBorder = 6.f;

void AddCamera() {
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
}

engine::SkeletonAnimation& AddSkeleton(const std::string& name, const char* skeleton, engine::Vec3 at) {
    engine::Object& body = engine::Object::create(name);
    body.transform().setPosition(at);
    return body.addComponent<engine::SkeletonAnimation>(skeleton, "idle", true);
}

void BuildTestAnimation(engine::Scene&) {
    AddCamera();
    engine::SkeletonAnimation& hero = AddSkeleton("Hero", kHeroSkeleton, {0.f, kGroundY, 0.f});
    hero.object().addComponent<TestAnimation>().skeletonAnimation = hero;
    AddDevCaption("TestAnimation: hold the pointer for attack1 then attack2");
}

// A thin red bar over the enemy; its x scale is the share of hit points left.
engine::Object& AddHealthBar(engine::Object& owner) {
    engine::Object& bar = engine::Object::create("Health Bar", &owner);
    // Half the line's 1.5 length to the left, which centres the full bar. The line starts at its
    // local origin, so a smaller x scale shortens it from the right: at 0.4 it spans -0.75 to
    // -0.15.
    bar.transform().setLocalPosition({-0.75f, 2.6f, 0.f});
    auto& line = bar.addComponent<engine::LineRenderer>();
    // Local points, so the bar follows the enemy and its scale applies to them.
    line.useWorldSpace = false;
    line.positions = {{0.f, 0.f, 0.f}, {1.5f, 0.f, 0.f}};
    line.width = 0.15f;
    line.color = {0.9f, 0.15f, 0.1f, 1.f};
    return bar;
}

void BuildTestMoveCharacter(engine::Scene&) {
    AddCamera();
    auto& level = engine::Object::create("Level").addComponent<LevelController>();
    // The borders run from -6 to 6, so the hero at 0 and the enemy at 4.5 both start inside them.
    level.borderL = -kBorder;
    level.borderR = kBorder;

    engine::SkeletonAnimation& hero = AddSkeleton("Player", kHeroSkeleton, {0.f, kGroundY, 0.f});
    // Added before the walker is set up, which fetches it with getComponent further down and would
    // otherwise find none.
    hero.object().addComponent<engine::Animator>();
    engine::Object& box = engine::Object::create("Attack Box", &hero.object());
    box.transform().setLocalPosition({1.f, 1.f, 0.f});
    box.addComponent<engine::BoxCollider2D>(engine::Vec2{1.2f, 1.5f}).setTrigger(true);
    box.addComponent<TestPlayerDamage>();
    // Switched off once its trigger and damage component are in place, so it takes no part in the
    // scene until something activates it.
    box.setActive(false);
    hero.object().addComponent<TestPlayerAttack>().boxAttack = box;

    engine::Object& ground = engine::Object::create("Walker");
    ground.transform().setPosition({0.f, kGroundY, 0.f});
    auto& walker = ground.addComponent<TestMoveCharacter>();
    walker.player = hero.object();
    walker.animator = hero.object().getComponent<engine::Animator>();

    engine::SkeletonAnimation& enemy = AddSkeleton("Enemy", kEnemySkeleton, {4.5f, kGroundY, 0.f});
    enemy.object().addComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 2.f});
    auto& health = enemy.object().addComponent<TestHealthController>();
    health.healthBar = AddHealthBar(enemy.object());
    health.Init(10);
    auto& flash = enemy.object().addComponent<TestChangeColorBlock>();
    flash.render = enemy;
    // Captures the flash component by reference; it sits on the same object as the health
    // component that stores the callback, so the two go away together.
    health.OnTakeDamage = [&flash](engine::Object*) { flash.ChangeColorBlock({0.6f, 0.f, 0.f, 1.f}); };
    enemy.object().addComponent<TestEnemyMoving>();
    AddDevCaption("TestMoveCharacter: Left/Right walk, the skeleton follows");
}

// Light text centred in a box of the given width.
engine::ui::Text& AddText(engine::Object& parent, std::string name, engine::Vec2 at, float width, float size) {
    engine::ui::RectTransform& rect = engine::ui::createUIObject(std::move(name), parent, {width, size * 1.6f});
    rect.setAnchoredPosition(at);
    auto& text = rect.object().addComponent<engine::ui::Text>();
    text.setFontSize(size);
    text.setAlignment(engine::TextAlign::MiddleCenter);
    text.setColor({0.95f, 0.95f, 0.9f, 1.f});
    return text;
}

void BuildTestChangeText(engine::Scene&) {
    AddCamera();
    engine::ui::Canvas& canvas = engine::ui::createCanvas("Canvas");
    engine::Object& root = canvas.object();
    auto& counter = root.addComponent<TestChangeText>();
    counter.textTest = AddText(root, "Number", {0.f, 150.f}, 900.f, 120.f);
    counter.textTest->setText("0");
    counter.value = 1000;

    engine::ui::RectTransform& rect = engine::ui::createUIObject("Count", root, {420.f, 120.f});
    rect.setAnchoredPosition({0.f, -120.f});
    rect.object().addComponent<engine::ui::Image>().setColor({0.15f, 0.35f, 0.7f, 1.f});
    auto& button = rect.object().addComponent<engine::ui::Button>();
    // The callback captures the counter by reference. The counter sits on the canvas root and the
    // button below it, so the button goes when the root does.
    button.onClick.add(&counter, [&counter] { counter.ChangeText(); });
    AddText(rect.object(), "Label", {}, 420.f, 56.f).setText("Count");

    auto& animators = root.addComponent<ChangeButtonAnimator>();
    animators.animator = [](engine::Animator& animator) {
        // The set-up may meet an animator that already has the state, since buttons of all loaded
        // scenes are collected, so the state is added only when absent.
        if (!animator.hasState("Normal")) animator.addState("Normal", engine::AnimationClip{});
        animator.setDefaultState("Normal");
    };
    // Runs after the Count button exists, or it would be missed; AddAnimator then turns off the
    // button's built-in transition.
    animators.GetAllButtons();
    animators.AddAnimator();

    engine::Object& logs = engine::Object::create("Logs", &root);
    auto& hero = logs.addComponent<LogHero>();
    hero.txtStateHero = AddText(root, "State", {0.f, -300.f}, 1600.f, 40.f);
    hero.txtStateHero->setText("LogHero and LogIgnoreInput hold texts only");
    logs.addComponent<LogIgnoreInput>();
    AddDevCaption("TestChangeText: the button counts 0 to 1000 in one second");
}

// Same order as the builders array in RegisterDevScenes: names and builders are paired by index,
// so a new scene needs an entry in both at the same place.
constexpr std::array<std::string_view, 3> kNames = {"TestAnimation", "TestMoveCharacter", "TestChangeText"};

} // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const std::string_view> DevSceneNames() { return kNames; }

void RegisterDevScenes() {
    // The test target's damage numbers come from the battle's pool.
    if (!engine::Templates::has(PoolObjectManager::kTextDamage)) RegisterBattleTemplates();
    const engine::SceneManager::Builder builders[] = {BuildTestAnimation, BuildTestMoveCharacter, BuildTestChangeText};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string name(kNames[i]);
        // Names already registered are skipped, so a repeated call keeps the existing builders.
        if (!engine::SceneManager::isRegistered(name)) engine::SceneManager::registerScene(name, builders[i]);
    }
}

} // namespace devtools
