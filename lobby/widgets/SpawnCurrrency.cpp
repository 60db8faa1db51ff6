#include "lobby/widgets/SpawnCurrrency.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/helpers/CoroutineUtil.h"
#include "lobby/widgets/CurrencyIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void SpawnCurrrency::Spawn(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos,
                           engine::Vec3 endPos, int amount) {
    const int count = std::clamp(amount, 0, MAX_AMOUNT_SPAWN);
    if (count == 0) return;
    startRoutine(SpawnIcons(currency, fxTemplate, startPos, endPos, count));
}

engine::Routine SpawnCurrrency::SpawnIcons(std::string currency, std::string fxTemplate, engine::Vec3 startPos,
                                          engine::Vec3 endPos, int count) {
    for (int i = 0; i < count; ++i) {
        co_await CoroutineUtil::WaitForRealSeconds(TIME_DELAY_SPAWN);
        Launch(currency, fxTemplate, startPos, endPos);
    }
}

void SpawnCurrrency::Launch(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos,
                            engine::Vec3 endPos) {
    engine::Object& icon = engine::Object::create("CurrencyIcon", &object());
    icon.addComponent<CurrencyIcon>().sprite = currency;
    icon.transform().setLocalPosition({});
    icon.transform().setLocalScale({1.f, 1.f, 1.f});
    icon.transform().setPosition(startPos);
    if (!fxTemplate.empty()) engine::Templates::instantiate(fxTemplate, &icon);

    const float distance = engine::Random::range(minDistance, maxDistance);
    const float angle = static_cast<float>(engine::Random::range(0, 360)) * std::numbers::pi_v<float> / 180.f;
    const engine::Vec3 targetPos = startPos + engine::Vec3{std::cos(angle) * distance, std::sin(angle) * distance, 0.f};

    engine::Ref<engine::Object> flying(icon);
    engine::Sequence flight = engine::Tweens::sequence();
    flight.append(engine::Tweens::move(icon, targetPos, TIME_SPAWN).setEase(engine::Ease::OutCubic))
        .append(engine::Tweens::move(icon, endPos, TIME_MOVE).setEase(engine::Ease::InCubic));
    flight.setUpdate(engine::TimeBase::Unscaled)
        .setDelay(TIME_DELAYMOVE)
        .setTarget(icon)
        .onComplete([flying] { engine::Object::destroy(flying.get()); });
}
