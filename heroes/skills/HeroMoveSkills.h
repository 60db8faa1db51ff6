#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/data/Skill.h"

namespace engine {
class AudioSource;
}
class AbsHeroController;

// The skill objects that carry the hero: a leap and a lunge.

// A ballistic leap for the skill's duration: the hero is moved every frame by a velocity that
// starts at forceMove (mirrored with the facing) and gains gravity, kept within the arena's
// sides; the object's looping sound plays meanwhile. At the end the sound stops, the landing
// sound plays and the object goes back to its pool. No ground test: the hero's own falls bring
// it down afterwards.
class Skill3Controller final : public engine::Component {
public:
    int idSkill = 0;                 // the skill whose duration it lasts
    engine::Vec2 forceMove{1.2f, 0.f}; // units per second at the start
    float gravity = 0.f;             // units per second per second

    Skill skillConfig{};
    engine::Ref<AbsHeroController> hero;
    float duration = 0.f;
    int direction = 1;
    engine::Vec2 velocity{};
    float timeStart = 0.f;
    engine::Ref<engine::AudioSource> audio;

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    bool running_ = false;
};

// A lunge: after `delay` seconds the hero's x is tweened `distance` ahead (kept within the
// arena) over timeMove seconds. The object's AutoDestroy releases it.
class Char2_Skill4_Controller final : public engine::Component {
public:
    float distance = 4.f;
    float delay = 0.05f;   // seconds
    float timeMove = 0.3f; // seconds

    engine::Ref<AbsHeroController> heroController;
    engine::Vec3 pos{};

    void StartMove();

    void awake() override;
    void onEnable() override { StartMove(); }
};

// The target x of a lunge: `distance` ahead of x for a hero facing right (scale sign > 0),
// behind for one facing left, unchanged for a zero scale; the caller keeps it in the arena.
float LungeTarget(float x, float facing, float distance, float previous);
