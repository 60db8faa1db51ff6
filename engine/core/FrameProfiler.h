#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The parts of a frame the profiler times. Update: starts, updates, routines and systems'
// updates; Physics: every physics step of the frame (fixed updates, Box2D, contacts); Contacts:
// the physics world's own part of those steps (bodies synced, Box2D, the touches found and their
// events delivered, the handlers they call included);
// LateUpdate: late updates and the camera rig; Animation: skeletons posing and tweens;
// UI: pointer routing and layouts; DrawList: building, sorting and drawing the draw list
// (the UI's draw commands included); Store: the calls into the preference store. A part nested
// in another (a skeleton's update inside the updates) counts for itself only. Frame is the whole
// frame.
enum class FramePhase { Update, Physics, Contacts, LateUpdate, Animation, UI, DrawList, Store, Frame, None };

// Wall time of the frame's phases, frame by frame, while enabled (off by default: then each
// scope costs one branch). The runtime owns one (Runtime::profiler()); the game's --profile
// option and the benchmarks read its summary. Every frame keeps one sample a phase, so a long
// run grows by some 70 bytes a frame.
class FrameProfiler final {
public:
    static constexpr std::size_t kPhases = static_cast<std::size_t>(FramePhase::None);

    struct Summary {
        std::size_t frames = 0;
        // Milliseconds; the 99th percentile is the nearest rank.
        double median = 0.0;
        double p99 = 0.0;
        double max = 0.0;
    };

    bool enabled() const { return enabled_; }
    // Starting clears what an earlier run measured.
    void setEnabled(bool enabled);
    void clear();

    // The runtime marks its frames; phases are timed between these.
    void beginFrame();
    void endFrame();
    void begin(FramePhase phase);
    void end();

    // Times a phase for its scope, in the current runtime's profiler when there is one.
    class Scope final {
    public:
        explicit Scope(FramePhase phase);
        Scope(FrameProfiler& profiler, FramePhase phase);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FrameProfiler* profiler_ = nullptr;
    };

    std::size_t frames() const { return samples_.size(); }
    Summary summary(FramePhase phase) const;
    // The phase's milliseconds, frame by frame.
    std::vector<double> samples(FramePhase phase) const;
    static const char* name(FramePhase phase);
    // A table of every phase's median, 99th percentile and maximum in milliseconds.
    std::string report() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Open {
        FramePhase phase;
        Clock::time_point start;
        double nested = 0.0;
    };

    bool enabled_ = false;
    bool inFrame_ = false;
    std::array<double, kPhases> current_{};
    std::vector<Open> open_;
    std::vector<std::array<double, kPhases>> samples_;
};

} // namespace engine
