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
// backdrop takes every tap so nothing under it reacts. It says what plays: "Rewarded video",
// what it gives (its placement) and that closing it early forfeits that, or "Advertisement";
// the whole seconds left ("5 s"), and the theme's close button, which closes the ad. A tap
// elsewhere on a shown interstitial counts as the player clicking it.
// AdPlaceholderSystem makes and removes it; it reads the ads it is given, never stores them.
class AdPlaceholder final : public Component, public ui::IPointerClickHandler {
public:
    // The highest sorting order the draw list tells apart for overlay canvases.
    static constexpr int kSortingOrder = 4095;

    // Builds the overlay at the scene root, kept across scene loads, showing the ad's state.
    // "X2_COIN_REWARD" reads "double coin reward".
    static std::string describePlacement(const std::string& placement);
    static AdPlaceholder& create(AdMediation& ads);

    // Brings the count-down up to date.
    void refresh(const AdMediation& ads);

    ui::Text* countdown() const { return countdown_.get(); }
    ui::Text* title() const { return title_.get(); }
    ui::Text* details() const { return details_.get(); }
    ui::Button* closeButton() const { return close_.get(); }

    void onPointerClick(ui::PointerEventData& event) override;

private:
    void build(const AdMediation& ads);

    Ref<ui::Text> title_;
    Ref<ui::Text> details_;
    Ref<ui::Text> countdown_;
    Ref<ui::Button> close_;
};

} // namespace engine::services
