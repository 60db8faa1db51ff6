/*
 * Drives the battle screen with simulated fingers, mouse and keys, and checks the events, panels
 * and time scale that result. The fixture builds the screen from its templates, unlocks the
 * controls and counts each listened event in a map; a test feeds the input, steps a frame so the
 * screen can react, then reads the counts. SkillSlots adds a scene with a one-skill hero for the
 * cool-down test. No running scene ticks the controls here, so the key and play helpers call
 * UpdateFrame themselves. The plain tests at the end check the countdown and the text helpers
 * without a screen.
 */
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/controls/AbsButtonItemController.h"
#include "battle/ui/controls/AbsButtonCountDownController.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/controls/IHeroSkillSource.h"
#include "battle/ui/controls/CountDown.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "battle/ui/hud/AbsUIFilter.h"
#include "battle/ui/hud/PanelCombo.h"
#include "battle/ui/hud/PanelLevelDetail.h"
#include "battle/ui/pause/PanelHelpIngame.h"
#include "battle/ui/pause/PanelPause.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/combat/IHeroController.h"
#include "foundation/data/GameDatabase.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/ui/ConfirmBox.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

using engine::Input;

// The battle screen alone in a headless runtime, every posted control event counted.
class BattleScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<engine::Runtime>();
        BattleScreenTemplates::Register();
        engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
        manager = engine::findFirstObjectOfType<AbsSkillButtonManager>();
        // The virtual call reaches a derived fixture's scene() because SetUp runs after
        // construction; from a constructor it would get the base version, which returns null.
        manager->InitFist(scene());
        // Unlocks the controls, as passing true locks them.
        manager->ReviveIgnoreOther(false);
        for (EventID id : {EventID::GO_LEFT_UP, EventID::GO_LEFT_DOWN, EventID::GO_RIGHT_UP, EventID::GO_RIGHT_DOWN,
                           EventID::ATTACK_NORMAL_DOWN, EventID::JUMP_DOWN}) {
            EventDispatcher::Instance().RegisterListener(id, this, [this, id](const std::any&) { ++posts[id]; });
        }
        // One frame settles the fresh screen, and whatever it posted is dropped so each test
        // counts from zero.
        step();
        posts.clear();
    }
    void TearDown() override {
        runtime.reset();
        // The time scale is static, and some tests end with the pause still open at scale 0, so it
        // is put back for the next test.
        engine::Time::setTimeScale(1.f);
        engine::Templates::clear();
    }

    // The scene the controls read their hero from; none for the bare screen.
    virtual ScenePlayController* scene() { return nullptr; }
    void step() { runtime->step(); }
    engine::Vec2 at(ButtonSkill slot) { return engine::ui::screenCenterOf(engine::ui::rectTransformOf(manager->Button(slot)->object())); }
    engine::Vec2 at(const engine::ui::Button* button) {
        return engine::ui::screenCenterOf(engine::ui::rectTransformOf(button->object()));
    }
    void tap(engine::Vec2 where) {
        // Press and release come in separate frames, so the screen sees the button held before it
        // is let go.
        Input::instance().pointerDown(0, where);
        step();
        Input::instance().pointerUp(0, where);
        step();
    }
    // A key pressed or released in the next frame, handed to the controls as the scene does.
    void key(engine::Key k, bool down) {
        if (down) Input::instance().keyDown(k);
        else Input::instance().keyUp(k);
        step();
        manager->UpdateFrame();
    }
    // Unlike key(), this skips UpdateFrame: the back key is for the panels, not for the battle
    // controls.
    void back() {
        Input::instance().keyDown(engine::Key::Back);
        step();
        Input::instance().keyUp(engine::Key::Back);
        step();
    }

    std::unique_ptr<engine::Runtime> runtime;
    AbsSkillButtonManager* manager = nullptr;
    // Reading an event that was not posted creates a count of 0, so a test can compare without
    // checking first.
    std::map<EventID, int> posts;
};

