/*
 * Flies a burst of currency icons from one world point to another. Build makes a hidden template
 * icon, Spawn limits the count and starts a routine, and SpawnIcons launches the icons one after
 * another. Launch copies the template's look, places the copy through CurrencyIcon and chains two
 * tweens, a scatter around the start and the flight to the end, after which the icon is destroyed.
 * Waits and tweens run on real time, so a paused game does not hold them up.
 */
#include "lobby/widgets/SpawnCurrrency.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/helpers/CoroutineUtil.h"
#include "lobby/widgets/CurrencyIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

SpawnCurrrency& SpawnCurrrency::Build(engine::Object& canvas) {
    SpawnCurrrency& flyIn = canvas.addComponent<SpawnCurrrency>();
    engine::ui::RectTransform& icon = engine::ui::createUIObject("IconCurrency", canvas, {kIconSize, kIconSize});
    engine::ui::Image& image = icon.object().addComponent<engine::ui::Image>();
    image.setRaycastTarget(false);
    image.setPreserveAspect(true);
    // The template stays inactive; CopyIcon reads its look from it and builds new objects.
    icon.object().setActive(false);
    flyIn.imageCurrency = &image;
    return flyIn;
}

void SpawnCurrrency::Spawn(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos,
                           engine::Vec3 endPos, int amount) {
    // The amount decides just how many icons fly, up to MAX_AMOUNT_SPAWN; zero or less starts no
    // routine.
    const int count = std::clamp(amount, 0, MAX_AMOUNT_SPAWN);
    if (count == 0) return;
    startRoutine(SpawnIcons(currency, fxTemplate, startPos, endPos, count));
}

// The strings are taken by value because the routine outlives the call that started it; references
// could dangle after the first wait.
engine::Routine SpawnCurrrency::SpawnIcons(std::string currency, std::string fxTemplate, engine::Vec3 startPos,
                                          engine::Vec3 endPos, int count) {
    for (int i = 0; i < count; ++i) {
        // The wait comes first, so even the first icon leaves one delay after Spawn.
        co_await CoroutineUtil::WaitForRealSeconds(TIME_DELAY_SPAWN);
        Launch(currency, fxTemplate, startPos, endPos);
    }
}

// A copy of the template's look and size, active, showing the currency.
engine::Object& SpawnCurrrency::CopyIcon(const std::string& currency) {
    const engine::ui::Image* source = imageCurrency.get();
    if (!source) engine::Log::warning("SpawnCurrrency: no icon template; the icons fly as plain squares");
    const engine::ui::RectTransform* sourceRect = source ? &source->rectTransform() : nullptr;
    engine::ui::RectTransform& rect = engine::ui::createUIObject(
        "CurrencyIcon", object(), sourceRect ? sourceRect->sizeDelta() : engine::Vec2{kIconSize, kIconSize});
    if (sourceRect) rect.setPivot(sourceRect->pivot());
    engine::ui::Image& image = rect.object().addComponent<engine::ui::Image>();
    if (source) {
        image.setColor(source->color());
        image.setType(source->type());
        image.setPreserveAspect(source->preserveAspect());
        image.setRaycastTarget(source->raycastTarget());
    }
    image.setSpriteName(currency);
    return rect.object();
}

void SpawnCurrrency::Launch(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos,
                            engine::Vec3 endPos) {
    engine::Object& icon = CopyIcon(currency);
    icon.transform().setLocalScale({1.f, 1.f, 1.f});
    CurrencyIcon& flying = icon.addComponent<CurrencyIcon>();
    // Must come before the tweens: it sets the position that the first one reads as its starting
    // point, and the icon stands there during the delay.
    flying.Place(startPos);
    // The effect is made as the icon's child, so it travels with the icon and goes when the icon
    // is destroyed.
    if (!fxTemplate.empty()) engine::Templates::instantiate(fxTemplate, &icon);

    const float distance = engine::Random::range(minDistance, maxDistance);
    // A whole number of degrees turned into radians: 90 becomes pi / 2, which puts the scatter
    // point straight above the start.
    const float angle = static_cast<float>(engine::Random::range(0, 360)) * std::numbers::pi_v<float> / 180.f;
    const engine::Vec3 targetPos = startPos + engine::Vec3{std::cos(angle) * distance, std::sin(angle) * distance, 0.f};

    // The tweens only call back while the icon lives.
    auto fly = [&flying](engine::Vec3 to, float duration) {
        return engine::Tweens::to([&flying] { return flying.position(); }, [&flying](engine::Vec3 p) { flying.Place(p); },
                                  to, duration, flying);
    };
    engine::Ref<engine::Object> landed(icon);
    engine::Sequence flight = engine::Tweens::sequence();
    flight.append(fly(targetPos, TIME_SPAWN).setEase(engine::Ease::OutCubic))
        .append(fly(endPos, TIME_MOVE).setEase(engine::Ease::InCubic));
    flight.setUpdate(engine::TimeBase::Unscaled)
        .setDelay(TIME_DELAYMOVE)
        .setTarget(icon)
        .onComplete([landed] { engine::Object::destroy(landed.get()); });
}
