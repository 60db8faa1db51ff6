/*
 * Holds weak membership of toggles and enforces the one-on rule by calling back into Toggle::set,
 * which in turn asks keepsOneOn and anyTogglesOn whether a switch-off may stand.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles_) {
        if (Toggle* t = ref.get()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.get() == &toggle; })) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
    // toggles() returns a fresh vector, so a callback that registers or unregisters a toggle does
    // not disturb this loop.
    for (Toggle* other : toggles()) {
        if (other != &toggle) other->set(false, notify);
    }
}

bool ToggleGroup::anyTogglesOn() const {
    auto list = toggles();
    return std::any_of(list.begin(), list.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles()) {
        if (t->isOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    // While this is set keepsOneOn is false; without it the last toggle would switch itself back
    // on.
    switchingAllOff_ = true;
    for (Toggle* t : toggles()) t->set(false, notify);
    switchingAllOff_ = false;
}

void ToggleGroup::ensureValidState() {
    auto list = toggles();
    if (!allowSwitchOff_ && !anyTogglesOn() && !list.empty()) list.front()->set(true, true);
    auto on = activeToggles();
    // The earliest registered toggle that is on wins: with A, B and C on, B and C go off.
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->set(false, true);
}

} // namespace engine::ui
