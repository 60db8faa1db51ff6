#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/ui/CurrencyFlyIn.h"

#include <string>

namespace engine::ui {
class Image;
}

// The reward fly-in on the app root's global canvas: icons burst one after another from
// where a reward was claimed, each to a random point around it, then fly to the currency's
// counter and vanish. Each icon is a copy of imageCurrency showing the currency's sprite.
// All of it runs on real time, so it lands while the game is paused.
class SpawnCurrrency final : public CurrencyFlyIn {
public:
    static constexpr float TIME_DELAY_SPAWN = 0.05f;
    static constexpr float TIME_SPAWN = 0.2f;
    static constexpr float TIME_DELAYMOVE = 0.2f;
    static constexpr float TIME_MOVE = 0.5f;
    static constexpr int MAX_AMOUNT_SPAWN = 10;
    // Canvas units of the icon template's square.
    static constexpr float kIconSize = 72.f;

    // The burst radius, world units.
    float minDistance = 0.6f;
    float maxDistance = 1.4f;
    // The icon template: an inactive image under this component's object.
    engine::Ref<engine::ui::Image> imageCurrency;

    // The fly-in and its icon template on a canvas object.
    static SpawnCurrrency& Build(engine::Object& canvas);

    void Spawn(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos, engine::Vec3 endPos,
               int amount) override;

private:
    engine::Routine SpawnIcons(std::string currency, std::string fxTemplate, engine::Vec3 startPos, engine::Vec3 endPos,
                               int count);
    void Launch(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos, engine::Vec3 endPos);
    engine::Object& CopyIcon(const std::string& currency);
};