TEST_F(BattleScreenTest, TwoFingersHoldMoveAndTapAttackIndependently) {
    // Two pointer ids stand for two fingers, each holding its own button.
    Input::instance().pointerDown(1, at(ButtonSkill::GO_RIGHT_BUTTON));
    step();
    Input::instance().pointerDown(2, at(ButtonSkill::ATTACK_NORMAL_BUTTON));
    step();
    Input::instance().pointerUp(2, at(ButtonSkill::ATTACK_NORMAL_BUTTON));
    step();
    // Pressing, holding and lifting took several frames, yet the attack posts only once.
    EXPECT_EQ(posts[EventID::ATTACK_NORMAL_DOWN], 1);
    posts.clear();
    step();
    step();
    // Lifting the attack finger did not release the move button.
    EXPECT_EQ(posts[EventID::GO_RIGHT_DOWN], 2);
    EXPECT_EQ(posts[EventID::GO_RIGHT_UP], 0);
    Input::instance().pointerUp(1, at(ButtonSkill::GO_RIGHT_BUTTON));
    step();
    // The frame of the release is dropped from the count; the next one must post up and no down.
    posts.clear();
    step();
    EXPECT_EQ(posts[EventID::GO_RIGHT_DOWN], 0);
    EXPECT_EQ(posts[EventID::GO_RIGHT_UP], 1);
}

TEST_F(BattleScreenTest, TheMouseAloneDrivesEveryPressButton) {
    tap(at(ButtonSkill::JUMP_BUTON));
    tap(at(ButtonSkill::ATTACK_NORMAL_BUTTON));
    EXPECT_EQ(posts[EventID::JUMP_DOWN], 1);
    EXPECT_EQ(posts[EventID::ATTACK_NORMAL_DOWN], 1);
}

TEST_F(BattleScreenTest, TheMouseUsesDashAndEveryPotionOnScreen) {
    struct Case {
        ButtonSkill slot;
        EventID posts;
    };
    const Case cases[] = {{ButtonSkill::DASH_BUTTON, EventID::DASH_DOWN},
                          {ButtonSkill::ITEM_HP, EventID::ITEM_HP},
                          {ButtonSkill::ITEM_ATTACK, EventID::ITEM_ATTACK},
                          {ButtonSkill::ITEM_DEFENSE, EventID::ITEM_DEFENSE}};
    const engine::Vec2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        // SetUp does not listen to these events. The case is captured by copy, since the listener
        // outlives this turn of the loop.
        EventDispatcher::Instance().RegisterListener(c.posts, this, [this, c](const std::any&) { ++posts[c.posts]; });
        // Null for the dash, which is not a potion; the steps on amounts are then skipped.
        auto* potion = dynamic_cast<AbsButtonItemController*>(manager->Button(c.slot));
        if (potion) {
            // A potion button is hidden while none is held, so it gets an amount and is shown
            // before the tap.
            potion->amountCurrent = 2;
            potion->CanShowButton(true);
        }
        // Wholly on screen, so the pointer reaches every part of it.
        const auto corners = engine::ui::rectTransformOf(manager->Button(c.slot)->object()).screenCorners();
        for (const engine::Vec2 corner : corners) {
            EXPECT_GE(corner.x, 0.f);
            EXPECT_LE(corner.x, screen.x);
            EXPECT_GE(corner.y, 0.f);
            EXPECT_LE(corner.y, screen.y);
        }
        tap(at(c.slot));
        EXPECT_EQ(posts[c.posts], 1);
        if (potion) {
            // Using one potion takes one from the two given.
            EXPECT_EQ(potion->amountCurrent, 1);
        }
    }
}

