/*
 * Times nested phases with a stack of open entries and adds each phase's milliseconds to the row
 * of the current frame. beginFrame() starts an empty row and opens Frame at the bottom of the
 * stack, begin() and end() push and pop above it, and endFrame() stores the row. Summaries and the
 * report are then computed from the stored rows.
 */
#include "engine/core/FrameProfiler.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

void FrameProfiler::setEnabled(bool enabled) {
    // Clearing also drops inFrame_, so a profiler switched on in the middle of a frame records
    // nothing until the next beginFrame().
    if (enabled && !enabled_) clear();
    enabled_ = enabled;
}

void FrameProfiler::clear() {
    samples_.clear();
    open_.clear();
    current_ = {};
    inFrame_ = false;
}

void FrameProfiler::beginFrame() {
    if (!enabled_) return;
    current_ = {};
    open_.clear();
    inFrame_ = true;
    begin(FramePhase::Frame);
}

void FrameProfiler::endFrame() {
    if (!enabled_ || !inFrame_) return;
    // Anything left open (a phase ended by an exception) closes with the frame.
    while (!open_.empty()) end();
    samples_.push_back(current_);
    inFrame_ = false;
}

void FrameProfiler::begin(FramePhase phase) {
    if (!enabled_ || !inFrame_ || phase == FramePhase::None) return;
    open_.push_back({phase, Clock::now(), 0.0});
}

void FrameProfiler::end() {
    if (!enabled_ || open_.empty()) return;
    // The entry on top is the one that closes, so begin() and end() must pair in strict nesting
    // order.
    const Open done = open_.back();
    open_.pop_back();
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - done.start).count();
    // The frame is inclusive; the other phases leave out what was nested in them.
    const double own = done.phase == FramePhase::Frame ? elapsed : std::max(0.0, elapsed - done.nested);
    current_[static_cast<std::size_t>(done.phase)] += own;
    // The parent is charged the full elapsed time, not the child's own share, so deeper levels are
    // not subtracted twice. With 4 ms of Physics inside 10 ms of Update, Update keeps 6 and
    // Physics 4, while Frame still counts all 10.
    if (!open_.empty()) open_.back().nested += elapsed;
}

FrameProfiler::Scope::Scope(FramePhase phase) {
    if (!Runtime::exists()) return;
    FrameProfiler& profiler = Runtime::current().profiler();
    // profiler_ stays null when begin() would push nothing; otherwise the destructor's end() would
    // close an entry belonging to an enclosing scope.
    if (!profiler.enabled_ || !profiler.inFrame_ || phase == FramePhase::None) return;
    profiler_ = &profiler;
    profiler.begin(phase);
}

FrameProfiler::Scope::Scope(FrameProfiler& profiler, FramePhase phase) {
    if (!profiler.enabled_ || !profiler.inFrame_ || phase == FramePhase::None) return;
    profiler_ = &profiler;
    profiler.begin(phase);
}

FrameProfiler::Scope::~Scope() {
    if (profiler_) profiler_->end();
}

std::vector<double> FrameProfiler::samples(FramePhase phase) const {
    std::vector<double> values;
    if (phase == FramePhase::None) return values;
    values.reserve(samples_.size());
    for (const auto& frame : samples_) values.push_back(frame[static_cast<std::size_t>(phase)]);
    return values;
}

FrameProfiler::Summary FrameProfiler::summary(FramePhase phase) const {
    Summary out;
    std::vector<double> values = samples(phase);
    if (values.empty()) return out;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    out.frames = n;
    out.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) * 0.5;
    // Ranks count from 1: 150 samples give ceil(148.5) = 149, so index 148, the second largest.
    // For 100 samples or fewer the result lies at or next to the maximum.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
    out.p99 = values[std::clamp<std::size_t>(rank, 1, n) - 1];
    out.max = values.back();
    return out;
}

const char* FrameProfiler::name(FramePhase phase) {
    switch (phase) {
    case FramePhase::Update: return "update";
    case FramePhase::Physics: return "physics";
    case FramePhase::Contacts: return "contacts";
    case FramePhase::LateUpdate: return "late update";
    case FramePhase::Animation: return "animation";
    case FramePhase::UI: return "ui";
    case FramePhase::DrawList: return "draw list";
    case FramePhase::Store: return "store";
    case FramePhase::Frame: return "frame";
    case FramePhase::None: break;
    }
    return "none";
}

std::string FrameProfiler::report() const {
    std::string out = "frame profile over " + std::to_string(frames()) + " frames (ms)\n";
    char line[96];
    std::snprintf(line, sizeof line, "%-12s %9s %9s %9s\n", "phase", "median", "p99", "max");
    out += line;
    for (std::size_t i = 0; i < kPhases; ++i) {
        const auto phase = static_cast<FramePhase>(i);
        const Summary s = summary(phase);
        std::snprintf(line, sizeof line, "%-12s %9.3f %9.3f %9.3f\n", name(phase), s.median, s.p99, s.max);
        out += line;
    }
    return out;
}

} // namespace engine
