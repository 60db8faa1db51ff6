#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/SoundEnums.h"

#include <string>
#include <vector>

// One effect at one frame of an animation (frames are counted at 60 a second).
struct FrameData {
    int Frame = 0;
    // Object template of the effect; a frame without one is never played.
    std::string FxObj;
    // Where the effect appears (and its parent with SetEffectIsChild); the player's own
    // object when absent.
    engine::Ref<engine::Object> Parent;
    bool SetEffectIsChild = false;
    // From SimplePool rather than a new copy.
    bool UsePool = false;
    TYPE_SOUND soundPlay = TYPE_SOUND::NONE;
};

// The effects of one animation (clip: its exact name).
struct EffectData {
    std::string EffectName = "Effect";
    std::string clip;
    std::vector<FrameData> frames;
};