// A hero with one skill, in the first slot, whose cool-downs run twice as fast.
class OneSkillHero final : public IHeroController, public IHeroSkillSource {
public:
    static constexpr int kSkill = 1;
    void InitFirst(int) override {}
    void Init() override {}
    int HpMinusTotal() const override { return 0; }
    int HpMax() const override { return 1; }
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
    // Cool-downs run at this rate, so a skill of 10 s is ready after 5 s.
    float SkillSpeedRestore() const override { return 2.f; }
    // An empty answer means the slot has no skill, which keeps its lock icon on.
    std::optional<int> SkillIdOfButton(ButtonSkill button) const override {
        if (button == ButtonSkill::SLOT_SKILL_1) return kSkill;
        return std::nullopt;
    }
    bool IsAttackBySkill() const override { return false; }
    std::string WeaponIcon() const override { return {}; }
};

// The controls over a scene whose hero has that one skill. The scene's root is never started:
// the controls only read its hero, and the test ticks them as the scene would.
class SkillSlots : public BattleScreenTest {
protected:
    ScenePlayController* scene() override {
        engine::Object& root = engine::Object::create("ScenePlayController");
        // Made inactive before the component is added, so the scene's own start-up does not run.
        root.setActive(false);
        ScenePlayController& made = root.addComponent<ScenePlayController>();
        // The hero belongs to its own object in the runtime; the scene only refers to it.
        made.heroController = &engine::Object::create("Hero").addComponent<OneSkillHero>();
        return &made;
    }
    // Each frame is followed by UpdateFrame, the call an active scene would make.
    void play(float seconds) {
        for (float t = 0.f; t < seconds; t += 0.05f) {
            runtime->stepFrame(0.05);
            manager->UpdateFrame();
        }
    }
};

TEST_F(SkillSlots, ASkillCoolsDownAfterItsPressAndAnEmptySlotStaysLocked) {
    for (EventID id : {EventID::SKILL_1, EventID::SKILL_2}) {
        EventDispatcher::Instance().RegisterListener(id, this, [this, id](const std::any&) { ++posts[id]; });
    }
    // Casting to a reference throws if a slot is of another type, so the test fails at once
    // instead of using a null pointer.
    auto& slot = dynamic_cast<AbsButtonCountDownController&>(*manager->Button(ButtonSkill::SLOT_SKILL_1));
    auto& empty = dynamic_cast<AbsButtonCountDownController&>(*manager->Button(ButtonSkill::SLOT_SKILL_2));
    const float cooldown = GameDatabase::Instance().skillConfigManager.GetSkillConfig(OneSkillHero::kSkill)->Cooldown;
    // The first wait below is half the cool-down less half a second, which must come out above
    // zero.
    ASSERT_GT(cooldown, 1.f);
    EXPECT_FALSE(slot.iconLock->activeSelf());
    EXPECT_TRUE(empty.iconLock->activeSelf());

    tap(at(ButtonSkill::SLOT_SKILL_1));
    EXPECT_EQ(posts[EventID::SKILL_1], 1);
    EXPECT_TRUE(slot.IsCoolingDown());
    EXPECT_TRUE(slot.countDown.txtCountDown->object().activeSelf()) << "the seconds left show on the slot";
    // The tap reaches the slot, but a cooling skill must not post again or be used twice.
    tap(at(ButtonSkill::SLOT_SKILL_1));
    EXPECT_EQ(posts[EventID::SKILL_1], 1) << "cooling down";
    // Twice as fast: half the cool-down.
    play(cooldown / 2.f - 0.5f);
    EXPECT_TRUE(slot.IsCoolingDown());
    play(0.6f);
    EXPECT_FALSE(slot.IsCoolingDown());
    EXPECT_FALSE(slot.countDown.txtCountDown->object().activeSelf());
    tap(at(ButtonSkill::SLOT_SKILL_1));
    EXPECT_EQ(posts[EventID::SKILL_1], 2);

    tap(at(ButtonSkill::SLOT_SKILL_2));
    EXPECT_EQ(posts[EventID::SKILL_2], 0) << "no skill in the slot";
    EXPECT_FALSE(empty.IsCoolingDown());
}

