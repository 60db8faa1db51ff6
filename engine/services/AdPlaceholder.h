#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace engine::services {

class AdMediation;

// The desktop stand-in for a playing ad: a full-screen canvas above every other, whose dark
// backdrop takes every tap so nothing under it reacts, with "Advertisement", the whole seconds
// left and a close button "X" that closes the ad (a rewarded video closed early gives no
// reward). A tap elsewhere on a shown interstitial counts as the player clicking it.
// AdPlaceholderSystem makes and removes it; it reads the ads it is given, never stores them.
class AdPlaceholder final : public Component, public ui::IPointerClickHandler {
public:
    // The highest sorting order the draw list tells apart for overlay canvases.
    static constexpr int kSortingOrder = 4095;

    // Builds the overlay at the scene root, kept across scene loads, showing the ad's state.
    static AdPlaceholder& create(AdMediation& ads);

    // Brings the count-down up to date.
    void refresh(const AdMediation& ads);

    ui::Text* countdown() const { return countdown_.get(); }
    ui::Button* closeButton() const { return close_.get(); }

    void onPointerClick(ui::PointerEventData& event) override;

private:
    void build();

    Ref<ui::Text> countdown_;
    Ref<ui::Button> close_;
};

} // namespace engine::services
