#pragma once

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

// An on/off control. onValueChanged runs only when the value changes. The graphic (the check
// mark) is shown while it is on. In a group, turning one on turns the others off.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Multicast<void(bool)> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);

    void onPointerClick(PointerEventData& event) override;

    void onEnable() override;
    void onDisable() override;

private:
    friend class ToggleGroup;

    void set(bool on, bool notify);
    void showGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

} // namespace engine::ui