TEST_F(BattleScreenTest, TheHiddenComboCounterLeavesNoSliverOnScreen) {
    PanelCombo& combo = *GUIManager::Instance().panelCombo;
    ASSERT_FALSE(combo.isOn);
    for (const engine::Vec2 corner : combo.rect->screenCorners()) {
        // All four corners must lie at or beyond the right edge, so no part of the hidden panel
        // shows.
        EXPECT_GE(corner.x, static_cast<float>(engine::Screen::width()));
    }
}

TEST_F(BattleScreenTest, AHeldMoveButtonPostsUpOnceWhenLockedAndMovesAgainAfterTheUnlock) {
    Input::instance().pointerDown(0, at(ButtonSkill::GO_LEFT_BUTTON));
    step();
    posts.clear();
    manager->ReviveIgnoreOther(true);
    // Checked before any step: the lock itself posts the up, so a hero running when it comes does
    // not keep running.
    EXPECT_EQ(posts[EventID::GO_LEFT_UP], 1);
    step();
    step();
    EXPECT_EQ(posts[EventID::GO_LEFT_DOWN], 0);
    // Still one after two more frames: a locked button posts neither down nor further ups, though
    // the finger stays on it.
    EXPECT_EQ(posts[EventID::GO_LEFT_UP], 1);
    manager->ReviveIgnoreOther(false);
    step();
    // The finger was not lifted, so the unlock alone is enough to start moving again.
    EXPECT_EQ(posts[EventID::GO_LEFT_DOWN], 1);
}

// The keyboard is a second hand: D holds the right arrow while J taps attack, A and Left both
// hold the left arrow until both are up, and a key presses nothing a finger could not press.
TEST_F(BattleScreenTest, KeysPressTheControlsAsFingersDo) {
    using engine::Key;
    key(Key::D, true);
    posts.clear();
    key(Key::J, true);
    key(Key::J, false);
    EXPECT_EQ(posts[EventID::ATTACK_NORMAL_DOWN], 1);
    // J's press and release take one frame each, and the held arrow posts down in both.
    EXPECT_EQ(posts[EventID::GO_RIGHT_DOWN], 2);
    EXPECT_EQ(posts[EventID::GO_RIGHT_UP], 0) << "the attack key did not release the move key";
    key(Key::D, false);
    posts.clear();
    step();
    EXPECT_EQ(posts[EventID::GO_RIGHT_UP], 1);

    key(Key::A, true);
    key(Key::Left, true);
    // Two keys hold the same button, so letting go of one must not release it.
    key(Key::A, false);
    posts.clear();
    step();
    EXPECT_EQ(posts[EventID::GO_LEFT_DOWN], 1) << "Left still holds the button";
    key(Key::Left, false);
    posts.clear();
    step();
    EXPECT_EQ(posts[EventID::GO_LEFT_UP], 1);

    posts.clear();
    manager->IgnoreAttackNormal(true);
    key(Key::J, true);
    key(Key::J, false);
    EXPECT_EQ(posts[EventID::ATTACK_NORMAL_DOWN], 0) << "a locked button";
    manager->IgnoreAttackNormal(false);

    // Shown directly, without the pause button, so only the covering panel can be what stops the
    // key.
    GUIManager::Instance().panelPause->object().setActive(true);
    step();
    key(Key::Space, true);
    key(Key::Space, false);
    EXPECT_EQ(posts[EventID::JUMP_DOWN], 0) << "the pause panel covers the controls";
    GUIManager::Instance().panelPause->object().setActive(false);
    step();
    // The same key works once the panel is gone, so the earlier silence was the panel's doing.
    key(Key::Space, true);
    key(Key::Space, false);
    EXPECT_EQ(posts[EventID::JUMP_DOWN], 1);
}

