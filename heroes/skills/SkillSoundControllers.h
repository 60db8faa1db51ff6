#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/data/Skill.h"

namespace engine {
class AudioSource;
}

// A lasting skill's looping sound on its effect object, played for the skill's duration at the
// player's level; then the sound stops and the object goes back to its pool.
class SkillTimedSound : public engine::Component {
public:
    int idSkill = 0;
    engine::Ref<engine::AudioSource> audio;
    Skill skillConfig{};
    float duration = 0.f;
    float timeStart = 0.f;

    void awake() override;
    void onEnable() override;
    void update() override;

protected:
    // Whether the duration is over after `elapsed` seconds.
    virtual bool IsOver(float elapsed) const = 0;
    // Reads the duration at every enable, or only at the first.
    virtual bool ReadsDurationAtEveryEnable() const = 0;

private:
    bool durationRead_ = false;
};

// The close-combat hero one's: the duration read once, over at exactly the duration.
class Skill5Controller final : public SkillTimedSound {
protected:
    bool IsOver(float elapsed) const override { return elapsed >= duration; }
    bool ReadsDurationAtEveryEnable() const override { return false; }
};

// The close-combat hero two's: the duration read at every enable, over only past it.
class Char2_Skill6_Controller final : public SkillTimedSound {
protected:
    bool IsOver(float elapsed) const override { return elapsed > duration; }
    bool ReadsDurationAtEveryEnable() const override { return true; }
};

// A sword that flies along its own right direction and goes back to its pool timeOut seconds
// after it was taken, moving one last step in that frame.
class HeroPaladin_Skill1_Sword final : public engine::Component {
public:
    float speed = 9.f;     // units per second
    float timeOut = 0.8f;  // seconds
    float timeStart = 0.f;

    void onEnable() override;
    void update() override;
};
