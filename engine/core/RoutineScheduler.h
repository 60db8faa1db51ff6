#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Component;

// Owns every running routine and resumes them at their phase of the frame.
class RoutineScheduler final {
public:
    enum class Phase { Frame, EndOfFrame, FixedStep };

    ~RoutineScheduler();

    RoutineHandle start(Component& host, Routine routine);
    // Nested routine awaited by parent: runs at once; returns false if it finished.
    bool startNested(RoutineState& parent, Routine::Handle child);
    void stop(const std::weak_ptr<RoutineState>& state);
    void stopAll(Component& host);
    void resume(Phase phase);
    // Frees the frames of finished and stopped routines.
    void sweep();
    void clear();
    std::size_t count() const;

private:
    std::shared_ptr<RoutineState> adopt(Component& host, Routine::Handle handle);
    void run(RoutineState& state);
    bool ready(const RoutineState& state, Phase phase) const;

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace engine
