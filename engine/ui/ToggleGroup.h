#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on (tabs, exclusive choices). Without allowSwitchOff one is
// always on: a tap on the one that is on leaves it on, and at start the first is switched on
// when none is.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
    // Whether the last toggle on is kept on (not while setAllTogglesOff runs).
    bool keepsOneOn() const { return !allowSwitchOff_ && !switchingAllOff_; }

    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // Switches the others off.
    void notifyToggleOn(Toggle& toggle, bool notify);
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    // Even when switching off is not allowed.
    void setAllTogglesOff(bool notify = true);
    void ensureValidState();

    void start() override { ensureValidState(); }

private:
    std::vector<Toggle*> toggles() const;

    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
    bool switchingAllOff_ = false;
};

} // namespace engine::ui
