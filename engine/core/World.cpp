#include "engine/core/World.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> all;
    return all;
}

} // namespace

World::World() : previous_(currentWorld) {
    for (auto reset : resets()) reset();
    currentWorld = this;
}

World::World(Standby) : previous_(currentWorld) { currentWorld = this; }

World::~World() {
    // One at a time from the newest, so that a state's destructor may still use older ones.
    while (!states_.empty()) {
        std::unique_ptr<Slot> last = std::move(states_.back());
        states_.pop_back();
        index_.erase(last->key);
        last.reset();
    }
    if (currentWorld == this) {
        currentWorld = previous_;
        return;
    }
    // Dropped out of order: unlink it from the worlds made after it.
    for (World* w = currentWorld; w; w = w->previous_) {
        if (w->previous_ == this) {
            w->previous_ = previous_;
            break;
        }
    }
}

World& World::current() {
    if (!currentWorld) {
        static World standby{Standby{}};
        return standby;
    }
    return *currentWorld;
}

bool World::addReset(void (*reset)()) {
    resets().push_back(reset);
    return true;
}

} // namespace engine
