/*
 * Steps a simulated world and records when, where and how often frame-triggered effects are
 * spawned. Templates registered for two effect paths carry build callbacks that append to a shared
 * list, so spawning is observed without touching the player's internals. A typical test fills the
 * player's effects first, then starts an animation on track 0, then steps the world and reads the
 * list. Effect frames count at 60 per second of track time, so frame 30 is due at 0.5 s. The
 * canvas test repeats the timing check with its own world and the GUI player.
 */
#include "support/FreshWorld.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/effects/PlayEffectByFrame.h"
#include "foundation/core/effects/PlayEffectByFrameGUI.h"
#include "foundation/core/helpers/SimplePool.h"
#include "support/SoundJournal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::FreshWorld;

constexpr const char* kSlash = "Fx/TestSlash";
constexpr const char* kDust = "Fx/TestDust";

// When and where an effect appeared.
struct Spawned {
    std::string name;
    std::int64_t frame;
    // Track 0's time in seconds at the spawn, or -1 when nothing was playing.
    float trackTime;
    engine::Ref<engine::Object> object;
};

// A hero skeleton (attack1 is 0.6 s long) with a frame-effect player beside it.
class FrameEffects : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after it and callbacks run during the world's
    // lifetime have a live list to write to.
    std::vector<Spawned> spawned;
    std::optional<FreshWorld> world;
    engine::SkeletonAnimation* hero = nullptr;
    PlayEffectByFrame* player = nullptr;

    void SetUp() override {
        world.emplace();
        for (const char* path : {kSlash, kDust}) {
            // The callback reads hero when an effect is spawned, not when the template is
            // registered, which is why it can be added before the hero exists.
            engine::Templates::add(path, [this, path](engine::Object& fx) {
                engine::TrackEntry* entry = hero->state().getCurrent(0);
                spawned.push_back({path, engine::Time::frameCount(), entry ? entry->trackTime() : -1.f, &fx});
            });
        }
        engine::Object& object = engine::Templates::build("Hero", [this](engine::Object& root) {
            hero = &root.addComponent<engine::SkeletonAnimation>("sample_hero", "idle", true);
            player = &root.addComponent<PlayEffectByFrame>();
        });
        // Away from the origin, so an effect left at the default position cannot pass for one
        // placed at the hero.
        object.transform().setPosition({2.f, 1.f, 0.f});
        world->step();
    }
    // The registered callbacks capture this fixture, so they have to go before it does.
    void TearDown() override {
        engine::Templates::remove(kSlash);
        engine::Templates::remove(kDust);
    }

    static EffectData effect(const char* clip, std::vector<FrameData> frames) { return {"Effect", clip, std::move(frames)}; }
    static FrameData at(int frame, const char* fx) {
        FrameData data;
        data.Frame = frame;
        data.FxObj = fx;
        return data;
    }
    // Starts the 0.6 s clip and takes one step, so the steps a test takes afterwards come on top
    // of that one.
    void attack() {
        hero->state().setAnimation(0, "attack1", false);
        world->step();
    }
};

// The upper bound leaves one and a half steps of 1/60 s: an effect due at 0.5 s has to appear
// before 0.525 s.
TEST_F(FrameEffects, AnEffectAppearsOnceTheTrackReachesItsFrame) {
    player->effects = {effect("attack1", {at(30, kSlash)})};
    attack();
    ASSERT_TRUE(world->stepUntil([this] { return !spawned.empty(); }, 60));
    EXPECT_GE(spawned[0].trackTime, 0.5f);
    EXPECT_LT(spawned[0].trackTime, 0.5f + 1.5f / 60.f);
    // Runs on well past the end of the clip to show that the effect does not come a second time.
    world->step(60);
    EXPECT_EQ(spawned.size(), 1u);
}

// Both are due at frame 12, or 0.2 s, yet one is spawned per game frame, in list order. Code that
// expects simultaneous effects has to allow for this delay.
TEST_F(FrameEffects, EffectsDueTogetherComeOnConsecutiveFrames) {
    player->effects = {effect("attack1", {at(12, kSlash), at(12, kDust)})};
    attack();
    world->step(40);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0].name, kSlash);
    EXPECT_EQ(spawned[1].frame, spawned[0].frame + 1);
}

TEST_F(FrameEffects, FramesWithoutATemplateAreNeverQueued) {
    player->effects = {effect("attack1", {at(6, ""), at(12, kDust)}), effect("die", {at(3, "")})};
    EXPECT_EQ(player->GetAmountFX(), 1);
    // Play runs before UpdateEffect on purpose: the blank frame is still in the list here, so a
    // queue of one shows that queueing skips it by itself.
    player->Play();
    EXPECT_EQ(player->queued(), 1u);
    // Drops frames with an empty template name and then effects left with no frames: "attack1"
    // goes from two frames to one, and "die" disappears.
    player->UpdateEffect();
    ASSERT_EQ(player->effects.size(), 1u);
    EXPECT_EQ(player->effects[0].frames.size(), 1u);
}

TEST_F(FrameEffects, OnlyThePlayingAnimationsEffectsAndAgainOnEveryStart) {
    player->effects = {effect("attack1", {at(6, kSlash)}), effect("die", {at(6, kDust)})};
    attack();
    world->step(40);
    attack();
    world->step(40);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0].name, kSlash);
    EXPECT_EQ(spawned[1].name, kSlash);
    // The names come from the skeleton, not from the effect list: "idle" and "run" appear although
    // no effect uses them.
    EXPECT_EQ(player->aniName(), (std::vector<std::string>{"attack1", "die", "idle", "run"}));
}

