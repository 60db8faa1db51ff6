/*
 * Keeps the layer names in one list shared by the whole program, where a layer's index is its
 * position. Defining a new layer or resetting raises the generation, which tells renderers to look
 * their index up again.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

struct State {
    std::vector<std::string> names{"Default"};
    std::set<std::string> warned;
};

State& state() {
    static State s;
    return s;
}

int find(const State& s, const std::string& name) {
    auto it = std::find(s.names.begin(), s.names.end(), name);
    return it == s.names.end() ? -1 : static_cast<int>(it - s.names.begin());
}

} // namespace

int SortingLayers::define(const std::string& name) {
    State& s = state();
    // Returns before the generation changes, so cached indices stay valid.
    if (int at = find(s, name); at >= 0) return at;
    s.names.push_back(name);
    ++generation_;
    return static_cast<int>(s.names.size()) - 1;
}

int SortingLayers::index(const std::string& name) {
    State& s = state();
    if (int at = find(s, name); at >= 0) return at;
    // insert reports true only for a name not yet in the set.
    if (s.warned.insert(name).second) Log::warning("sorting layer '", name, "' is not defined; using 'Default'");
    return 0;
}

bool SortingLayers::exists(const std::string& name) { return find(state(), name) >= 0; }

const std::vector<std::string>& SortingLayers::names() { return state().names; }

void SortingLayers::reset() {
    // Also forgets the warned names, so an unknown one can warn again.
    state() = State{};
    ++generation_;
}

} // namespace engine
