#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>

namespace engine {

// Every sound by name, loaded once and shared. A name is found, in order, as
//   assets/sounds/<name>.wav   decoded here
//   assets/sounds/<name>.ogg   decoded by the audio device (its length read from the headers)
//   assets/sounds/synth.json   an entry synthesized from its description (see SynthSound)
// so a recording dropped in later replaces the synthesized stand-in. Names may contain
// folders ("music/boss") but not absolute paths or "..". An unknown or refused name logs one
// warning and gives a silent clip of length 0. Main thread only.
class AudioClips final {
public:
    static ClipPtr get(std::string_view name);
    // True when get would find something, without loading or warning.
    static bool exists(std::string_view name);
    // Registers a clip made in code under its name, replacing any loaded one.
    static void add(ClipPtr clip);
    // Forgets every clip, the synth table and the warnings (also done when the assets
    // folder changes).
    static void clear();
};

} // namespace engine