TEST_F(BattleScreenTest, AHiddenPotionTakesNoKey) {
    EventDispatcher::Instance().RegisterListener(EventID::ITEM_HP, this, [this](const std::any&) { ++posts[EventID::ITEM_HP]; });
    auto* potion = dynamic_cast<AbsButtonItemController*>(manager->Button(ButtonSkill::ITEM_HP));
    ASSERT_NE(potion, nullptr);
    ASSERT_FALSE(potion->object().activeSelf()) << "a new player holds no potion";
    key(engine::Key::Num1, true);
    key(engine::Key::Num1, false);
    EXPECT_EQ(posts[EventID::ITEM_HP], 0);
    // Having a potion and showing its button are separate steps, and the key works only once the
    // button is shown.
    potion->amountCurrent = 1;
    potion->CanShowButton(true);
    step();
    key(engine::Key::Num1, true);
    key(engine::Key::Num1, false);
    EXPECT_EQ(posts[EventID::ITEM_HP], 1);
}

TEST_F(BattleScreenTest, ALockedButtonPostsNothing) {
    manager->IgnoreAttackNormal(true);
    tap(at(ButtonSkill::ATTACK_NORMAL_BUTTON));
    EXPECT_EQ(posts[EventID::ATTACK_NORMAL_DOWN], 0);
    // After the unlock the same tap must post, which shows that the lock had stopped the first
    // one.
    manager->IgnoreAttackNormal(false);
    tap(at(ButtonSkill::ATTACK_NORMAL_BUTTON));
    EXPECT_EQ(posts[EventID::ATTACK_NORMAL_DOWN], 1);
}

