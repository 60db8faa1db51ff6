#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Named clips played one at a time, as popups play "Show" and "Hide" and wait for the
// clip's length.
class LegacyAnimation final : public Component {
public:
    // Replacing the playing clip stops it.
    void addClip(AnimationClip clip, std::string name);
    bool hasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    // Restarts the clip from its beginning, posed at once. Unknown names log a warning.
    bool play(std::string_view name);
    void stop() { player_.stop(); }

    bool isPlaying() const { return player_.playing(); }
    bool isPlaying(std::string_view name) const { return player_.playing() && playing_ == name; }
    // Seconds; an unknown clip logs a warning and reads 0.
    float getClipLength(std::string_view name) const;

    bool useUnscaledTime = false;

    void update() override;

private:
    std::map<std::string, AnimationClip, std::less<>> clips_;
    std::string playing_;
    ClipPlayer player_;
};

} // namespace engine