TEST_F(FrameEffects, NothingAppearsWhileTheGameIsPaused) {
    player->effects = {effect("attack1", {at(6, kSlash)})};
    attack();
    // With time scale 0 the world still steps but the track stands still before frame 6. Back at
    // scale 1, 20 steps are enough to pass 0.1 s.
    engine::Time::setTimeScale(0.f);
    world->step(60);
    EXPECT_TRUE(spawned.empty());
    engine::Time::setTimeScale(1.f);
    world->step(20);
    EXPECT_EQ(spawned.size(), 1u);
}

// One combination of placement options. The mirrored flag flips the hero, and withParent decides
// whether the frame names the blade or leaves its parent unset.
struct PlacementCase {
    const char* name;
    bool mirrored;
    bool child;
    bool pooled;
    bool withParent;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class EffectPlacement : public FrameEffects, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(EffectPlacement, AtTheParentFacingItsWayAtScaleOne) {
    const PlacementCase& c = GetParam();
    engine::Object& blade = engine::Object::create("Blade", &hero->object());
    // With the hero at (2, 1, 0) the blade stands at (3, 1.5, 0), or at (1, 1.5, 0) once the
    // hero's x scale is -1.
    blade.transform().setLocalPosition({1.f, 0.5f, 0.f});
    if (c.mirrored) hero->object().transform().setLocalScale({-1.f, 1.f, 1.f});
    FrameData frame = at(6, kSlash);
    frame.SetEffectIsChild = c.child;
    frame.UsePool = c.pooled;
    if (c.withParent) frame.Parent = &blade;
    frame.soundPlay = TYPE_SOUND::SOUND_BUTTON;
    player->effects = {effect("attack1", {frame})};
    // Has to exist before the attack, or the sound played with the effect would not be counted.
    sound_journal::SoundJournal sounds;
    attack();
    world->step(20);

    ASSERT_EQ(spawned.size(), 1u);
    engine::Object& fx = *spawned[0].object;
    // Without a parent in the frame data, the effect falls back to the player's own object.
    engine::Object& anchor = c.withParent ? blade : hero->object();
    EXPECT_EQ(fx.transform().position(), anchor.transform().position());
    EXPECT_EQ(fx.transform().localScale(), (engine::Vec3{1.f, 1.f, 1.f}));
    // Facing is expressed as a rotation, while the local scale stays at one even when the hero is
    // mirrored by a negative scale.
    EXPECT_EQ(fx.transform().localEulerAngles(), c.mirrored ? FrameEffectPlayer::VECTOR3_180 : engine::Vec3{});
    // An effect that is not a child takes the anchor's position at the spawn but stays unparented.
    EXPECT_EQ(fx.parent(), c.child ? &anchor : nullptr);
    EXPECT_EQ(fx.getComponent<SimplePool::PoolMember>() != nullptr, c.pooled);
    EXPECT_EQ(sounds.count("SOUND_BUTTON"), 1);
}

// Case names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Placements, EffectPlacement,
                         ::testing::Values(PlacementCase{"Copy", false, false, false, true},
                                           PlacementCase{"Mirrored", true, false, false, true},
                                           PlacementCase{"PooledChild", false, true, true, true},
                                           PlacementCase{"PooledMirroredChild", true, true, true, true},
                                           PlacementCase{"Pooled", false, false, true, true},
                                           PlacementCase{"NoParentAtThePlayer", false, false, false, false}),
                         [](const ::testing::TestParamInfo<PlacementCase>& tp) { return std::string(tp.param.name); });

TEST(FrameEffectsInACanvas, EachStartTakesTheAnimationFromItsBeginning) {
    std::vector<float> spawnTimes;
    FreshWorld world;
    engine::ui::SkeletonGraphic* chest = nullptr;
    // Dereferences the current track entry without a check, which relies on effects being spawned
    // while an animation plays.
    engine::Templates::add(kSlash, [&](engine::Object&) { spawnTimes.push_back(chest->state().getCurrent(0)->trackTime()); });
    engine::ui::Canvas& canvas = engine::ui::createCanvas("Canvas");
    engine::ui::RectTransform& rect = engine::ui::createUIObject("Chest", canvas.object(), {300.f, 300.f});
    PlayEffectByFrameGUI* player = nullptr;
    engine::Templates::build("Preview", [&](engine::Object& root) {
        chest = &root.addComponent<engine::ui::SkeletonGraphic>("sample_chest", "idle", true);
        player = &root.addComponent<PlayEffectByFrameGUI>();
        player->effects = {{"Effect", "open", {FrameData{18, kSlash, {}, false, false, TYPE_SOUND::NONE}}}};
    }, &rect.object());
    world.step();
    chest->state().setAnimation(0, "open", false);
    world.step(40);
    ASSERT_EQ(spawnTimes.size(), 1u);
    // Frame 18 is due at 18 / 60 = 0.3 s of the "open" clip, counted from its start and not from
    // the idle time before it.
    EXPECT_GE(spawnTimes[0], 0.3f);
    EXPECT_LT(spawnTimes[0], 0.3f + 1.5f / 60.f);
    // The template's callback refers to locals of this test, so it must not outlast them.
    engine::Templates::remove(kSlash);
}

} // namespace
