#include "engine/services/AdPlaceholder.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <cmath>
#include <string>

namespace engine::services {
namespace {

constexpr Color kBackdrop{0.04f, 0.04f, 0.06f, 0.96f};
constexpr Color kCloseFace{0.25f, 0.25f, 0.3f, 1.f};
constexpr float kMargin = 40.f;

// The run's ads when the button is pressed, looked up then rather than kept.
AdMediation* runAds() {
    Services* services = Runtime::exists() ? Runtime::current().findSystem<Services>() : nullptr;
    return services ? &services->ads() : nullptr;
}

ui::Text& label(Object& parent, const char* name, std::string text, float fontSize, TextAlign align) {
    ui::RectTransform& rect = ui::createUIObject(name, parent);
    ui::Text& t = rect.object().addComponent<ui::Text>();
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    t.setAlignment(align);
    t.setRaycastTarget(false);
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

AdPlaceholder& AdPlaceholder::create(AdMediation& ads) {
    ui::Canvas& canvas = ui::createCanvas("AdPlaceholder");
    canvas.setSortingOrder(kSortingOrder);
    Runtime::current().scenes().dontDestroyOnLoad(canvas.object());
    AdPlaceholder& placeholder = canvas.object().addComponent<AdPlaceholder>();
    placeholder.build();
    placeholder.refresh(ads);
    return placeholder;
}

void AdPlaceholder::build() {
    Object& root = object();

    ui::RectTransform& backdrop = ui::createUIObject("Backdrop", root);
    backdrop.stretchToParent();
    ui::Image& shade = backdrop.object().addComponent<ui::Image>();
    shade.setColor(kBackdrop);
    shade.setRaycastTarget(true);

    ui::Text& title = label(root, "Title", "Advertisement", 72.f, TextAlign::MiddleCenter);
    title.rectTransform().setSizeDelta({900.f, 120.f});

    ui::Text& seconds = label(root, "Countdown", "", 56.f, TextAlign::UpperLeft);
    pinTop(seconds.rectTransform(), 0.f, {200.f, 100.f});
    countdown_ = &seconds;

    ui::RectTransform& closeRect = ui::createUIObject("Close", root);
    pinTop(closeRect, 1.f, {100.f, 100.f});
    closeRect.object().addComponent<ui::Image>().setColor(kCloseFace);
    ui::Button& button = closeRect.object().addComponent<ui::Button>();
    button.onClick.add(this, [] {
        if (AdMediation* ads = runAds()) ads->close();
    });
    close_ = &button;
    label(closeRect.object(), "X", "X", 56.f, TextAlign::MiddleCenter).rectTransform().stretchToParent();
}

void AdPlaceholder::refresh(const AdMediation& ads) {
    if (ui::Text* text = countdown_.get()) {
        text->setText(std::to_string(static_cast<long long>(std::ceil(ads.remainingSeconds()))));
    }
}

void AdPlaceholder::onPointerClick(ui::PointerEventData& /*event*/) {
    AdMediation* ads = runAds();
    if (ads && ads->shownKind() == AdKind::Interstitial) ads->click();
}

} // namespace engine::services