TEST_F(BattleScreenTest, PauseFreezesTheBattleAndResumeRestoresIt) {
    GUIManager& gui = GUIManager::Instance();
    // Makes sure the screen has a button at all; the loop below then picks the one named
    // ButtonPause.
    auto* pauseButton = gui.object().getComponentInChildren<engine::ui::Button>();
    ASSERT_NE(pauseButton, nullptr);
    for (auto* b : gui.object().getComponentsInChildren<engine::ui::Button>()) {
        if (b->object().name() == "ButtonPause") pauseButton = b;
    }
    tap(at(pauseButton));
    EXPECT_TRUE(gui.panelPause->object().activeInHierarchy());
    // Scale 0 stops scaled time, yet the resume button must still answer the next tap.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    tap(at(gui.panelPause->buttonResume.get()));
    EXPECT_FALSE(gui.panelPause->object().activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(BattleScreenTest, TheBackKeyClosesHelpThenPauseAndIsIgnoredOverAnEndPanel) {
    GUIManager& gui = GUIManager::Instance();
    back();
    ASSERT_TRUE(gui.panelPause->object().activeInHierarchy());
    tap(at(gui.panelPause->buttonHelp.get()));
    ASSERT_TRUE(gui.panelHelpIngame->object().activeInHierarchy());
    // Opening help hides the battle's own interface, while the pause stays open beneath it.
    EXPECT_FALSE(gui.object().activeSelf());
    back();
    EXPECT_FALSE(gui.panelHelpIngame->object().activeInHierarchy());
    EXPECT_TRUE(gui.panelPause->object().activeInHierarchy());
    // Closing help returns to the pause, so the battle must stay frozen until the pause closes
    // too.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    back();
    EXPECT_FALSE(gui.panelPause->object().activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    gui.panelGameOver->object().setActive(true);
    // With the defeat panel up, back must not open the pause over it.
    back();
    EXPECT_FALSE(gui.panelPause->object().activeInHierarchy());
}

TEST_F(BattleScreenTest, TheBackKeyClosesAMessageBoxOverThePauseBeforeThePause) {
    GUIManager& gui = GUIManager::Instance();
    back();
    ASSERT_TRUE(gui.panelPause->object().activeInHierarchy());
    ConfirmBox& box = ConfirmBox::Setup().AddMessageYesNo("NOT ENOUGH ENEGRY", "Go Shop and buy missing ENEGRY?");
    // Gives the box a frame to open before the back key arrives.
    step();
    back();
    EXPECT_FALSE(box.object().activeSelf()) << "the box takes the key";
    EXPECT_TRUE(gui.panelPause->object().activeInHierarchy()) << "the pause under it stays";
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // Each press closes one layer, so a second one is needed to leave the pause.
    back();
    EXPECT_FALSE(gui.panelPause->object().activeInHierarchy());
}

TEST_F(BattleScreenTest, TheBackKeyOpensNoPauseOverAnyEndPanel) {
    GUIManager& gui = GUIManager::Instance();
    const std::pair<const char*, engine::Object*> panels[] = {
        {"victory", &gui.panelComplete->object()},       {"revive", &gui.panelContinue->object()},
        {"defeat", &gui.panelGameOver->object()},        {"card pick", &gui.panelRewardEndgame->object()},
        {"endless result", &gui.panelFinishEndless->object()}};
    for (const auto& [name, panel] : panels) {
        SCOPED_TRACE(name);
        panel->setActive(true);
        back();
        EXPECT_FALSE(gui.panelPause->object().activeInHierarchy());
        EXPECT_TRUE(panel->activeSelf()) << "the panel stays";
        // Hidden again so that each panel is tested on its own, not behind the one before.
        panel->setActive(false);
    }
    // Shows that the back key still works here, so it was the panels that held the pause back.
    back();
    EXPECT_TRUE(gui.panelPause->object().activeInHierarchy()) << "with none of them, back pauses";
}

struct CoolDownCase {
    float cooldown;
    float speed;
    float usableAfter;
};

TEST(CountDownTest, ASkillCoolsDownInCooldownOverSpeedSeconds) {
    // The expected time is the cool-down divided by the speed: 10 / 1.25 = 8 s.
    for (const CoolDownCase c : {CoolDownCase{10.f, 1.25f, 8.f}, CoolDownCase{10.f, 1.f, 10.f}, CoolDownCase{30.f, 1.f, 30.f}}) {
        CountDown countDown;
        countDown.timeCountDown = c.cooldown;
        countDown.Start();
        float elapsed = 0.f;
        const float dt = 0.02f;
        while (!countDown.Tick(dt, c.speed)) elapsed += dt;
        // The tick that finishes is not counted in elapsed, so its step is added here. For 8 s
        // that is about 399 counted steps of 0.02 plus the last one; the tolerance allows one step
        // of drift.
        EXPECT_NEAR(elapsed + dt, c.usableAfter, 0.03f) << c.cooldown << " at " << c.speed;
    }
    // Whole seconds show without a decimal, while a half second keeps one.
    EXPECT_EQ(CountDown::SecondsText(10.f), "10");
    EXPECT_EQ(CountDown::SecondsText(7.5f), "7.5");
}

TEST(PanelLevelDetailTest, ClockAndStageTexts) {
    // Minutes do not roll over into hours: 7385 s is 123 minutes and 5 seconds.
    const std::pair<int, const char*> clocks[] = {{1, "00:01"}, {599, "09:59"}, {600, "10:00"}, {7385, "123:05"}};
    for (const auto& [seconds, text] : clocks) EXPECT_EQ(PanelLevelDetail::TimeText(seconds), text);
    // Ten stages make a chapter, both counted from 1: level 13 is the third stage of chapter 2.
    // Level 10 must still be the last stage of chapter 1, not stage 0 of chapter 2.
    EXPECT_EQ(PanelLevelDetail::StageText(13, LEVEL_DIFFICULT::HARD), "Stage 2-3 HARD");
    EXPECT_EQ(PanelLevelDetail::StageText(10, LEVEL_DIFFICULT::NORMAL), "Stage 1-10 NORMAL");
}

TEST(HealthPercentTest, AnyHealthLeftShowsAtLeastOnePercent) {
    // Percentages round down, so 0.999 gives 99 and 100 means full health. Half a percent would
    // round down to 0, but is raised to 1 so that a living fighter does not look dead; only 0
    // shows 0.
    const std::pair<float, int> cases[] = {{1.f, 100}, {0.5f, 50}, {0.005f, 1}, {0.f, 0}, {0.999f, 99}};
    for (const auto& [ratio, percent] : cases) EXPECT_EQ(HealthPercent(ratio), percent) << ratio;
}

} // namespace
