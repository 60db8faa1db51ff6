/*
 * Lays out the overlay for a playing ad and hands the player's taps back to the ads. The texts are
 * settled once, from the ad's state at the moment of creation, and afterwards refresh rewrites
 * only the count-down. Taps go the other way: the close button and the click handler look the ads
 * up afresh and call close or click on them, doing nothing when no run exists.
 */
#include "engine/services/AdPlaceholder.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace engine::services {
namespace {

constexpr Color kBackdrop{0.04f, 0.04f, 0.06f, 0.96f};
constexpr float kMargin = 40.f;
constexpr float kCloseSize = 100.f;

// The run's ads when the button is pressed, looked up then rather than kept.
AdMediation* runAds() {
    // The exists() test comes first, so a tap with no run gives null instead of asking for a
    // current runtime.
    Services* services = Runtime::exists() ? Runtime::current().findSystem<Services>() : nullptr;
    return services ? &services->ads() : nullptr;
}

ui::Text& label(Object& parent, const char* name, std::string text, const ui::TextStyle& style, Vec2 size,
                TextAlign align) {
    ui::Text& t = ui::createLabel(name, parent, size, style, align);
    t.setText(std::move(text));
    return t;
}

// Pins a rectangle of the given size to the parent's top-left or top-right corner.
void pinTop(ui::RectTransform& rect, float side, Vec2 size) {
    rect.setAnchors({side, 1.f}, {side, 1.f});
    rect.setPivot({side, 1.f});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition({side == 0.f ? kMargin : -kMargin, -kMargin});
}

} // namespace

std::string AdPlaceholder::describePlacement(const std::string& placement) {
    std::string words;
    std::string_view rest = placement;
    // The prefix is cut off before the loop, so "X2_GEMS" gives "double gems" and "EXTRA_LIFE"
    // gives "extra life".
    if (rest.starts_with("X2_")) {
        words = "double ";
        rest.remove_prefix(3);
    }
    // tolower is undefined for negative values, hence the cast through unsigned char.
    for (char c : rest) words += c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return words;
}

AdPlaceholder& AdPlaceholder::create(AdMediation& ads) {
    ui::Canvas& canvas = ui::createCanvas("AdPlaceholder");
    canvas.setSortingOrder(kSortingOrder);
    Runtime::current().scenes().dontDestroyOnLoad(canvas.object());
    AdPlaceholder& placeholder = canvas.object().addComponent<AdPlaceholder>();
    // build must come before refresh, which writes nothing until countdown_ is set.
    placeholder.build(ads);
    placeholder.refresh(ads);
    return placeholder;
}

void AdPlaceholder::build(const AdMediation& ads) {
    const ui::Theme& theme = ui::Theme::get();
    Object& root = object();

    ui::Image& shade = ui::createImage("Backdrop", root, {}, kBackdrop);
    shade.rectTransform().stretchToParent();
    shade.setRaycastTarget(true);

    bool rewarded = ads.shownKind() == AdKind::RewardedVideo;
    ui::Text& heading = label(root, "Title", rewarded ? "Rewarded video" : "Advertisement", theme.title,
                              {1200.f, 120.f}, TextAlign::MiddleCenter);
    heading.rectTransform().setAnchoredPosition({0.f, 90.f});
    title_ = &heading;
    if (rewarded) {
        std::string gives = describePlacement(ads.shownPlacement());
        // An ad shown without a placement gets the general wording, since there is no reward to
        // name.
        std::string text = gives.empty() ? "Watch to the end for your reward." : "Watch to the end to get: " + gives + ".";
        text += "\nClosing it early forfeits the reward.";
        ui::Text& more = label(root, "Details", std::move(text), theme.body, {1400.f, 140.f}, TextAlign::MiddleCenter);
        more.rectTransform().setAnchoredPosition({0.f, -60.f});
        details_ = &more;
    }

    ui::Text& seconds = label(root, "Countdown", "", theme.body, {240.f, 100.f}, TextAlign::UpperLeft);
    pinTop(seconds.rectTransform(), 0.f, {240.f, 100.f});
    countdown_ = &seconds;

    ui::Button& button = ui::createCloseButton("Close", root, kCloseSize, theme);
    pinTop(*ui::findRectTransform(button.object()), 1.f, {kCloseSize, kCloseSize});
    button.onClick.add(this, [] {
        if (AdMediation* running = runAds()) running->close();
    });
    close_ = &button;
}

void AdPlaceholder::refresh(const AdMediation& ads) {
    if (ui::Text* text = countdown_.get()) {
        // Rounded up, so 4.2 seconds left reads "5 s" and "0 s" appears only once nothing remains.
        text->setText(std::to_string(static_cast<long long>(std::ceil(ads.remainingSeconds()))) + " s");
    }
}

void AdPlaceholder::onPointerClick(ui::PointerEventData& /*event*/) {
    AdMediation* ads = runAds();
    // A rewarded video has no click to report, so a tap on it ends here.
    if (ads && ads->shownKind() == AdKind::Interstitial) ads->click();
}

} // namespace engine::services
